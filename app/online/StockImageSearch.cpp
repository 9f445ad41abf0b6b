// The search runs on the window thread: it waits for the answer in a loop that services
// events, which is also how the socket's notifications reach DataArrival_MouseUp.
#include "online/StockImageSearch.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/TextFunctions.h"
#include "core/text/SentenceSplitting.h"
#include "online/OnlineServices.h"
#include "online/SocketLayer.h"
#include "platform/DataPaths.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/Text1252.h"

#include <QDir>

namespace stockimage {
namespace {

constexpr int kWaitMs = 10000;
constexpr size_t kMaxCandidates = 10000;
constexpr int kPictureMs = 30000;

// 0 is what DataArrival_MouseUp leaves after closing, -1 what a failed HTTPRequest returns.
bool isOpen(int sock) { return sock != 0 && sock != -1; }

// Works byte by byte and keeps the length, so positions found in the lowered text also hold in the
// original; candidateAddresses depends on this.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Spelled out because std::isalnum follows the locale and may accept further bytes.
bool isAsciiLetterOrDigit(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Every character but an ASCII letter or digit percent-encoded; a character outside ASCII as
// the bytes of its UTF-8 form.
std::string percentEncoded(const std::string& word) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (isAsciiLetterOrDigit(byte)) {
      out += c;
      continue;
    }
    // "é" is the single byte E9 in the program's text but goes out as "%C3%A9". A "+" inside a
    // word becomes "%2B" and cannot be confused with the separator between keywords.
    const QByteArray bytes =
        byte < 0x80 ? QByteArray(1, c) : text1252::toQString(std::string(1, c)).toUtf8();
    for (unsigned char each : bytes) {
      out += '%';
      out += digits[each >> 4];
      out += digits[each & 15];
    }
  }
  return out;
}

// The notification handler: one receive per event.
void DataArrival_MouseUp() {
  SearchState& s = state();
  // A notification may still arrive after the request has ended.
  if (!isOpen(s.Sock)) return;
  const sockets::Received received = sockets::ReceiveData(s.Sock, 8192);
  if (received.count > 0) {
    s.DataArrival += received.bytes;
    // Within the limit the connection stays open for more; beyond it, control falls through to the
    // closing lines below.
    if (s.DataArrival.size() <= kMaxAnswerBytes) return;
    s.DataArrival.resize(kMaxAnswerBytes);  // an answer this long is cut and its connection ended
  } else if (received.count == -1 && received.wouldBlock) {
    return;
  }
  // Reached when the peer has closed, when receiving failed or when the answer was cut. Setting
  // Sock to 0 afterwards is what ends the wait in GetFotoliaImage.
  sockets::CloseSocket(s.Sock);
  sockets::EndWinsock();
  s.Sock = 0;
}

std::string hostOf(const std::string& address) {
  std::string rest = address;
  const size_t scheme = rest.find("//");
  if (scheme != std::string::npos) rest = rest.substr(scheme + 2);
  return rest.substr(0, rest.find('/'));
}

}  // namespace

SearchState& state() {
  static SearchState s;
  return s;
}

bool IsPastTense(const std::string& word) {
  // Judged by the ending alone. The length test spares three-letter words such as "red".
  return word.size() > 3 && lower(word.substr(word.size() - 2)) == "ed";
}

std::string GetFotoliaWords(const std::string& message) {
  WordArray words = MakeWordArray(100);
  BreakUpSentence(LCase(message), words);
  const std::string trivials = LCase(g.TrivialWords1 + g.TrivialWords2 + g.TrivialWords3);
  std::string keywords;
  for (const std::string& word : words) {
    // The word array has a fixed size, and its first empty entry marks the end of the words.
    if (word.empty()) break;
    // The line break is part of the search, so "the" is not dropped merely because "there" is
    // listed.
    if (trivials.find(LCase(word) + "\r\n") != std::string::npos) continue;
    if (IsPastTense(word) || word.size() < 2) continue;
    // Two accepted words "red" and "house" give "red+house+"; the last "+" stays.
    keywords += percentEncoded(word) + "+";
  }
  return keywords;
}

std::string GetProxy(const std::string& address) { return sockets::systemHttpProxy(address); }

bool GetFotoliaImage(const std::string& host, const std::string& keywords) {
  SearchState& s = state();
  s.txtURL = "http://" + host + "/fotolia/p1.php?keywords=" + keywords;
  s.DataArrival.clear();
  s.lblStatus = "Connection to host and sending request...";
  DoEvents();
  // The keywords travel in the address, so the body is empty. Notifications come through the event
  // loop, which HTTPRequest does not run once connected, so Sock is set before the first one is
  // handled.
  s.Sock = sockets::HTTPRequest(s.txtURL, "POST", DataArrival_MouseUp, GetProxy(s.txtURL), "");
  // Begins after connecting, so the time spent on lookup and connection does not count against the
  // ten seconds.
  const QDeadlineTimer started(kWaitMs);
  const std::string waitingFor = "Waiting for response from " + hostOf(s.txtURL) + "... ";
  events::waitUntil(
      [&] {
        if (!isOpen(s.Sock)) return true;
        const qint64 passed = kWaitMs - started.remainingTime();
        // Whole seconds left: after 3400 ms the label shows 7.
        s.lblStatus = waitingFor + std::to_string(10 - passed / 1000);
        return false;
      },
      isOpen(s.Sock) ? kWaitMs : 0);
  s.lblStatus = "Ready";
  // Whatever was collected is parsed, even when the wait ran out before the peer closed.
  return ParseDataArrival();
}

std::vector<std::string> candidateAddresses(const std::string& answer) {
  // Markers are searched in the lowered copy, while the addresses are cut from the original to
  // keep their case.
  const std::string folded = lower(answer);
  std::vector<std::string> found;
  size_t from = 0;
  while (found.size() < kMaxCandidates) {
    const size_t src = folded.find("src=", from);
    if (src == std::string::npos) break;
    const size_t jpg = folded.find(".jpg", src);
    if (jpg == std::string::npos) break;
    // "src=a/F_12_x.JPG" gives "a/F_12_x.jpg": the four marker characters are skipped and the
    // extension is put back in lower case.
    found.push_back(answer.substr(src + 4, jpg - src - 4) + ".jpg");
    // Continuing from the extension moves the search past this address, so the loop advances each
    // time.
    from = jpg;
  }
  return found;
}

std::string pictureFileName(const std::string& address) {
  std::string name =
      address.substr(address.rfind('/') == std::string::npos ? 0 : address.rfind('/') + 1);
  // Backslashes separate folders on Windows, so the name is cut after the last one as well.
  if (const size_t backslash = name.rfind('\\'); backslash != std::string::npos)
    name = name.substr(backslash + 1);
  // These characters are not allowed in Windows file names: "a:b.jpg" is saved as "a_b.jpg".
  for (char& c : name)
    if (std::string_view(":*?\"<>|").find(c) != std::string_view::npos) c = '_';
  return name;
}

std::string pictureId(const std::string& address) {
  const size_t mark = address.find("F_");
  if (mark == std::string::npos || mark + 3 > address.size()) return {};
  // Starting one character past "F_" means that an id has at least one character. For
  // "F_12345_x.jpg" the mark is 0 and the end 7, which gives the five characters "12345".
  const size_t end = address.find('_', mark + 3);
  if (end == std::string::npos) return {};
  return address.substr(mark + 2, end - mark - 2);
}

bool ParseDataArrival() {
  SearchState& s = state();
  const std::vector<std::string> candidates = candidateAddresses(s.DataArrival);
  if (candidates.empty()) return false;
  Randomize();
  // A random value of 0.5 with 7 candidates gives index 3. The upper bound keeps the index inside
  // the list even if the product reaches its size.
  const auto pick =
      std::min(candidates.size() - 1, static_cast<size_t>(std::floor(Rnd() * candidates.size())));
  const std::string& address = candidates[pick];
  SaveImages(address);
  s.FotoliaID = pictureId(address);
  // True says that an address was found, not that its picture was saved; GoFotoliaSearch checks
  // for the file itself.
  return true;
}

void SaveImages(const std::string& address) {
  SearchState& s = state();
  const std::string name = pictureFileName(address);
  // Recorded before the download, so it names the picked picture even if nothing gets written.
  s.FotoliaFile = name;
  const QString folder = DataPath("Data\\Fotolia");
  // A name from the server that is no plain file name is never written.
  const auto target = paths::childPath(folder, name);
  if (!target) return;
  if (!files::folderExists(folder)) QDir().mkpath(folder);
  http::Request request;
  request.url = address;
  request.limits.totalMs = kPictureMs;
  request.limits.maxBytes = kMaxPictureBytes;
  const http::Response picture = http::fetch(request);
  // An incomplete download or an error page must not end up on disk as a picture.
  if (!picture.whole() || picture.status < 200 || picture.status > 299) return;
  files::writeWhole(*target, picture.body);
}

QString GoFotoliaSearch(const QString& message) {
  const std::string host = onlineservices::hostOrExplainOnce(
      onlineservices::kImageSearchHost,
      "The stock-image search has no address: set ImageSearchHost= in Data\\Services.dat to "
      "the host of an image-search endpoint. Until then no stock pictures are searched.");
  SearchState& s = state();
  // A search started while another waits (a turn run from inside the wait) finds nothing.
  if (host.empty() || s.searching) return {};
  // Guards the shared state: the wait services events, so another search could otherwise start
  // inside it and overwrite the answer being collected.
  s.searching = true;
  const bool found = GetFotoliaImage(host, GetFotoliaWords(text1252::fromQString(message)));
  s.searching = false;
  if (!found) return {};
  const auto path = paths::childPath(DataPath("Data\\Fotolia"), s.FotoliaFile);
  // A failed download ends here with an empty result, unless a file of that name is already in the
  // folder.
  return path && files::fileExists(*path) ? *path : QString();
}

}  // namespace stockimage
