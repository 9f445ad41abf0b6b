// The feed scan and the article cuts, as plain text searches that compare exactly. The cuts
// keep the feed reader's habits: a field whose closing marker is missing keeps its value from
// the item before, and the first two counted items are the channel's own.
#include "online/NewsFeeds.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QVariant>
#include <cctype>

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

// The text from `start` (counted from 1) up to, not including, `end`; a negative length
// fails and leaves `field` as it was.
void Cut(const std::string& text, size_t start, size_t end, std::string& field) {
  if (end < start) return;
  field = start - 1 < text.size() ? text.substr(start - 1, end - start) : std::string();
}

void RemoveAll(std::string& text, const std::string& what, const std::string& with = {}) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// A document that names nothing outside itself: no picture, style sheet or other resource of
// the page is loaded, from the network or from a file.
class TextOnlyDocument : public QTextDocument {
 protected:
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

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
  size_t p = 1;
  for (;;) {
    const size_t t = InStr(feed, p, "<title>");
    if (t == 0) break;
    const size_t s = t + 7;
    Cut(feed, s, InStr(feed, s, "</title>"), title);
    Cut(feed, InStr(feed, s, "<link>") + 6, InStr(feed, s, "</link>"), link);
    Cut(feed, InStr(feed, s, "<pubDate>") + 9, InStr(feed, s, "</pubDate>"), fullDate);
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
  document.setHtml(text1252::toQString(TheHTML));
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
