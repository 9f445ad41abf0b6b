// Small procedures of the program's shared module over platform services: opening a web page
// or document, turning the engine's yes/no into a Boolean, counting processors, testing a
// folder, unloading the windows at exit and finding a special folder.
#pragma once

#include <QUrl>
#include <cstdint>
#include <functional>
#include <string>

// Opens an http or https address, or a file under the data root, with the user's associated
// program. Anything else is refused: this never runs a command line. A failure shows one of
// the two "Browser Unavailable" warnings.
void OpenBrowser(const std::string& target);
// True for 1 only.
bool Byte2Bool(int32_t value);
int16_t NumberOfProcessors();
// True when the folder exists (a separator is added when it has none).
bool DirExists(const std::string& folder);
// The special folder of the shell number (5 the documents folder, 0 the desktop, ...) without
// a separator at its end. Never the empty text: a folder that cannot be found gives the home
// folder, so the data root never lands at the file system's root.
std::string fGetSpecialFolder(int32_t folderNumber);

// The system version as "major.minor" with two minor digits ("6.01"). The platform layer
// offers the speech features of the system version 6.1 (voice tokens with gender attributes),
// so it reports that version; callers read the text or its whole part.
std::string WindowsVersion();
// The text form of a version: major, ".", the minor version in two digits.
std::string FormatWindowsVersion(int major, int minor);

namespace systemhelpers {
// How addresses and files are handed to the desktop (tests record them); true when opened.
void setUrlOpener(std::function<bool(const QUrl&)> opener);
}  // namespace systemhelpers
