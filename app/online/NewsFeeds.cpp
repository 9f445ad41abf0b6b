// The feed scan and the article cuts, as plain text searches that compare exactly. The cuts
// keep the feed reader's habits: a field whose closing marker is missing keeps its value from
// the item before, and the first two counted items are the channel's own.
#include "online/NewsFeeds.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QVariant>
#include <algorithm>
#include <cctype>
#include <set>

#include "platform/Text1252.h"

namespace news {

const std::array<FeedRow, 15> kFeeds = {{
    {"CNN - Latest News", "CNN", "/rss/cnn_latest.rss"},
    {"CNN - Top Stories", "CNN", "/rss/edition.rss"},
    {"CNN - World", "CNN", "/rss/edition_world.rss"},
    {"CNN - Americas", "CNN", "/rss/edition_americas.rss"},
    {"CNN - Middle East", "CNN", "/rss/edition_meast.rss"},
    {"CNN - Asia", "CNN", "/rss/edition_asia.rss"},
    {"CNN - Europe", "CNN", "/rss/edition_europe.rss"},
    {"CNN - Africa", "CNN", "/rss/edition_africa.rss"},
    {"CNN - US", "CNN", "/rss/edition_us.rss"},
    {"CNN - Business", "CNN", "/rss/edition_business.rss"},
    {"CNN - Technology", "CNN", "/rss/edition_technology.rss"},
    {"CNN - Entertainment", "CNN", "/rss/edition_entertainment.rss"},
    {"CNN - World Sport", "CNN", "/rss/edition_sport.rss"},
    {"CNN - Football", "CNN", "/rss/edition_football.rss"},
    {"CNN - Travel", "CNN", "/rss/edition_travel.rss"},
}};

std::string FeedAddress(const std::string& host, const FeedRow& row) {
  return "http://" + host + row.path;
}

namespace {

// Positions as the feed reader counts them: from 1, and 0 for "not found".
size_t InStr(const std::string& text, size_t from, const std::string& marker) {
  if (from == 0) from = 1;
  const size_t found = text.find(marker, from - 1);
  return found == std::string::npos ? 0 : found + 1;
}

// The text from `start` (counted from 1) up to, not including, `end`, at most kMostFieldBytes
// of it; a negative length fails and leaves `field` as it was.
void Cut(const std::string& text, size_t start, size_t end, std::string& field) {
  if (end < start) return;
  field = start - 1 < text.size() ? text.substr(start - 1, std::min(end - start, kMostFieldBytes))
                                  : std::string();
}

// Every `what` becomes `with`, left to right, in one pass: a page of a million dashes takes
// a million steps, not a million copies of the page.
void RemoveAll(std::string& text, const std::string& what, const std::string& with = {}) {
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
    out.append(text, from, at - from);
    out += with;
    from = at + what.size();
  }
  if (from == 0) return;
  out.append(text, from, std::string::npos);
  text = std::move(out);
}

// The scan's searches for one marker: each from a later place than the one before, so a
// place found after that start is still the first one and is not looked for again. A feed
// of many titles and no closing marker is searched once, not once a title.
class Marker {
 public:
  Marker(const std::string& text, const char* marker) : text_(text), marker_(marker) {}
  size_t from(size_t start) {
    if (!searched_ || (found_ != 0 && found_ < start)) {
      found_ = InStr(text_, start, marker_);
      searched_ = true;
    }
    return found_;
  }

 private:
  const std::string& text_;
  std::string marker_;
  size_t found_ = 0;
  bool searched_ = false;
};

// A document that names nothing outside itself: no picture, style sheet or other resource of
// the page is loaded, from the network or from a file.
class TextOnlyDocument : public QTextDocument {
 protected:
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Elements that never hold others as the page parser reads them: empty ones, and those a
// next one of their kind closes.
bool NestsNothing(const std::string& name) {
  static const std::set<std::string> names{
      "area", "base", "br",     "col", "dd",    "dt",     "embed", "hr", "img", "input", "li",
      "link", "meta", "option", "p",   "param", "source", "td",    "th", "tr",  "track", "wbr"};
  return names.count(name) > 0;
}

// The page with every element that would open inside kMostNesting others left out, its tags
// only (what it holds stays): Qt's page parser takes time that grows with the square of the
// depth, and a page of a million nested tags would take hours. The scan follows the tags
// as the parser does, closely enough to count: comments, declarations, quoted attribute
// values and the text of scripts and style sheets are passed over.
std::string BoundNesting(const std::string& html) {
  std::string out;
  std::vector<std::string> open;  // the names of the elements open, outermost first
  size_t copied = 0;
  const auto lower = [](std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  };
  for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    if (html.compare(at, 4, "<!--") == 0) {
      const size_t end = html.find("-->", at + 4);
      if (end == std::string::npos) break;
      at = end + 2;
      continue;
    }
    const bool closing = at + 1 < html.size() && html[at + 1] == '/';
    size_t nameEnd = at + (closing ? 2 : 1);
    while (nameEnd < html.size() && std::isalnum(static_cast<unsigned char>(html[nameEnd])))
      ++nameEnd;
    const size_t nameStart = at + (closing ? 2 : 1);
    if (nameEnd == nameStart) continue;  // "<!", "<?", a lone "<"
    // The tag's end, past quoted values.
    size_t end = nameEnd;
    char quote = 0;
    for (; end < html.size(); ++end) {
      const char c = html[end];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        break;
      }
    }
    if (end >= html.size()) break;
    const std::string name = lower(html.substr(nameStart, nameEnd - nameStart));
    if (closing) {
      for (size_t k = open.size(); k-- > 0;)
        if (open[k] == name) {
          open.resize(k);
          break;
        }
    } else if (html[end - 1] != '/' && !NestsNothing(name)) {
      if (open.size() >= kMostNesting) {
        out.append(html, copied, at - copied);
        copied = end + 1;
      } else {
        open.push_back(name);
      }
      if (name == "script" || name == "style") {
        const size_t close = html.find("</" + name, end);
        if (close == std::string::npos) break;
        end = close - 1;
      }
    }
    at = end;
  }
  if (copied == 0) return html;
  out.append(html, copied, std::string::npos);
  return out;
}

}  // namespace

bool LooksLikeFeed(const std::string& reply) {
  const QString text = QString::fromLatin1(reply.data(), static_cast<qsizetype>(reply.size()));
  for (const char* root : {"<rss", "<rdf:rdf", "<feed", "<channel"})
    if (text.contains(QLatin1String(root), Qt::CaseInsensitive)) return true;
  return false;
}

std::vector<NewsItem> ScanFeed(const std::string& feed) {
  std::vector<NewsItem> items;
  std::string title, link, fullDate;
  Marker titles(feed, "<title>"), titlesEnd(feed, "</title>"), links(feed, "<link>"),
      linksEnd(feed, "</link>"), dates(feed, "<pubDate>"), datesEnd(feed, "</pubDate>");
  size_t p = 1;
  for (;;) {
    const size_t t = titles.from(p);
    if (t == 0) break;
    const size_t s = t + 7;
    Cut(feed, s, titlesEnd.from(s), title);
    Cut(feed, links.from(s) + 6, linksEnd.from(s), link);
    Cut(feed, dates.from(s) + 9, datesEnd.from(s), fullDate);
    const size_t comma = InStr(fullDate, 1, ", ");
    const size_t from = comma + 2;
    const std::string date = from - 1 < fullDate.size() ? fullDate.substr(from - 1, 6) : "";
    std::string shown = title;
    RemoveAll(shown, "<![CDATA[");
    if (shown.size() >= 6) items.push_back({shown, link, date});
    p = s + 3;
  }
  return items;
}

std::string ListLine(const NewsItem& item) { return item.date + " " + item.title; }

std::string WebText(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded =
      utf8(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (utf8.hasError()) return bytes;
  return text1252::fromQString(decoded);
}

std::string CleanHTML(const std::string& TheHTML) {
  TextOnlyDocument document;
  document.setHtml(text1252::toQString(BoundNesting(TheHTML)));
  QString text;
  bool apart = false;  // the block before ends a paragraph
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const bool paragraph = block.blockFormat().topMargin() > 0;
    if (block != document.begin())
      text += (apart || paragraph) ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n");
    QString line = block.text();
    line.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    line.replace(QChar::Nbsp, QLatin1Char(' '));
    line.remove(QChar::ObjectReplacementCharacter);
    text += line;
    apart = block.blockFormat().bottomMargin() > 0;
  }
  return text1252::fromQString(text);
}

std::optional<std::string> CutStory(const std::string& plainText) {
  size_t a = InStr(plainText, 1, "Story highlights");
  if (a == 0) a = 1;
  const size_t b = InStr(plainText, a, ")");
  if (b == 0) return std::nullopt;
  const size_t e = InStr(plainText, b, "\r\n\r\n");
  if (e == 0) return std::nullopt;
  std::string story = plainText.substr(b, e - b - 1);
  RemoveAll(story, "\r\n", " ");
  RemoveAll(story, "(CNN)", ",");
  RemoveAll(story, "-");
  return story;
}

PictureSearch FindStoryPicture(const std::string& page) {
  PictureSearch found;
  const size_t k = InStr(page, 1, "stryimg");
  if (k == 0) return found;
  found.marked = true;
  const size_t h = InStr(page, k, "http://");
  if (h == 0) return found;
  const size_t j = InStr(page, h, ".jpg\"");
  if (j == 0) return found;
  found.address = page.substr(h - 1, j + 4 - h);
  return found;
}

std::optional<std::string> PictureExtension(const std::string& address) {
  if (address.size() < 3) return std::nullopt;
  const std::string extension = address.substr(address.size() - 3);
  for (const unsigned char c : extension)
    if (!std::isalnum(c) || c >= 0x80) return std::nullopt;
  return extension;
}

}  // namespace news
