// The news reader without its window: the feed scan and the article cuts as tables, then the
// reader over a recording window against servers on 127.0.0.1: the feeds, an article cut to its
// story with its picture, a slow page with the time-out announcement, a closed connection, an
// oversized and a garbage reply, and a news host that is not set.
#include <gtest/gtest.h>

#include <QImage>

#include "core/Globals.h"
#include "loopback_server.h"
#include "online/NewsFeeds.h"
#include "online/NewsReader.h"
#include "online_fixture.h"
#include "platform/Timer.h"

namespace {

using news::NewsItem;

struct ScanCase {
  const char* what;
  std::string feed;
  std::vector<std::vector<std::string>> items;  // title, link, date
};

class FeedScanTest : public ::testing::TestWithParam<ScanCase> {};

// Each item is flattened to plain strings, so that one comparison covers the number, order and
// fields of the items and a failure prints them.
TEST_P(FeedScanTest, CutsItemsAsTheFeedReaderDoes) {
  std::vector<std::vector<std::string>> found;
  for (const NewsItem& item : news::ScanFeed(GetParam().feed))
    found.push_back({item.title, item.link, item.date});
  EXPECT_EQ(found, GetParam().items);
}

// The first row pins the field rules. The channel and image titles have no date of their own and
// take the first one that follows, "15 Dec". "Short" is dropped, the CDATA opening goes while its
// "]]>" stays, and a date without weekday and comma loses its first character: "16 Dec 2008" gives
// "6 Dec ". In the later rows a missing field comes from further on in the feed or, when nothing
// follows, from the item before. The cases are named by index, since test names can't hold the
// spaces and commas of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedScanTest,
    ::testing::Values(
        ScanCase{"channel, image and two items; a short title is dropped",
                 "<rss><channel><title>CNN.com Top</title><link>http://c/</link>"
                 "<image><title>CNN.com Logo</title><link>http://c/i</link></image>"
                 "<item><title>Short</title><link>http://c/s</link></item>"
                 "<item><title><![CDATA[Storm hits the coast]]></title><link>http://c/1</link>"
                 "<pubDate>Mon, 15 Dec 2008 10:20:30 GMT</pubDate></item>"
                 "<item><title>Markets rally</title><link>http://c/2</link>"
                 "<pubDate>16 Dec 2008</pubDate></item></channel></rss>",
                 {{"CNN.com Top", "http://c/", "15 Dec"},
                  {"CNN.com Logo", "http://c/i", "15 Dec"},
                  {"Storm hits the coast]]>", "http://c/1", "15 Dec"},
                  {"Markets rally", "http://c/2", "6 Dec "}}},
        ScanCase{"an item without a link takes the next one; a missing close keeps the last",
                 "<title>First item</title><link>L1</link><pubDate>Tue, 02 Jan</pubDate>"
                 "<title>Second item</title><pubDate>Wed, 03 Jan</pubDate>"
                 "<title>Third item</title><link>L3</link>",
                 {{"First item", "L1", "02 Jan"},
                  {"Second item", "L3", "03 Jan"},
                  {"Third item", "L3", "03 Jan"}}},
        ScanCase{"no titles", "<rss><channel></channel></rss>", {}},
        ScanCase{"a title that never closes keeps the one before",
                 "<title>Whole title</title><link>A</link><title>cut off",
                 {{"Whole title", "A", ""}, {"Whole title", "A", ""}}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(NewsCutsTest, StoryIsCutFromTheHighlightsToTheParagraphEnd) {
  const std::string plain =
      "Menu (top)\r\nStory highlights\r\nStorm hits coast\r\n\r\nATLANTA, Georgia (CNN) -- A "
      "storm hit\r\nthe coast, (CNN) said a well-known man.\r\n\r\nSecond paragraph.";
  // The "(top)" before the highlights is passed over, and the text starts after the ")" of the
  // first "(CNN)". Dashes vanish, which leaves two spaces in front and turns "well-known" into
  // "wellknown"; a line end becomes a space and the later "(CNN)" a comma. The blank line after
  // the man ends the story, while the one before ATLANTA lies ahead of the start and doesn't
  // count.
  EXPECT_EQ(news::CutStory(plain), "  A storm hit the coast, , said a wellknown man.");
  // Without the highlights the first ")" of the whole text starts it.
  EXPECT_EQ(news::CutStory("Menu (top) one\r\n\r\ntwo"), " one");
  // Both marks are required: a text with no ")" gives no story, and neither does one with no blank
  // line after it.
  EXPECT_EQ(news::CutStory("no closing mark\r\n\r\n"), std::nullopt);
  EXPECT_EQ(news::CutStory("Story highlights (a) but no paragraph end"), std::nullopt);
}

// The inputs that once took minutes: a feed of many titles that never close, and a story of
// a million dashes and line ends. Their results are what the cuts promise.
TEST(NewsCutsTest, LargeFeedsAndStoriesAreCutAsSmallOnesAre) {
  std::string feed;
  for (int i = 0; i < 200000; ++i) feed += "<title>item " + std::to_string(i);
  EXPECT_TRUE(news::ScanFeed(feed).empty()) << "no title closes: none to list";
  // A title that runs on keeps its first kMostFieldBytes.
  const std::vector<NewsItem> open = news::ScanFeed(feed + "</title>");
  // The one closing tag at the end serves all 200000 titles, so each runs from its own start
  // towards the end of the feed. The cap on a field keeps that from growing with the square of the
  // feed's length.
  ASSERT_EQ(open.size(), 200000u);
  EXPECT_EQ(open[0].title.size(), news::kMostFieldBytes);
  // Fourteen characters reach just into the second title: 6 for "item 0", 7 for the tag and 1 for
  // the "i". The last title has nothing after it and is therefore exact.
  EXPECT_EQ(open[0].title.substr(0, 14), "item 0<title>i");
  EXPECT_EQ(open.back().title, "item 199999");

  const std::string dashes(1 << 20, '-');
  std::string page = "Story highlights (a)";
  // The dash between two line ends keeps them from forming a blank line. The paragraph end must
  // therefore be looked for before the dashes are dropped; the other way round, the story would
  // end at its very start.
  for (int i = 0; i < 100000; ++i) page += "-\r\n";
  page += dashes + "x\r\ny(CNN)" + dashes + "\r\n\r\n";
  const auto story = news::CutStory(page);
  ASSERT_TRUE(story);
  // Each "-\r\n" leaves one space, hence 100000 of them. Both runs of a million dashes leave
  // nothing, the line end between x and y gives a space, and "(CNN)" gives the comma.
  EXPECT_EQ(*story, std::string(100000, ' ') + "x y,");
}

// Pages of elements nested a hundred thousand deep (which the page parser took hours over):
// the elements past kMostNesting lose their tags, never their text.
TEST(NewsCutsTest, DeeplyNestedPagesKeepTheirText) {
  // The opening tags are never closed, so the inner text stands at the full depth.
  const auto nested = [](const std::string& open, int depth, const std::string& inside) {
    std::string page;
    for (int i = 0; i < depth; ++i) page += open;
    return page + inside;
  };
  EXPECT_EQ(news::CleanHTML(nested("<b>", 100000, "Deep <i>text</i>")), "Deep text");
  // The ">" inside the quoted title must not end the tag; if it did, the rest of the attribute
  // would show up as text.
  EXPECT_EQ(news::CleanHTML(nested("<span title='a>b'>", 100000, "Deep")), "Deep");
  // Just the tail is compared, which leaves open what line ends or marks the list items put before
  // it.
  const std::string lists = news::CleanHTML(nested("<ul><li>", 50000, "Last"));
  EXPECT_EQ(lists.substr(lists.size() - 4), "Last");
  // Comments and scripts hold no tags to count.
  EXPECT_EQ(news::CleanHTML(nested("<!-- <div> -->", 100000, "<div>Kept</div>")), "Kept");
}

TEST(NewsCutsTest, PageTextKeepsBlocksApartAndLoadsNothing) {
  const std::string page =
      "<html><head><title>T</title><style>p { color: red }</style></head><body>"
      "<div>Menu</div><div>Login</div><h2>Story highlights</h2>"
      "<p><img src=\"file:///etc/passwd\">One<br>line two &amp; more</p><p>Next</p>"
      "<script>alert(1)</script></body></html>";
  // Neighbouring divs and a br are parted by one line end, paragraphs by a blank line. CutStory
  // relies on that blank line to find the end of a story.
  const std::string plain = news::CleanHTML(page);
  EXPECT_NE(plain.find("Menu\r\nLogin"), std::string::npos) << plain;
  EXPECT_NE(plain.find("Story highlights\r\n\r\nOne\r\nline two & more\r\n\r\nNext"),
            std::string::npos)
      << plain;
  // The contents of style and script elements are not page text, so neither word may turn up.
  EXPECT_EQ(plain.find("color"), std::string::npos);
  EXPECT_EQ(plain.find("alert"), std::string::npos);
}

TEST(NewsCutsTest, PictureAddressAndItsExtension) {
  const auto found = news::FindStoryPicture(
      "<a href=\"http://x/a.jpg\"><div class=\"cnn_stryimg\"><img src=\"http://p/1.jpg.png\" "
      "x=\"http://p/story.jpg\">");
  // The search starts at the stryimg mark, so the a.jpg link before it is ignored. The address
  // then runs past "1.jpg.png" and its closing quote, up to the ".jpg" that ends the second
  // attribute.
  EXPECT_TRUE(found.marked);
  EXPECT_EQ(found.address, "http://p/1.jpg.png\" x=\"http://p/story.jpg");
  EXPECT_FALSE(news::FindStoryPicture("<img src=\"http://p/1.jpg\">").marked);
  // A mark without an address is a result of its own: marked stays true and the address is empty,
  // which differs from a page with no mark at all.
  const auto broken = news::FindStoryPicture("stryimg but no address");
  EXPECT_TRUE(broken.marked);
  EXPECT_EQ(broken.address, "");

  EXPECT_EQ(news::PictureExtension("http://p/story.jpg"), "jpg");
  EXPECT_EQ(news::PictureExtension("http://p/story.PNG"), "PNG");
  // The extension becomes part of a file name, so ends holding dots, slashes or a byte outside
  // ASCII give none, and neither does a text too short to have three characters. Upper case is
  // kept as it stands.
  for (const char* unsafe : {"http://p/..", "http://p/a/", "jp", "http://p/\xe9gg"})
    EXPECT_EQ(news::PictureExtension(unsafe), std::nullopt) << unsafe;
}

TEST(NewsCutsTest, WebTextIsUtf8WhenItIsElseTheBytes) {
  // The result is in the one-byte Windows-1252 code: the two bytes of the accented e become E9 and
  // the three of the en dash become 96. A lone E9 is not valid UTF-8, so the second text stays as
  // it came.
  EXPECT_EQ(news::WebText("caf\xc3\xa9 \xe2\x80\x93"), "caf\xe9 \x96");
  EXPECT_EQ(news::WebText("caf\xe9"), "caf\xe9");
}

// The news window as the reader sees it, recorded; its time-out timer is a real timer.
class RecordingNewsWorld : public NewsWorld {
 public:
  std::vector<std::string> feeds, items, spoken, fetching;
  int feed = -1, item = -1;
  std::string pageText;
  // The picture as it was when speaking began is kept apart, because the default picture put back
  // after the speech clears the current one.
  QImage picture, pictureWhenSpoken;
  int defaultPictures = 0, newsImageShown = 0, stops = 0;
  // SetUp ties this timer to the reader's TimeOutTimer_Timer. It runs on the event loop, so it
  // ticks while a fetch waits; a test can shorten its interval to reach the time-out sooner.
  Timer timer{nullptr, "MorvekNews", "TimeOutTimer", 1000, false};
  std::function<void()> onSpeak;

  void addFeed(const std::string& name) override { feeds.push_back(name); }
  int selectedFeed() override { return feed; }
  void clearItems() override { items.clear(); }
  void addItem(const std::string& line) override { items.push_back(line); }
  int selectedItem() override { return item; }
  void showPageText(const std::string& text) override { pageText = text; }
  void showArticlePicture(const QImage& shown) override { picture = shown; }
  void showDefaultPicture() override {
    ++defaultPictures;
    picture = QImage();
  }
  void showNewsImage() override { ++newsImageShown; }
  void setTimeOutTimer(bool on) override { timer.setEnabled(on); }
  void showFetching(const std::string& what) override { fetching.push_back(what); }
  void stopVoices() override { ++stops; }
  // Takes the text from g.LastOutMessage, so the reader has to set that before it calls. The
  // speech is over as soon as this returns.
  void publishAndSpeak() override {
    spoken.push_back(g.LastOutMessage);
    pictureWhenSpoken = picture;
    if (onSpeak) onSpeak();
    g.NewsReading = false;  // as the end of the speech does
  }
};

class NewsReaderTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // newsTables is global and would otherwise carry the links and feed addresses of the test
    // before.
    newsTables = NewsTables{};
    world.timer.onTimer([this] { reader.TimeOutTimer_Timer(); });
    // The server is a member and listens from its construction, so its port is known here and
    // every feed address leads to it.
    setServices("NewsHost=" + server.host() + "\r\n");
  }

  // The channel and image titles take link slots 0 and 1 and are not listed. The two stories
  // follow in slots 2 and 3, so list line n belongs to slot n + 2.
  std::string feedText() const {
    return "<rss><channel><title>CNN.com - Top Stories</title><link>http://c/</link>"
           "<image><title>CNN.com - Top Stories</title></image>"
           "<item><title>Storm hits the coast</title><link>" +
           server.url("/article") +
           "</link><pubDate>Mon, 15 Dec 2008 10:20:30 GMT</pubDate></item>"
           "<item><title>Markets rally again</title><link>" +
           server.url("/other") +
           "</link><pubDate>Tue, 16 Dec 2008 08:00:00 GMT</pubDate></item></channel></rss>";
  }
  // Built so that the cut gives exactly the member story: the first ")" after the highlights
  // closes "(CNN)", the br turns into a space and the end of the first paragraph stops the cut
  // before "More text."
  std::string articleText(const std::string& picturePath) const {
    return "<html><body><div>CNN</div><div class=\"cnn_stryimg\"><img src=\"" +
           server.url(picturePath) +
           "\"></div><h2>Story highlights</h2><ul><li>Storm hits coast</li></ul>"
           "<p>ATLANTA, Georgia (CNN) -- A storm hit<br>the coast on Monday.</p>"
           "<p>More text.</p></body></html>";
  }
  // Picks feed `feed`, then list line `line`.
  void pick(int feed, int line) {
    // The feed has to be clicked first, as that fills the links from which the article click takes
    // its address. Both clicks return when their work is done, so a test can check results
    // straight after.
    world.feed = feed;
    reader.List2_Click();
    world.item = line;
    reader.List1_Click();
  }
  // Counts the dialogs whose text contains the name, not the times it occurs. A part of a
  // procedure's name matches as well.
  size_t reports(const char* procedure) const {
    size_t count = 0;
    for (const auto& shown : dialogs->shown())
      if (shown.text.find(procedure) != std::string::npos) ++count;
    return count;
  }

  // The server's lambda looks this up on each request, so a test can set or replace it after the
  // server has started. It must be set before the first fetch, as calling an empty std::function
  // throws. It is declared ahead of the server so that it outlives it.
  std::function<ServerReply(const std::string&)> handler;
  LoopbackServer server{[this](const std::string& request) { return handler(request); }};
  RecordingNewsWorld world;
  // Declared after the world it works on, so it is destroyed first.
  NewsReader reader{world};
  const std::string story = "  A storm hit the coast on Monday.";
};

TEST_F(NewsReaderTest, ListsTheFeedsAndTheItemsOfAFeed) {
  handler = [this](const std::string& request) {
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // request line begins.
    EXPECT_EQ(request.rfind("GET /rss/edition_world.rss ", 0), 0u) << request;
    return httpReply(feedText());
  };
  reader.PopulateFeeds();
  ASSERT_EQ(world.feeds.size(), 15u);
  EXPECT_EQ(world.feeds[2], "CNN - World");
  EXPECT_EQ(newsTables.FeedURLs[14], "http://" + server.host() + "/rss/edition_travel.rss");
  world.feed = 2;
  reader.List2_Click();
  EXPECT_EQ(world.items, (std::vector<std::string>{"15 Dec Storm hits the coast",
                                                   "16 Dec Markets rally again"}));
  // The second listed story is in slot 3, behind the channel, the image and the first story.
  EXPECT_EQ(newsTables.ItemLinks[3], server.url("/other"));
  EXPECT_EQ(reader.RefferingNetwork(), "CNN");
  EXPECT_EQ(world.newsImageShown, 1);
  EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(NewsReaderTest, ReadsAnArticleWithItsPicture) {
  handler = [this](const std::string& request) {
    if (request.find("/article") != std::string::npos) return httpReply(articleText("/pic.jpg"));
    if (request.find("/pic.jpg") != std::string::npos)
      return httpReply(pictureBytes(Qt::red), 200, "Content-Type: image/jpeg\r\n");
    return httpReply(feedText());
  };
  g.Talkative = true;
  pick(0, 0);
  EXPECT_EQ(world.spoken, std::vector<std::string>{story});
  EXPECT_EQ(g.LastOutMessage, story);
  EXPECT_EQ(g.Speaker, "User");
  EXPECT_TRUE(g.HoldInitiative);
  EXPECT_EQ(reader.CurrentRSSLink(), server.url("/article"));
  EXPECT_NE(world.pageText.find("Story highlights"), std::string::npos);
  ASSERT_FALSE(world.pictureWhenSpoken.isNull());
  EXPECT_EQ(world.pictureWhenSpoken.size(), QSize(60, 40));
  // The middle pixel of the 60 by 40 picture. JPEG doesn't keep colours exactly, so a strong red
  // is asked for and not the full 255.
  EXPECT_GT(qRed(world.pictureWhenSpoken.pixel(30, 20)), 200);
  EXPECT_EQ(filesIn("Data/News"), QStringList{"tempnewsimage.jpg"});
  EXPECT_FALSE(world.timer.Enabled());
  EXPECT_EQ(world.stops, 1);
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
  // The speech's end puts the default picture back.
  EXPECT_TRUE(world.picture.isNull());
}

TEST_F(NewsReaderTest, APictureInAnotherFormatIsSavedAsTheJpegTheReadShows) {
  handler = [](const std::string&) {
    return httpReply(pictureBytes(Qt::blue, QSize(20, 10), "PNG"));
  };
  reader.GetNewsImage(server.url("/picture.png"));
  // The PNG is kept under its own extension and a JPEG copy is written beside it.
  EXPECT_EQ(filesIn("Data/News"), (QStringList{"tempnewsimage.jpg", "tempnewsimage.png"}));
  EXPECT_EQ(QImage(root.path() + "/Data/News/tempnewsimage.jpg").size(), QSize(20, 10));
  // An address whose end would change the file's name writes nothing.
  reader.GetNewsImage(server.url("/a/.."));
  EXPECT_EQ(filesIn("Data/News").size(), 2);
}

TEST_F(NewsReaderTest, ASlowPageIsAnnouncedAfterFifteenTicksAndStillReadWhenItComes) {
  world.timer.setInterval(20);  // fifteen ticks in 300 ms; the page comes after 1.5 s
  handler = [this](const std::string& request) {
    // Just the article is held back; the feed comes at once, so the ticks that count are those of
    // the article's fetch.
    if (request.find("/article") != std::string::npos) {
      ServerReply reply = httpReply(articleText("/missing.jpg"));
      reply.delayMs = 1500;
      return reply;
    }
    if (request.find("/missing.jpg") != std::string::npos) return httpReply("", 404);
    return httpReply(feedText());
  };
  pick(0, 0);
  // The announcement comes first and doesn't end the fetch: the story is spoken after it, once the
  // page has arrived.
  EXPECT_EQ(world.spoken, (std::vector<std::string>{kNewsTimedOut, story}));
  EXPECT_FALSE(world.timer.Enabled());
  EXPECT_EQ(reader.TimeOutTicks(), 0);
  // The 404 page is no picture and there is none from before: the load is reported.
  EXPECT_EQ(reports("MorvekNews.ParseCNN"), 1u);
  EXPECT_TRUE(filesIn("Data/News").isEmpty());
}

TEST_F(NewsReaderTest, AClosedConnectionOrAnOversizedPageIsReportedAndNothingIsRead) {
  for (const bool oversized : {false, true}) {
    SCOPED_TRACE(oversized);
    dialogs->clear();
    // The recordings of the first turn have to go, or the counts of the second would include them.
    world.spoken.clear();
    handler = [&](const std::string& request) {
      if (request.find("/rss/") != std::string::npos) return httpReply(feedText());
      // Three MiB of plain text, sent with a true Content-Length, so its size is the one thing
      // wrong with it.
      if (oversized) return httpReply(std::string(3 * 1024 * 1024, 'x'));
      ServerReply reply;
      reply.closeAtOnce = true;
      return reply;
    };
    pick(0, 1);
    EXPECT_EQ(reader.CurrentRSSLink(), server.url("/other"));
    // The fetch, then the story cut of an empty page; Ignore goes on to an empty reply.
    EXPECT_EQ(reports("MorvekNews.ParseCNN"), 2u);
    EXPECT_EQ(world.spoken, std::vector<std::string>{""});
    EXPECT_TRUE(world.pictureWhenSpoken.isNull());
  }
}

TEST_F(NewsReaderTest, GarbageRepliesListNothingAndKeepTheEarlierPicture) {
  // The handler refers to this by reference, so changing it further down changes what the same
  // picture address returns.
  std::string pictureReply = pictureBytes(Qt::red);
  handler = [&](const std::string& request) {
    if (request.find("/article") != std::string::npos) return httpReply(articleText("/pic.jpg"));
    if (request.find("/pic.jpg") != std::string::npos) return httpReply(pictureReply);
    ServerReply garbage;
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would already end.
    garbage.bytes = std::string("\x00\xff\x13 no http at all\r\n\r\n", 22);
    return garbage;
  };
  // The feed: garbage gives no items and one message naming the feed.
  world.feed = 0;
  reader.List2_Click();
  EXPECT_TRUE(world.items.empty());
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find("\"CNN - Latest News\""), std::string::npos);
  dialogs->clear();

  // A whole picture, then garbage in its place: the file stays and is shown again.
  newsTables.ItemLinks[2] = server.url("/article");
  world.item = 0;
  reader.List1_Click();
  const std::string first = read("Data/News/tempnewsimage.jpg");
  // Starts with a true GIF signature but holds no image, so looking at the first bytes is not
  // enough to tell it from a picture. The file may be replaced only by data that decodes.
  pictureReply = "GIF89a not really a picture";
  reader.List1_Click();
  EXPECT_EQ(read("Data/News/tempnewsimage.jpg"), first);
  ASSERT_FALSE(world.pictureWhenSpoken.isNull());
  EXPECT_GT(qRed(world.pictureWhenSpoken.pixel(30, 20)), 200);
  EXPECT_EQ(reports("ParseCNN"), 0u);
}

TEST_F(NewsReaderTest, AnOversizedFeedListsNothing) {
  handler = [](const std::string&) {
    std::string feed = "<rss>";
    // Goes just past the limit with items that are well formed throughout, so the empty list comes
    // from the size and not from the content.
    while (feed.size() <= static_cast<size_t>(kNewsFeedBytes))
      feed += "<title>An item title</title><link>L</link>";
    return httpReply(feed);
  };
  world.feed = 0;
  reader.List2_Click();
  EXPECT_TRUE(world.items.empty());
  ASSERT_EQ(dialogs->shown().size(), 1u);
  // Compares the beginning alone; the reason after the colon is left open.
  EXPECT_EQ(dialogs->shown()[0].text.rfind(
                "The news feed \"CNN - Latest News\" could not be fetched: ", 0),
            0u)
      << dialogs->shown()[0].text;
}

// Every feed that gives no news says so once, in words that name the feed: no connection, no
// HTTP, a web page where the feed should be; while the fetch waits the window says what it
// fetches.
TEST_F(NewsReaderTest, AFeedThatGivesNoNewsSaysSoOnceNamingTheFeed) {
  // notAFeed marks the rows where an HTTP answer did arrive but held no feed. For these the exact
  // message is checked, for the others just that it names the feed.
  struct Case {
    const char* what;
    std::function<ServerReply()> reply;
    bool notAFeed;
  };
  const std::vector<Case> cases = {
      {"closed",
       [] {
         ServerReply r;
         r.closeAtOnce = true;
         return r;
       },
       false},
      {"no http",
       [] {
         ServerReply r;
         r.bytes = "nonsense\r\n\r\n";
         return r;
       },
       false},
      {"a web page",
       [] { return httpReply("<html><head><title>Not found</title></head></html>", 404); }, true},
      {"no feed at all", [] { return httpReply("just some text"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs->clear();
    world.fetching.clear();
    handler = [&](const std::string&) {
      ServerReply reply = c.reply();
      // The delay holds for the row that closes the connection too. It gives the look at 100 ms a
      // fetch that is still waiting.
      reply.delayMs = 200;
      return reply;
    };
    // What the window shows while the fetch waits.
    std::string shownMeanwhile;
    // Fires from inside List2_Click, while the fetch services events, so the local it writes to is
    // still there.
    QTimer::singleShot(100, [&] {
      if (!world.fetching.empty()) shownMeanwhile = world.fetching.back();
    });
    world.feed = 2;
    reader.List2_Click();
    EXPECT_TRUE(world.items.empty());
    EXPECT_EQ(shownMeanwhile, "the news feed \"CNN - World\"");
    // An empty text takes the notice away, and it has to come last even when the fetch failed.
    EXPECT_EQ(world.fetching.back(), "");
    ASSERT_EQ(dialogs->shown().size(), 1u);
    const std::string& text = dialogs->shown()[0].text;
    EXPECT_NE(text.find("\"CNN - World\""), std::string::npos) << text;
    EXPECT_EQ(text.find("not yet available"), std::string::npos) << text;
    if (c.notAFeed) EXPECT_EQ(text, NotANewsFeedText("CNN - World"));
  }
}

TEST_F(NewsReaderTest, WithoutANewsHostItSaysSoOnceAndFetchesNothing) {
  setServices("NewsHost=\r\n");
  handler = [](const std::string&) { return httpReply("unused"); };
  world.feed = 0;
  reader.List2_Click();
  // The second click shows that the missing host is reported once and not per click.
  reader.List2_Click();
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(world.items.empty());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("NewsHost="), std::string::npos);
  // The network's name comes from the chosen feed and needs no fetch.
  EXPECT_EQ(reader.RefferingNetwork(), "CNN");
}

TEST_F(NewsReaderTest, AnItemPastTheStoredLinksIsReported) {
  std::string feed = "<rss>";
  for (int i = 0; i < kNewsSlots + 3; ++i)
    feed += "<title>Item number " + std::to_string(i) + "</title><link>L" + std::to_string(i) +
            "</link>";
  handler = [&](const std::string&) { return httpReply(feed); };
  world.feed = 0;
  reader.List2_Click();
  // The feed has kNewsSlots + 3 titles, and the first two are taken for the channel and the image
  // and not listed. The list thus goes on past the last stored link.
  EXPECT_EQ(world.items.size(), static_cast<size_t>(kNewsSlots + 1));
  EXPECT_EQ(newsTables.ItemLinks[kNewsSlots - 1], "L999");
  // With the shift of two, this line asks for slot kNewsSlots, one past the last, which is
  // kNewsSlots - 1 and holds "L999".
  world.item = kNewsSlots - 2;  // item number 1000
  reader.List1_Click();
  // The link, then the fetch of no address and the cut of no page; Ignore goes on.
  EXPECT_EQ(reports("MorvekNews.ParseCNN"), 3u);
  EXPECT_EQ(reader.CurrentRSSLink(), "");
}

}  // namespace
