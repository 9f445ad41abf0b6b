// The image-search worker: on a thread of its own it downloads a stock-picture results page,
// collects the picture addresses the page lists, picks one at random and downloads it. Its two
// files (the page and the picture) lie in the "Data" folder under the folder the host gave.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace xaro {

// At most this many picture addresses are taken from one results page.
inline constexpr std::size_t kMaxImageAddresses = 100;

// The picture addresses a results page lists, in page order, at most kMaxImageAddresses.
std::vector<std::string> CollectImageAddresses(const std::string& page);

// Bounds of each download of the worker.
struct DownloadLimits {
  std::int64_t maxBytes;   // a body past this size is dropped whole
  std::int64_t timeoutMs;  // the whole transfer, connection included
};
inline constexpr DownloadLimits kPageDownloadLimits{4 * 1024 * 1024, 30'000};
inline constexpr DownloadLimits kPictureDownloadLimits{16 * 1024 * 1024, 30'000};

// Downloads an http or https address (redirects included, only to http and https) and, when the
// whole body arrived with a success status within the limits, writes it whole over `path`.
// Anything else leaves the file as it was and gives false.
bool DownloadToFile(const std::string& url, const std::string& path, const DownloadLimits& limits);

// The worker's two files under the host's folder.
std::string ImageSearchPageFile(const std::string& appPath);
std::string ImageSearchPictureFile(const std::string& appPath);

// Starts the worker with the address and folder set now, after clearing the done flag. Waits
// first for a worker that is still running, so that two workers never share the files. Gives
// the worker's run number (1, 2, ...), or 0 when no thread could be started, in which case the
// search is reported done at once. Tests may bound the downloads more tightly.
std::int32_t StartImageSearch(const DownloadLimits& page = kPageDownloadLimits,
                              const DownloadLimits& picture = kPictureDownloadLimits);

}  // namespace xaro
