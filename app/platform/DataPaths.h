// Paths of the data root. The system writes its paths with "\" ("Data\Settings.dat"); these
// functions turn such texts into native paths under a root folder, resolve names of shipped
// data without regard to letter case, and check names that come from users, settings or scene
// files before they become part of a path. It also settles the user's home folder, under
// which the data root lies.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace paths {

// The root with one separator at its end (it keeps the one it has).
std::string folderText(const std::string& root);

// `relative` ("Data\Settings.dat", "\Data\tdat1.dt4") under `root`, as a native path. Each
// part that does not exist with its exact letters takes the one existing entry of that folder
// whose name differs only in letter case; a part with no such entry is kept as written.
QString underRoot(const std::string& root, const std::string& relative);

// A path text of the system (Windows-1252, "\" or "/" separators) as a native path.
QString nativePath(const std::string& systemPath);

// The longest name of a thing the user names (a personality, a scene, a skin, a preset, a
// profile, a sequence): far below what a path allows, and what a settings value keeps.
inline constexpr size_t kLongestName = 64;

// A name that may become one part of a path: not empty, at most kLongestName characters, no
// "/" or "\", not "." or "..", no ".." inside, no control character.
bool isSafeName(std::string_view name);
// What the user is told of a name longer than kLongestName, for the thing `what` it would name
// ("preset").
std::string tooLongNameMessage(std::string_view what);

// `folder` + "/" + name + extension when the name passes the check and the result stays
// inside `folder`; nothing otherwise.
std::optional<QString> childPath(const QString& folder, const std::string& name,
                                 const std::string& extension = {});

// The user's home folder: HOME when it is set and not empty, else the home the password
// database gives the user running the program; empty when neither names one.
QString userHome();

// Makes HOME name the user's home (the password database's when HOME is unset or empty), so
// every later lookup of the user's folders agrees. Returns what is wrong when there is no
// home folder the user can write to, in words for the user; empty when all is well.
std::string settleUserHome();

// Where the password database's home comes from (tests); an empty function restores the
// database itself.
void setPasswordHomeLookup(std::function<QString()> lookup);

}  // namespace paths
