// The news reader behind the news window: the feed list, a feed's fetch into the item list, an
// article's read (page, plain text, story, picture) handed to the reply display and speech,
// the time-out announcement and stopping the voices. The window is reached through NewsWorld,
// so the reader is tested without it.
//
// The feeds come from the news host, a setting ("NewsHost=" in "Data\Services.dat"); without
// one the reader says so once and fetches nothing. A feed that cannot be fetched, or whose
// reply is no news feed, gives one message naming the feed; the window says it is fetching
// while a fetch waits. Every fetch has a time limit and a size
// limit; replies are handled as text, and the article picture is written only under its fixed
// name in "Data\News".
#pragma once

#include <QImage>
#include <array>
#include <string>

#include "platform/Http.h"

// What the reader asks of the news window and the windows beside it.
class NewsWorld {
 public:
  virtual ~NewsWorld() = default;
  virtual void addFeed(const std::string& name) = 0;  // List2
  virtual int selectedFeed() = 0;                     // List2's position, -1 for none
  virtual void clearItems() = 0;                      // List1
  virtual void addItem(const std::string& line) = 0;
  virtual int selectedItem() = 0;                          // List1's position, -1 for none
  virtual void showPageText(const std::string& text) = 0;  // Text1
  // The article picture on the news window (Image4) and, at 243 x 171, beside the character.
  virtual void showArticlePicture(const QImage& picture) = 0;
  // The default news picture (Picture4) in both places.
  virtual void showDefaultPicture() = 0;
  virtual void showNewsImage() = 0;  // the main window's news picture made visible
  virtual void setTimeOutTimer(bool on) = 0;
  // While a fetch waits, the window says what it is fetching (`what`); empty when it is over.
  virtual void showFetching(const std::string& what) = 0;
  // Both voices silenced, the mouth and the 3D head's mouth at rest.
  virtual void stopVoices() = 0;
  // The reply path: LastOutMessage shown as her reply and spoken (returns when spoken).
  virtual void publishAndSpeak() = 0;
};

// The run's tables: the feeds' addresses and the links of the feed fetched last.
inline constexpr int kNewsSlots = 1000;
struct NewsTables {
  std::array<std::string, kNewsSlots> FeedURLs;
  std::array<std::string, kNewsSlots> ItemLinks;
};
extern NewsTables newsTables;

// The limits of the reader's fetches. A page may take longer than the time-out announcement:
// one that arrives later is still read.
inline constexpr int64_t kNewsFeedBytes = 4 * 1024 * 1024;
http::Limits NewsPageLimits();
http::Limits NewsPictureLimits();

inline constexpr const char* kNewsTimedOut = "GET News has timed out.";
// The messages of a feed that gives no news, with the feed's display name.
std::string NewsFeedFailedText(const std::string& feed, const std::string& reason);
std::string NotANewsFeedText(const std::string& feed);
inline constexpr int kNewsTimeOutTicks = 15;

class NewsReader {
 public:
  explicit NewsReader(NewsWorld& world) : world_(world) {}

  void PopulateFeeds();
  void List2_Click();
  void List1_Click();
  void ParseCNN();
  // Downloads the picture at `address` into "Data\News"; never reports a failure.
  void GetNewsImage(const std::string& address);
  void StopSpeaking();
  void TimeOutTimer_Timer();

  const std::string& CurrentRSSLink() const { return CurrentRSSLink_; }
  const std::string& RefferingNetwork() const { return RefferingNetwork_; }
  int TimeOutTicks() const { return TimeOutTicks_; }

 private:
  NewsWorld& world_;
  std::string CurrentRSSLink_;
  std::string RefferingNetwork_;
  int32_t TimeOutTicks_ = 0;
};
