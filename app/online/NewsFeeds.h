// The news reader's texts: the fixed feed table, the scan that cuts a feed into its items, the
// page's plain text, the story cut from it and the address of the story's picture. Feeds and
// pages come from outside and are handled as text only: markers are found by plain search,
// pages are turned into text without loading anything they name, and no part of them becomes
// a path.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace news {

struct FeedRow {
  const char* name;     // shown in the feed list
  const char* network;  // "CNN"
  const char* path;     // below the news host
};
extern const std::array<FeedRow, 15> kFeeds;

// The feed's address on `host` (host and optional ":" port).
std::string FeedAddress(const std::string& host, const FeedRow& row);

// One counted item of a feed. Items 0 and 1 (the channel's title and its image's title in an
// RSS 2.0 feed) are counted but never listed.
struct NewsItem {
  std::string title;
  std::string link;
  std::string date;  // six characters such as "15 Dec"
};
// A title, link or date longer than kMostFieldBytes keeps its first kMostFieldBytes: a feed
// whose titles never close would otherwise copy the rest of the feed once an item.
inline constexpr size_t kMostFieldBytes = 4096;
std::vector<NewsItem> ScanFeed(const std::string& feed);
// Whether a reply reads as a news feed: an RSS, RDF or Atom document (its root element's name,
// letter case ignored), not a web page or anything else a server may send.
bool LooksLikeFeed(const std::string& reply);
// The list line of an item: its date, a blank and its title.
std::string ListLine(const NewsItem& item);

// Text as it came from the web in the program's Windows-1252: UTF-8 when the bytes are valid
// UTF-8, else the bytes as they are.
std::string WebText(const std::string& bytes);

// The plain text of an HTML page (Windows-1252, lines ended by CR LF): each block on a line of
// its own, paragraphs and headings apart by an empty line. Pictures, style sheets and other
// resources the page names are never loaded.
// An element nested deeper than kMostNesting in others is left out, its tags only.
inline constexpr size_t kMostNesting = 256;
std::string CleanHTML(const std::string& TheHTML);

// The story: from after the first ")" at or after "Story highlights" (or from the start) up
// to the first empty line after it, with its line ends as blanks, "(CNN)" as "," and every "-"
// removed. None when the text holds no such ")" or no empty line after it.
std::optional<std::string> CutStory(const std::string& plainText);

// Where the page names its story picture: the "http://" after the first "stryimg" up to and
// including the first ".jpg" followed by a double quote.
struct PictureSearch {
  bool marked = false;  // the page holds "stryimg"
  std::string address;  // empty when marked and no whole address follows
};
PictureSearch FindStoryPicture(const std::string& page);

// The extension a picture address gives its file: its last three characters, taken only when
// they are letters or digits (anything else would change the file's name); none otherwise.
std::optional<std::string> PictureExtension(const std::string& address);

}  // namespace news
