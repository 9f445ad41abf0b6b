// The reader's steps. The article read and the feed pick report a failing step with the
// standard error report (Ignore goes on with what the step left); the picture download and
// stopping the voices skip their failing steps without a word.
#include "online/NewsReader.h"

#include <QDir>
#include <QImage>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/text/DreamTextFixes.h"
#include "online/NewsFeeds.h"
#include "online/OnlineServices.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"

// Turns a pick in the feed list into listed items, and a pick in the item list into a story that
// is shown and spoken. A feed pick fetches and scans the feed and keeps the links in newsTables by
// their place in it; an item pick goes from list position back to that place and hands the linked
// page to the cutting functions. The feed pick has to come first, as it also sets the network
// without which no article is read. The time-out timer starts with the item pick and stops before
// the story, or its own announcement, is spoken.
NewsTables newsTables;

http::Limits NewsPageLimits() {
  return {.totalMs = 60000, .idleMs = 30000, .maxBytes = 2 * 1024 * 1024};
}

http::Limits NewsPictureLimits() {
  return {.totalMs = 30000, .idleMs = 15000, .maxBytes = 4 * 1024 * 1024};
}

namespace {

constexpr const char* kWindow = "MorvekNews";
constexpr const char* kNewsCaption = "Morvek News";
constexpr const char* kPictureFile = "Data\\News\\tempnewsimage.jpg";

std::string NewsHostOrExplain() {
  return onlineservices::hostOrExplainOnce(
      onlineservices::kNewsHost,
      "The news has no feed address: set NewsHost= in Data\\Services.dat to the host that "
      "serves the news feeds. Until then no news is fetched.");
}

// Keeps the page's 60 and 30 second limits and raises only the size, from 2 MiB to 4 MiB.
http::Limits FeedLimits() {
  http::Limits limits = NewsPageLimits();
  limits.maxBytes = kNewsFeedBytes;
  return limits;
}

// The body of `address`; a fetch that does not end whole is a run-time error.
std::string Fetch(const std::string& address, const http::Limits& limits) {
  http::Request request;
  request.url = address;
  request.limits = limits;
  const http::Response response = http::fetch(request);
  // Thrown rather than returned, so the same failure is reported by ParseCNN's step and dropped by
  // GetNewsImage's silent try.
  if (!response.whole())
    throw RuntimeError(35761, "The request for " + address + " failed: " + response.error);
  return response.body;
}

}  // namespace

std::string NewsFeedFailedText(const std::string& feed, const std::string& reason) {
  return "The news feed \"" + feed + "\" could not be fetched: " + reason +
         ". Pick it again to try once more.";
}

std::string NotANewsFeedText(const std::string& feed) {
  return "The news feed \"" + feed +
         "\" sent something that is not a news feed, so there is no news to list.";
}

void NewsReader::PopulateFeeds() {
  const errorreport::Steps step(kWindow, "PopulateFeeds");
  // This lookup shows no message when the host is missing, so filling the list stays quiet;
  // List2_Click builds the address again before it fetches.
  const std::string host = onlineservices::host(onlineservices::kNewsHost);
  for (size_t row = 0; row < news::kFeeds.size(); ++row)
    step(static_cast<int>(row + 1), [&] {
      world_.addFeed(news::kFeeds[row].name);
      newsTables.FeedURLs[row] = news::FeedAddress(host, news::kFeeds[row]);
    });
}

void NewsReader::List2_Click() {
  const int selected = world_.selectedFeed();
  if (selected < 0 || selected >= static_cast<int>(news::kFeeds.size())) return;
  const news::FeedRow& row = news::kFeeds[static_cast<size_t>(selected)];
  errorreport::Steps(kWindow, "List2_Click")(1, [&] { world_.showNewsImage(); });
  errorreport::trySilently([&] { world_.clearItems(); });
  std::string feed;
  // The host is read at every pick, so one set while the program runs counts at once.
  const std::string host = NewsHostOrExplain();
  if (!host.empty()) {
    newsTables.FeedURLs[static_cast<size_t>(selected)] = news::FeedAddress(host, row);
    world_.showFetching(std::string("the news feed \"") + row.name + "\"");
    http::Request request;
    request.url = newsTables.FeedURLs[static_cast<size_t>(selected)];
    request.limits = FeedLimits();
    const http::Response response = http::fetch(request);
    world_.showFetching({});
    if (!response.whole())
      MsgBox(NewsFeedFailedText(row.name, response.error), vbExclamation, kNewsCaption);
    else if (!news::LooksLikeFeed(response.body))
      MsgBox(NotANewsFeedText(row.name), vbExclamation, kNewsCaption);
    else
      feed = news::WebText(response.body);
  }
  errorreport::trySilently([&] {
    const std::vector<news::NewsItem> items = news::ScanFeed(feed);
    for (size_t n = 0; n < items.size(); ++n) {
      // Slots follow the feed's own count, not the list's: item 2 goes into slot 2 but becomes
      // list row 0. Items from 1000 on are listed without a link, and ParseCNN refuses them.
      if (n < static_cast<size_t>(kNewsSlots)) newsTables.ItemLinks[n] = items[n].link;
      if (n > 1) world_.addItem(news::ListLine(items[n]));
    }
  });
  if (std::string(row.name).find("CNN") != std::string::npos) RefferingNetwork_ = "CNN";
}

void NewsReader::List1_Click() {
  const errorreport::Steps step(kWindow, "List1_Click");
  step(1, [&] { StopSpeaking(); });
  // Started before the read so that the ticks cover the page fetch, which may last 60 seconds
  // while the announcement is due at tick 15.
  step(2, [&] { world_.setTimeOutTimer(true); });
  step(3, [&] { g.Speaker = g.Talkative ? "User" : "Morvek"; });
  if (RefferingNetwork_ == "CNN") step(4, [&] { ParseCNN(); });
}

// Each step hands its result on through a local or a member. After an ignored failure the later
// steps still run on what is there, such as an empty page.
void NewsReader::ParseCNN() {
  const errorreport::Steps step(kWindow, "ParseCNN");
  g.HoldInitiative = true;
  // Set for the whole read; the last line looks at it again to learn whether the speech has ended
  // by then.
  g.NewsReading = true;
  step(2, [&] {
    // Undoes the two unlisted items: row 0 reads slot 2 and row 997 the last slot, 999. No
    // selection, -1, gives 1 and fails the check below.
    const int position = world_.selectedItem() + 2;
    if (position < 2 || position >= kNewsSlots) throw RuntimeError(9, "Subscript out of range");
    CurrentRSSLink_ = newsTables.ItemLinks[static_cast<size_t>(position)];
  });
  std::string page;
  world_.showFetching("the story");
  step(3, [&] { page = Fetch(CurrentRSSLink_, NewsPageLimits()); });
  // Stands outside the step, so the notice also goes away when the fetch failed and was ignored.
  world_.showFetching({});
  std::string plain;
  step(4, [&] {
    plain = news::CleanHTML(news::WebText(page));
    world_.showPageText(plain);
  });
  std::string story;
  step(5, [&] {
    const auto cut = news::CutStory(plain);
    if (!cut) throw RuntimeError(5, "Invalid procedure call or argument");
    story = *cut;
  });
  step(6, [&] {
    // Searches the page as it was fetched, because the address stands in the markup that CleanHTML
    // takes out of the plain text.
    const news::PictureSearch picture = news::FindStoryPicture(page);
    if (!picture.marked) {
      world_.showDefaultPicture();
      return;
    }
    if (picture.address.empty()) throw RuntimeError(5, "Invalid procedure call or argument");
    GetNewsImage(picture.address);
    // GetNewsImage returns nothing, so the picture is taken from its fixed file; a file that is
    // absent or unreadable ends in error 53.
    const QImage loaded(DataPath(kPictureFile));
    if (loaded.isNull()) throw RuntimeError(53, "File not found");
    world_.showArticlePicture(loaded);
  });
  step(7, [&] { g.LastOutMessage = OnlyLetters(story); });
  // The timer goes off before the story is spoken, since a long speech could otherwise reach tick
  // 15 and announce a time-out.
  step(8, [&] {
    TimeOutTicks_ = 0;
    world_.setTimeOutTimer(false);
  });
  step(9, [&] { world_.publishAndSpeak(); });
  // The speech's end gives the news window its default picture back.
  if (!g.NewsReading) errorreport::trySilently([&] { world_.showDefaultPicture(); });
}

void NewsReader::GetNewsImage(const std::string& address) {
  const QString folder = DataPath("Data\\News");
  errorreport::trySilently([&] {
    if (!files::folderExists(folder)) QDir().mkpath(folder);
  });
  const auto extension = news::PictureExtension(address);
  // Checked ahead of the fetch, so an address without a usable extension costs no download.
  if (!extension) return;
  std::string bytes;
  if (!errorreport::trySilently([&] { bytes = Fetch(address, NewsPictureLimits()); })) return;
  // Only a picture replaces the earlier one: what does not read as a picture is dropped.
  QImage picture;
  if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                            static_cast<int>(bytes.size())))
    return;
  const QString file = folder + "/tempnewsimage." + QString::fromLatin1(extension->c_str());
  if (files::writeWhole(file, bytes)) return;
  if (QString::fromLatin1(extension->c_str()).contains(QLatin1String("jpg"), Qt::CaseInsensitive))
    return;
  errorreport::trySilently([&] { picture.save(DataPath(kPictureFile), "JPG"); });
}

// The two tries are separate so that the default picture comes back even when silencing the voices
// fails.
void NewsReader::StopSpeaking() {
  g.HoldInitiative = true;
  errorreport::trySilently([&] { world_.stopVoices(); });
  errorreport::trySilently([&] { world_.showDefaultPicture(); });
}

void NewsReader::TimeOutTimer_Timer() {
  ++TimeOutTicks_;
  // Compares for equality so that the announcement comes once: ticks 1 to 14 return here and 15
  // goes on. If switching the timer off fails, the count stays at 15 and the next tick, 16,
  // returns here too.
  if (TimeOutTicks_ != kNewsTimeOutTicks) return;
  const errorreport::Steps step(kWindow, "TimeOutTimer_Timer");
  // Off before the announcement is spoken, so no tick runs inside it.
  step(1, [&] {
    world_.setTimeOutTimer(false);
    TimeOutTicks_ = 0;
  });
  step(2, [&] { g.LastOutMessage = kNewsTimedOut; });
  step(3, [&] { world_.publishAndSpeak(); });
}
