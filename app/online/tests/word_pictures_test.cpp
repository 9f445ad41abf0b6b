// Pictures for words without a window: the list text (clean-up, records, words), the phrase
// search, the three steps of a turn over a recording picture window, the stock search hook,
// the picture window's sizes and links, and the wrap-up's picture step.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "core/turn/TurnDriver.h"
#include "online/PictureWindow.h"
#include "online/WordPictures.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "turn_fixture.h"

using namespace wordpictures;
using picturewindow::StockLink;

namespace {

// The picture window's calls, in order, as "name:value;".
class RecordingPictureWindow : public picturewindow::PictureWindowView {
 public:
  void setCaption(const std::string& caption) override {
    calls += "caption:" + caption + ";";
    this->caption = caption;
  }
  void setStockControlsVisible(bool visible) override {
    calls += std::string("stock:") + (visible ? "shown;" : "hidden;");
  }
  void showWindow() override { calls += "show;"; }
  void setPictureVisible(bool visible) override {
    calls += std::string("picture:") + (visible ? "shown;" : "hidden;");
  }
  QSize loadPicture(const QString& path) override {
    calls += "load:" + QFileInfo(path).fileName().toStdString() + ";";
    loaded.push_back(path);
    return natural;
  }
  void setPictureSize(int width, int height) override {
    calls += "size:" + std::to_string(width) + "x" + std::to_string(height) + ";";
  }
  void setWindowSize(int width, int height) override {
    calls += "window:" + std::to_string(width) + "x" + std::to_string(height) + ";";
  }
  int sloganHeight() const override { return 300; }
  void setSloganTop(int top) override { calls += "slogan:" + std::to_string(top) + ";"; }
  void focusReplyInput() override { calls += "focus;"; }

  std::string calls;
  std::string caption;
  std::vector<QString> loaded;
  QSize natural{21168, 10584};  // twice as wide as high
};

class WordPicturesTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("WordImages");
    picturewindow::setView(&window);
    picturewindow::setPause([this](int ms) { opened.push_back("pause " + std::to_string(ms)); });
    systemhelpers::setUrlOpener([this](const QUrl& url) {
      opened.push_back(url.toString().toStdString());
      return true;
    });
  }
  void TearDown() override {
    picturewindow::setView(nullptr);
    picturewindow::setPause({});
    systemhelpers::setUrlOpener({});
    SetStockSearch({});
    TurnFixture::TearDown();
  }
  void picture(const QString& name) {
    QFile file(root.path() + "/WordImages/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  std::string listFile() { return files::readWhole(listFilePath()).value_or("(missing)"); }

  QTemporaryDir root;
  RecordingPictureWindow window;
  std::vector<std::string> opened;
};

}  // namespace

TEST(WordPictureList, CleanUpRemovesOnlyTheRecordsOfMissingPictures) {
  const auto exists = [](const std::string& name) { return name == "a.jpg" || name == "ba.jpg"; };
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"\r\na.jpg= cat\r\ngone.jpg= dog\r\n=&@", "\r\na.jpg= cat\r\n=&@"},
      // Every copy goes, whatever its letter case.
      {"\r\ngone.jpg= dog\r\nGONE.JPG= DOG\r\na.jpg= cat", "\r\na.jpg= cat"},
      // A name that is the tail of another is a picture of its own.
      {"\r\nba.jpg= x\r\nzba.jpg= y\r\n", "\r\nba.jpg= x\r\n"},
      {"\r\nlast.jpg= end", ""},
      {"\r\nno pictures here\r\n", "\r\nno pictures here\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(RemoveMissingRecords(c.text, exists), c.expected) << c.text;
  EXPECT_EQ(WithLeadingBreak("a.jpg= cat"), "\r\na.jpg= cat");
  EXPECT_EQ(WithLeadingBreak("\r\na.jpg= cat"), "\r\na.jpg= cat");
}

TEST(WordPictureList, StoringARecordReplacesItsLineOrAppendsItBeforeTheEndLine) {
  struct Case {
    std::string text, name, words, expected;
  } cases[] = {
      {"\r\n", "a.jpg", "cat", "\r\na.jpg= cat\r\n=&@"},
      {"\r\na.jpg= cat\r\n=&@", "b.jpg", "dog", "\r\na.jpg= cat\r\nb.jpg= dog\r\n=&@"},
      // In place; the old line break stays behind the new one and is joined.
      {"\r\na.jpg= cat\r\nb.jpg= dog\r\n=&@", "A.JPG", "kitten",
       "\r\nA.JPG= kitten\r\nb.jpg= dog\r\n=&@"},
      // Only the line that begins with the name and "=".
      {"\r\nba.jpg= x\r\n=&@", "a.jpg", "y", "\r\nba.jpg= x\r\na.jpg= y\r\n=&@"},
      {"\r\nba.jpg= x\r\na.jpg= y\r\n=&@", "a.jpg", "z", "\r\nba.jpg= x\r\na.jpg= z\r\n=&@"},
      {"\r\n", "a.jpg", "", "\r\na.jpg= \r\n=&@"},
      // No chosen picture: only the tidying.
      {"\r\n\r\na.jpg=   big    gap\r\n\r\n", "", "ignored", "\r\na.jpg= big gap\r\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StoreRecord(c.text, c.name, c.words), c.expected) << c.name << " in " << c.text;
}

TEST(WordPictureList, TheWordsOfARecordKeepTheirLeadingBlank) {
  const std::string text = "\r\nba.jpg= tail\r\na.jpg= own words\r\nc.jpg=\r\n=&@";
  EXPECT_EQ(RecordWords(text, "a.jpg"), " own words");
  EXPECT_EQ(RecordWords(text, "BA.jpg"), " tail");
  EXPECT_EQ(RecordWords(text, "c.jpg"), "");
  EXPECT_EQ(RecordWords(text, "d.jpg"), std::nullopt);
  EXPECT_EQ(RecordWords(text, ""), std::nullopt);
}

TEST(WordPictureSearch, PhrasesCollectTheirPicturesAsThePartsOfTheListSay) {
  const std::string list =
      "\r\ncat.jpg= cat kitten\r\nhouse.jpg= big house\r\ncatalog.jpg= catalogue\r\n"
      "dog.jpg= red dog runs\r\nold house.jpg= home\r\n=&@";
  using Names = std::vector<std::string>;
  struct Case {
    std::string message;
    int words;
    bool passed;
    Names candidates;
  } cases[] = {
      {"A kitten.", 1, true, {"cat.jpg"}},
      // Substrings: "cat" after a blank passes, and every record holding it is collected.
      {"cat", 1, true, {"cat.jpg", "catalog.jpg"}},
      {"kitten kitten", 1, true, {"cat.jpg", "cat.jpg"}},
      {"a big house", 2, true, {"house.jpg"}},
      {"the red dog runs", 3, true, {"dog.jpg"}},
      {"the red dog", 3, false, {}},
      // Only in a file name: the phrase passes, nothing is collected.
      {"house.jpg", 1, true, {}},
      // "." and the empty word are never searched.
      {"house .", 2, false, {}},
      {"nothing here", 1, false, {}},
  };
  for (const Case& c : cases) {
    const PhraseSearch found = FindPhrasePictures(list, c.message, c.words);
    EXPECT_EQ(found.passed, c.passed) << c.message;
    EXPECT_EQ(found.candidates, c.candidates) << c.message;
  }
  // A last record with no "=" after it is never found; the end line makes it found.
  EXPECT_TRUE(FindPhrasePictures("\r\nz.jpg= zebra\r\n", "zebra", 1).candidates.empty());
  EXPECT_EQ(FindPhrasePictures("\r\nz.jpg= zebra\r\n=&@", "zebra", 1).candidates, Names{"z.jpg"});
}

TEST(WordPictureSearch, PhrasesStartAtTheEightiethWordAtTheLatest) {
  const std::string list = "\r\nz.jpg= zebra\r\n=&@";
  std::string late;
  for (int i = 0; i < 78; ++i) late += "w ";
  EXPECT_TRUE(FindPhrasePictures(list, late + "zebra", 1).passed);
  EXPECT_FALSE(FindPhrasePictures(list, late + "w zebra", 1).passed);
}

TEST_F(WordPicturesTest, WithBothSwitchesOffTheStepsOnlyHideTheStockControls) {
  g.WordImagesCfg = "\r\ncat.jpg= cat\r\n=&@";
  picture("cat.jpg");
  ShowReplyPicture("cat");
  EXPECT_EQ(window.calls, "stock:hidden;stock:hidden;stock:hidden;");
}

TEST_F(WordPicturesTest, ASingleCandidateIsShownUnderTheCaptionImageShow) {
  g.WordImagesOn = true;
  g.WordImagesCfg = "\r\ncat.jpg= cat kitten\r\n=&@";
  picture("cat.jpg");
  EXPECT_FALSE(WordImageShow3("a kitten"));
  EXPECT_FALSE(WordImageShow2("a kitten"));
  window.calls.clear();
  WordImageShow("a kitten");
  EXPECT_EQ(window.calls,
            "stock:hidden;caption:ImageShow;show;picture:hidden;load:cat.jpg;size:11000x5500;"
            "window:11000x5925;picture:shown;focus;");
  EXPECT_EQ(window.caption, "ImageShow");
}

TEST_F(WordPicturesTest, APictureDrawnFromSeveralEmptiesTheCaptionAndAPhraseStopsTheSteps) {
  g.WordImagesOn = true;
  g.WordImagesCfg = "\r\na.jpg= red dog\r\nb.jpg= red dog\r\nc.jpg= dog\r\n=&@";
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) picture(name);
  ShowReplyPicture("a red dog");
  ASSERT_EQ(window.loaded.size(), 1u);
  const QString shown = QFileInfo(window.loaded[0]).fileName();
  EXPECT_TRUE(shown == "a.jpg" || shown == "b.jpg") << shown.toStdString();
  EXPECT_EQ(window.caption, "");
  // The two-word step found the phrase: no single-word step ran.
  EXPECT_EQ(window.calls.find("stock:hidden;", window.calls.find("load:")), std::string::npos);
}

TEST_F(WordPicturesTest, ANameThatLeavesThePictureFolderIsNeverLoaded) {
  g.WordImagesOn = true;
  g.WordImagesCfg = "\r\nx= y ../../secret.jpg= cat\r\nsub\\pic.jpg= cat\r\n/etc/x.jpg= cat\r\n=&@";
  WordImageShow("cat");
  EXPECT_TRUE(window.loaded.empty()) << window.calls;
}

TEST_F(WordPicturesTest, TheStockSearchTakesTheSingleWordStep) {
  g.FotoliaOn = true;
  g.WordImagesCfg = "\r\ncat.jpg= cat\r\n=&@";
  // Not set yet: the search finds nothing, the picture stays and the focus moves.
  WordImageShow("cat");
  EXPECT_EQ(window.calls, "stock:shown;caption:FotoliaShow;picture:shown;focus;");

  std::vector<std::string> asked;
  QDir(root.path()).mkpath("Data/Fotolia");
  SetStockSearch([&](const QString& message) {
    asked.push_back(message.toStdString());
    return QStringLiteral("1_F_42_tall.jpg");
  });
  window.calls.clear();
  window.natural = {10584, 21168};
  ShowReplyPicture("a tall cat");
  EXPECT_EQ(asked, std::vector<std::string>{"a tall cat"});
  EXPECT_EQ(window.calls,
            "stock:shown;caption:FotoliaShow;show;picture:hidden;load:1_F_42_tall.jpg;"
            "size:2750x5500;"
            "slogan:5155;window:5655x5925;picture:shown;picture:shown;focus;");

  // A name from the server that leaves its folder shows nothing.
  SetStockSearch([](const QString&) { return QStringLiteral("../WordImages/cat.jpg"); });
  window.loaded.clear();
  WordImageShow("cat");
  EXPECT_TRUE(window.loaded.empty());
}

TEST_F(WordPicturesTest, BothSwitchesOnAPhraseStillLeadsToAWordPicture) {
  g.FotoliaOn = g.WordImagesOn = true;
  g.WordImagesCfg = "\r\nhouse.jpg= big house\r\n=&@";
  picture("house.jpg");
  int searches = 0;
  SetStockSearch([&](const QString&) {
    ++searches;
    return QString();
  });
  ShowReplyPicture("a big house");
  EXPECT_EQ(searches, 0);
  EXPECT_EQ(window.calls.find("stock:"), std::string::npos);
  ASSERT_EQ(window.loaded.size(), 1u);
  ShowReplyPicture("something else");
  EXPECT_EQ(searches, 1);
}

TEST_F(WordPicturesTest, LoadingCleansAndRewritesTheListFile) {
  picture("keep.jpg");
  ASSERT_FALSE(files::writeWhole(listFilePath(), "keep.jpg= a b\r\ngone.jpg= c\r\n=&@\r\n"));
  g.WordImagesCfg = "old";
  ReadListFile();
  TidyListFile();
  EXPECT_EQ(g.WordImagesCfg, "\r\nkeep.jpg= a b\r\n=&@\r\n");
  EXPECT_EQ(listFile(), "\r\nkeep.jpg= a b\r\n=&@\r\n\r\n");
  g.SelectedWordImage = "keep.jpg";
  SaveRecord("new  words");
  EXPECT_EQ(listFile(), "\r\nkeep.jpg= new words\r\n=&@\r\n\r\n");
  // A missing file leaves the text as it was.
  QFile::remove(listFilePath());
  ReadListFile();
  EXPECT_EQ(g.WordImagesCfg, "\r\nkeep.jpg= new words\r\n=&@\r\n");
}

TEST(PictureWindowLayout, PicturesAreShown5500TwipsHigh) {
  using picturewindow::LayoutFor;
  struct Case {
    QSize natural;
    bool stock;
    int width, windowWidth;
  } cases[] = {
      {{21166, 10583}, false, 11000, 11000},  // twice as wide as high
      {{10583, 21166}, false, 2750, 2750},    // twice as high as wide
      {{10583, 21166}, true, 2750, 5655},     // a stock picture's window is never narrower
      {{2000, 2000}, false, 5500, 5500},      // small pictures are enlarged
  };
  for (const Case& c : cases) {
    const auto layout = LayoutFor(c.natural, c.stock);
    EXPECT_EQ(layout.pictureHeight, 5500);
    EXPECT_NEAR(layout.pictureWidth, c.width, 1);
    EXPECT_NEAR(layout.windowWidth, c.windowWidth, 1);
    EXPECT_EQ(layout.windowHeight, 5925);
  }
  // 400 x 300 pixels at 96 dots per inch; the editor shows it half size, at most 3825 high.
  EXPECT_EQ(picturewindow::NaturalSize({400, 300}, 3780, 3780), QSize(10583, 7938));
  EXPECT_EQ(picturewindow::EditorPictureSize({10583, 7938}), QSize(5099, 3825));
  EXPECT_EQ(picturewindow::EditorPictureSize({4000, 2000}), QSize(2000, 1000));
}

TEST_F(WordPicturesTest, StockLinksOpenThePartnerPageOnceThenTheirPages) {
  g.StockWebHost = "stock.example";
  g.StockPartner = "77";
  picturewindow::StockLinkClicked(StockLink::AddToCart);
  EXPECT_TRUE(opened.empty());  // the search is off

  g.FotoliaOn = true;
  picturewindow::StockLinkClicked(StockLink::AddToCart);
  EXPECT_EQ(opened, (std::vector<std::string>{"http://stock.example/partner/77", "pause 1000",
                                              "http://stock.example/AddToShoppingcart//"}));
  EXPECT_TRUE(g.FotoliaFirst);
  opened.clear();
  g.FotoliaID = "42";
  picturewindow::StockLinkClicked(StockLink::PicturePage);
  picturewindow::StockLinkClicked(StockLink::AddToCart);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://stock.example/id/42",
                                              "http://stock.example/AddToShoppingcart/42/"}));
  // An id from a page stays one part of the path.
  EXPECT_EQ(picturewindow::StockLinkAddress(StockLink::PicturePage, "h", "1/../x?y#z"),
            "https://h/id/1%2F..%2Fx%3Fy%23z");
}

TEST_F(WordPicturesTest, WithoutAWebHostTheLinksSaySoOnceAndOpenNothing) {
  g.FotoliaOn = true;
  picturewindow::StockLinkClicked(StockLink::AddToCart);
  picturewindow::StockLinkClicked(StockLink::PicturePage);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(g.FotoliaFirst);
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_NE(dialogs_->shown()[0].text.find("StockWebHost="), std::string::npos);
}

// The turn's picture step, which the windows run once the reply is shown, before it is spoken.
TEST_F(WordPicturesTest, TheTurnsPictureStepShowsThePictureOfTheReply) {
  InstallWordPictures();
  g.WordImagesOn = true;
  g.WordImagesCfg = "\r\ncat.jpg= cat\r\n=&@";
  picture("cat.jpg");
  window.calls.clear();
  ASSERT_TRUE(ProgramTurnHooks().ShowReplyPicture);
  ProgramTurnHooks().ShowReplyPicture("a cat");
  ProgramTurnHooks().ShowReplyPicture = nullptr;
  EXPECT_NE(window.calls.find("load:cat.jpg;"), std::string::npos) << window.calls;
}
