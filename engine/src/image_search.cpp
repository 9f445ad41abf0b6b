// The image-search worker and its downloads over libcurl. Every download is bounded in size
// and time, follows only http and https (redirects included) and lands whole in one of the
// worker's two files or not at all.
#include "image_search.h"

#include <curl/curl.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <thread>

#include "random_source.h"
#include "state.h"
#include "text_helpers.h"

namespace xaro {
namespace {

constexpr std::string_view kEntryMark = "getMediaData.php?id=";
constexpr std::string_view kImageMark = "img src=";
constexpr std::string_view kPictureEnd = ".jpg";

bool IsWebAddress(std::string_view url) {
  const std::string lower = LowerCopy(url.substr(0, 8));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

struct Transfer {
  std::string body;
  std::int64_t maxBytes = 0;
  std::stop_token stop;
};

size_t KeepBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (static_cast<std::int64_t>(transfer->body.size() + bytes) > transfer->maxBytes) return 0;
  transfer->body.append(data, bytes);
  return bytes;
}

int StopWhenAsked(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

// The worker's files are scratch copies of what it downloaded, rewritten by every run: they
// are written in place, without the flush to disk that the engine's lasting files get.
bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file.flush());
}

// Fetches an address into memory; false unless the whole body arrived with a success status.
bool Fetch(const std::string& url, const DownloadLimits& limits, std::stop_token stop,
           std::string& body) {
  if (!IsWebAddress(url)) return false;
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  Transfer transfer{{}, limits.maxBytes, stop};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutMs));
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &KeepBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &StopWhenAsked);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (result != CURLE_OK) return false;
  body = std::move(transfer.body);
  return true;
}

bool Download(const std::string& url, const std::string& path, const DownloadLimits& limits,
              std::stop_token stop, std::string* body = nullptr) {
  std::string bytes;
  if (!Fetch(url, limits, stop, bytes) || !WriteWholeFile(path, bytes)) return false;
  if (body) *body = std::move(bytes);
  return true;
}

// The page as the worker reads its file: line by line, each line followed by CR LF.
std::string PageLines(std::string_view bytes) {
  std::string page;
  while (!bytes.empty()) {
    size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    page.append(line);
    page += "\r\n";
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return page;
}

std::string FolderFile(std::string folder, std::string_view name) {
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder + "/Data/" + std::string(name);
}

void RunWorker(std::stop_token stop, std::string url, std::string appPath, DownloadLimits page,
               DownloadLimits picture) {
  SeedRandom(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  // Without a folder there is nowhere the two files may go. Whatever fails, the run ends
  // reported done, with what it picked so far.
  try {
    if (!appPath.empty()) {
      std::string body;
      const std::string text =
          Download(url, ImageSearchPageFile(appPath), page, stop, &body) ? PageLines(body) : "";
      const std::vector<std::string> addresses = CollectImageAddresses(text);
      if (!addresses.empty()) {
        const std::string& pick = addresses[static_cast<size_t>(RandomInt()) % addresses.size()];
        g.imageSearchId = pick;
        Download(pick, ImageSearchPictureFile(appPath), picture, stop);
      }
    }
  } catch (...) {}
  g.imageSearchDone.store(1, std::memory_order_release);
}

}  // namespace

std::vector<std::string> CollectImageAddresses(const std::string& page) {
  std::vector<std::string> addresses;
  size_t from = 0;
  while (true) {
    const size_t entry = page.find(kEntryMark, from);
    if (entry == std::string::npos) break;
    const size_t image = page.find(kImageMark, entry);
    const size_t end = page.find(kPictureEnd, entry);
    if (image == std::string::npos || end == std::string::npos || end < image + 4) break;
    if (addresses.size() == kMaxImageAddresses) break;
    // The address starts behind the attribute name and its opening quote.
    const size_t begin = image + kImageMark.size() + 1;
    const size_t stop = end + kPictureEnd.size();
    addresses.push_back(stop > begin ? page.substr(begin, stop - begin) : std::string());
    from = entry + 1;
  }
  return addresses;
}

bool DownloadToFile(const std::string& url, const std::string& path, const DownloadLimits& limits) {
  return Download(url, path, limits, {});
}

std::string ImageSearchPageFile(const std::string& appPath) {
  return FolderFile(appPath, "fotoliatemp.htm");
}
std::string ImageSearchPictureFile(const std::string& appPath) {
  return FolderFile(appPath, "fotoliatemp.jpg");
}

std::int32_t StartImageSearch(const DownloadLimits& page, const DownloadLimits& picture) {
  if (g.imageSearchWorker.joinable()) g.imageSearchWorker.join();
  g.imageSearchDone.store(0);
  try {
    g.imageSearchWorker = std::jthread(&RunWorker, g.imageSearchUrl, g.appPath, page, picture);
  } catch (const std::system_error&) {
    g.imageSearchDone.store(1);
    return 0;
  }
  return ++g.imageSearchRuns;
}

}  // namespace xaro
