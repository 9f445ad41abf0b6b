// Where the online services are: "Data\Services.dat" under the data root holds one line per
// service, "ImageSearchHost=", "LibraryUpdateHost=" and "LibraryDownloadHost=", each followed by
// a host (with ":" and a port when needed); "NewsHost=" is the host of the news feeds. The program
// never writes the file; it ships with every host empty, which leaves the service off. A service
// without a host tells the user once per run and then does nothing.
#pragma once

#include <string>

namespace onlineservices {

inline constexpr const char* kImageSearchHost = "ImageSearchHost=";
inline constexpr const char* kLibraryUpdateHost = "LibraryUpdateHost=";
inline constexpr const char* kLibraryDownloadHost = "LibraryDownloadHost=";
inline constexpr const char* kNewsHost = "NewsHost=";

// The host set for `key`, without surrounding blanks; empty when none is set.
std::string host(const char* key);

// The host set for `key`; when none is set, `explanation` is shown in a message box the first
// time in this run, and the result is empty.
std::string hostOrExplainOnce(const char* key, const std::string& explanation);

// Forgets which explanations were shown (a new run, for tests).
void forgetExplanations();

}  // namespace onlineservices
