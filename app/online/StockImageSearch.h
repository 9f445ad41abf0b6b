// The stock-image keyword search: for one reply, the keywords of its words are posted to the
// image-search endpoint over the socket layer, the answer is collected for at most 10 seconds,
// one picture address of it is picked at random and that picture is downloaded into
// "Data\Fotolia\". The endpoint's host is the services file's "ImageSearchHost=".
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace stockimage {

// The whole search for a reply: the full path of the picture it found and saved, or empty when
// none was found (no host set, no connection, no picture address in the answer, or another
// search still running). Shows nothing itself.
QString GoFotoliaSearch(const QString& message);

// The keyword text: the reply's accepted words in order, each followed by "+".
std::string GetFotoliaWords(const std::string& message);
bool IsPastTense(const std::string& word);

// Posts the keywords to the endpoint at `host` and waits for the answer; true when it named a
// picture address (a picture was then picked and its download attempted).
bool GetFotoliaImage(const std::string& host, const std::string& keywords);
// Scans the collected answer, picks a candidate and downloads it; true when one was found.
bool ParseDataArrival();
// Downloads the picture at `address` into "Data\Fotolia\" under its own file name.
void SaveImages(const std::string& address);
// The proxy for the endpoint: host ":" port, empty for a direct connection.
std::string GetProxy(const std::string& address);

// The candidate picture addresses of an answer, at most 10000.
std::vector<std::string> candidateAddresses(const std::string& answer);
// The file name a picture address is saved under.
std::string pictureFileName(const std::string& address);
// The picture id of an address: the text after its first "F_" up to the next "_".
std::string pictureId(const std::string& address);

// The state of the search, kept for the run.
struct SearchState {
  int Sock = 0;             // the socket of the current request; 0 or -1 when none is open
  std::string txtURL;       // the request address of the current search
  std::string DataArrival;  // everything received for the current request
  std::string lblStatus = "Ready";
  std::string FotoliaFile;  // the file name of the last downloaded picture
  std::string FotoliaID;    // the id of the last picked picture
  bool searching = false;
};
SearchState& state();

// The most of an answer that is kept; the connection is closed when an answer passes it.
inline constexpr size_t kMaxAnswerBytes = 2 * 1024 * 1024;
// The most of a picture that is downloaded.
inline constexpr int64_t kMaxPictureBytes = 16 * 1024 * 1024;

}  // namespace stockimage
