// The news window offscreen, driven as a user would: opened from the main menu with the feeds
// listed, a feed and a story picked with the mouse, the story read aloud with real speech
// (espeak-ng on SDL's dummy driver) while its picture shows, pause, stop and the browser
// button, and the 3D switch widening the window with the talking head drawn by Irrlicht's
// software renderer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "core/SystemHelpers.h"
#include "core/settings/DefaultDataRoot.h"
#include "loopback_server.h"
#include "online/windows/MorvekNews.h"
#include "online_fixture.h"
#include "platform/tests/keep_screenshot.h"
#include "presentation/MainSpeech.h"
#include "presentation/MouthShapes.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDSetup.h"
#include "threed/views/ThreeDState.h"

namespace {

const char* kStory =
    "ATLANTA, Georgia (CNN) -- A storm hit the coast on Monday. The wind tore roofs from "
    "houses and the sea rose over the road, while people waited in the town hall for the "
    "night to end.";

class NewsWindowTest : public OnlineFixture {
 protected:
  void SetUp() override {
    forms::unloadAllExcept("");
    OnlineFixture::SetUp();
    newsTables = NewsTables{};
    setServices("NewsHost=" + server.host() + "\r\n");
    g.Speaker = "Morvek";
    g.XSapiVers = 5;
    g.XSapi5Voice = 0;
    systemhelpers::setUrlOpener([this](const QUrl& url) {
      opened.push_back(url.toString().toStdString());
      return true;
    });
  }
  void TearDown() override {
    forms::unloadAllExcept("");
    systemhelpers::setUrlOpener({});
    threed::ResetThreeD();
    threed::setEngineMaker(nullptr);
  }

  ServerReply serve(const std::string& request) {
    if (request.find("/rss/") != std::string::npos) {
      ServerReply feed = httpReply(
          "<rss><channel><title>CNN.com - Top Stories</title><image><title>CNN.com - Top "
          "Stories</title></image><item><title>Storm hits the coast</title><link>" +
          server.url("/article") +
          "</link><pubDate>Mon, 15 Dec 2008 10:20:30 GMT</pubDate></item></channel></rss>");
      feed.delayMs = feedDelayMs;
      return feed;
    }
    if (request.find("/article") != std::string::npos)
      return httpReply("<html><body><div class=\"cnn_stryimg\"><img src=\"" +
                       server.url("/pic.jpg") + "\"></div><p>" + kStory +
                       "</p><p>End.</p></body></html>");
    return httpReply(pictureBytes(Qt::red, QSize(90, 60)));
  }

  MorvekNews& news() { return forms::get<MorvekNews>(); }
  static void clickRow(QListWidget& list, int row) {
    const QRect place = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
  }
  static bool samePicture(const QPixmap& a, const QPixmap& b) {
    return a.toImage().convertToFormat(QImage::Format_RGB32) ==
           b.toImage().convertToFormat(QImage::Format_RGB32);
  }
  // Runs `step` every 20 ms (while a click's reading holds the test) until it answers true.
  void whileReading(std::function<bool()> step) {
    auto* poll = new QTimer(&news());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
      if (step()) poll->deleteLater();
    });
    poll->start();
  }

  LoopbackServer server{[this](const std::string& request) { return serve(request); }};
  std::vector<std::string> opened;
  int feedDelayMs = 0;
};

TEST_F(NewsWindowTest, OpensFromTheMenuWithTheFeedsListed) {
  forms::get<MainMenus>().News1->trigger();
  MorvekNews& window = news();
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Morvek News");
  EXPECT_EQ(window.size(), QSize(489, 428));
  ASSERT_EQ(window.List2.count(), 15);
  EXPECT_EQ(window.List2.item(0)->text(), "CNN - Latest News");
  EXPECT_EQ(window.List2.item(14)->text(), "CNN - Travel");
  for (QWidget* control :
       std::initializer_list<QWidget*>{&window.List2, &window.List1, &window.Image4, &window.Image1,
                                       &window.Image2, &window.Image3, &window.Image5})
    EXPECT_TRUE(window.rect().contains(control->geometry())) << control->objectName().toStdString();
  // The 3D part lies right of the narrow window, the page text below it.
  for (QWidget* control :
       std::initializer_list<QWidget*>{&window.Picture5, &window.Image6, &window.Text1})
    EXPECT_FALSE(window.rect().intersects(control->geometry()));
  EXPECT_TRUE(samePicture(window.Image4.Picture(), window.Picture4));
  const QLabel& beside = forms::get<MainInterface>().NewsImage;
  EXPECT_EQ(beside.pixmap().size(), QSize(243, 171));
  EXPECT_FALSE(beside.isVisible());
  keepScreenshot(window, "MorvekNews");

  // A feed picked while its server is slow: the caption says what is fetched meanwhile.
  feedDelayMs = 300;
  QString captionMeanwhile;
  QTimer::singleShot(150, &window, [&] { captionMeanwhile = window.windowTitle(); });
  clickRow(window.List2, 2);
  EXPECT_EQ(captionMeanwhile, "Morvek News - fetching the news feed \"CNN - World\"...");
  EXPECT_EQ(window.windowTitle(), "Morvek News");
  EXPECT_EQ(window.List1.count(), 1);
}

TEST_F(NewsWindowTest, ReadsTheStoryAloudWithItsPictureAndPauseHoldsIt) {
  MainInterface& main = forms::get<MainInterface>();
  news().Show();
  clickRow(news().List2, 1);
  ASSERT_EQ(news().List1.count(), 1);
  EXPECT_EQ(news().List1.item(0)->text(), "15 Dec Storm hits the coast");
  EXPECT_TRUE(main.NewsImage.isVisibleTo(&main));

  bool pictureShown = false, pausedHeld = false, resumed = false;
  int step = 0;
  size_t heardAtPause = 0;
  std::vector<int> visemes;
  // The program's voice outlives the test: the listener goes with the test's scope.
  QObject listening;
  QObject::connect(&ProgramSpeech().Voice(), &platform::SpeechVoice::visemeReached, &listening,
                   [&](int viseme) { visemes.push_back(viseme); });
  whileReading([&] {
    if (step == 0 && visemes.size() > 3) {
      pictureShown = qRed(news().Image4.Picture().toImage().pixel(45, 30)) > 200 &&
                     qRed(main.NewsImage.pixmap().toImage().pixel(120, 85)) > 200;
      QTest::mouseClick(&news().Image1, Qt::LeftButton);  // pause
      heardAtPause = visemes.size();
      step = 1;
    } else if (step >= 1 && step < 25) {
      ++step;  // half a second paused
    } else if (step == 25) {
      pausedHeld = news().NewsPaused() && news().Image1.hasPicture() &&
                   ProgramSpeech().Voice().isSpeaking() && visemes.size() <= heardAtPause + 2 &&
                   ProgramSpeech().Mouths.MorvekMouth == kCharacterMouthRest;
      QTest::mouseClick(&news().Image1, Qt::LeftButton);  // resume
      resumed = !news().NewsPaused() && !news().Image1.hasPicture();
      return true;
    }
    return false;
  });
  clickRow(news().List1, 0);  // returns when the story has been read
  EXPECT_TRUE(pictureShown);
  EXPECT_TRUE(pausedHeld);
  EXPECT_TRUE(resumed);
  EXPECT_GT(visemes.size(), heardAtPause + 5);
  EXPECT_FALSE(ProgramSpeech().Voice().isSpeaking());
  const std::string story = g.LastOutMessage;
  EXPECT_EQ(story.rfind("  A storm hit the coast on Monday. The wind tore roofs", 0), 0u) << story;
  EXPECT_EQ(main.replyBox().Text(), story);
  EXPECT_FALSE(g.NewsReading);
  EXPECT_TRUE(samePicture(news().Image4.Picture(), news().Picture4));
  EXPECT_NE(news().Text1.Text().find("A storm hit the coast"), std::string::npos);
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
}

TEST_F(NewsWindowTest, StopAfterPauseDropsTheSpeechAndTheBrowserOpensTheArticle) {
  MainInterface& main = forms::get<MainInterface>();
  news().Show();
  QTest::mouseClick(&news().Image3, Qt::LeftButton);
  ASSERT_EQ(messages(), std::vector<std::string>{"You need to select a news article please."});
  EXPECT_TRUE(opened.empty());

  clickRow(news().List2, 0);
  bool stopped = false;
  whileReading([&] {
    if (!ProgramSpeech().Voice().isSpeaking()) return false;
    QTest::mouseClick(&news().Image1, Qt::LeftButton);  // pause
    QTest::mousePress(&news().Image2, Qt::LeftButton);
    const bool pressedLook = samePicture(news().Image2.Picture(), news().Picture2);
    QTest::mouseRelease(&news().Image2, Qt::LeftButton);  // stop
    stopped = pressedLook && !news().Image2.hasPicture() && !ProgramSpeech().Voice().isSpeaking();
    return true;
  });
  clickRow(news().List1, 0);
  EXPECT_TRUE(stopped);
  // The pause stays; the next click of the pause button resumes.
  EXPECT_TRUE(news().NewsPaused());
  EXPECT_TRUE(news().Image1.hasPicture());
  QTest::mouseClick(&news().Image1, Qt::LeftButton);
  EXPECT_FALSE(news().NewsPaused());
  EXPECT_FALSE(ProgramSpeech().Voice().paused());

  QTest::mouseClick(&news().Image3, Qt::LeftButton);
  EXPECT_EQ(opened, std::vector<std::string>{server.url("/article")});
  // Closing hides the picture beside the character; showing again lists the feeds afresh.
  news().close();
  EXPECT_FALSE(main.NewsImage.isVisibleTo(&main));
  forms::get<MainMenus>().News1->trigger();
  EXPECT_EQ(news().List2.count(), 15);
  EXPECT_EQ(news().List1.count(), 0);
}

TEST_F(NewsWindowTest, TheThreeDSwitchWidensTheWindowAndShowsTheTalkingHead) {
  const QString shipped = shippedDataFolder() + "/3DMedia";
  ASSERT_TRUE(QDir(shipped).exists()) << shipped.toStdString();
  QDir(root.path()).mkpath("3DMedia/Data/Profiles");
  for (const char* part : {"TSets", "Textures"})
    ASSERT_TRUE(QFile::link(shipped + "/" + part, root.filePath(QString("3DMedia/") + part)));
  for (const QString& file : QDir(shipped + "/Data").entryList(QDir::Files))
    ASSERT_TRUE(QFile::link(shipped + "/Data/" + file, root.filePath("3DMedia/Data/" + file)));
  const QString profile = root.filePath("3DMedia/Data/Profiles/LastRun.3p1");
  ASSERT_TRUE(QFile::copy(shipped + "/Data/Profiles/LastRun.3p1", profile));
  threed::setEngineMaker([] { return threed::CreateEngine3D(threed::Renderer::Software); });

  MorvekNews& window = news();
  window.Show();
  // Before the opening line the switch does nothing.
  QTest::mouseClick(&window.Image5, Qt::LeftButton);
  EXPECT_EQ(window.width(), 489);
  EXPECT_FALSE(g.Closing3DView);

  g.OpeningLineDone = true;
  // The window stands at the screen's right edge, where it opens beside a wide main window.
  const QRect area = freeScreenArea();
  window.move(area.right() + 1 - window.frameGeometry().width(), area.top() + 20);
  QTest::mousePress(&window.Image5, Qt::LeftButton);
  EXPECT_TRUE(samePicture(window.Image5.Picture(), window.Picture6));  // "Loading"
  QTest::mouseRelease(&window.Image5, Qt::LeftButton);
  EXPECT_FALSE(window.Image5.hasPicture());
  EXPECT_TRUE(g.Closing3DView);
  EXPECT_EQ(g.Scene3DMode, "news");
  EXPECT_EQ(window.width(), 898);  // 13590 twips outside
  // Widened, it stays on the screen: moved left as far as it must (to the screen's left edge
  // where the screen is narrower than the window).
  const QRect wide = window.frameGeometry();
  EXPECT_GE(wide.left(), area.left());
  EXPECT_TRUE(wide.right() <= area.right() || wide.left() == area.left())
      << wide.left() << " to " << wide.right() << " on " << area.left() << " to " << area.right();
  EXPECT_TRUE(window.rect().contains(window.Picture5.geometry()));
  EXPECT_TRUE(window.rect().contains(window.Image6.geometry()));
  ASSERT_TRUE(threed::threeD().Head3DLoaded) << threed::threeD().Failure;
  QTRY_VERIFY_WITH_TIMEOUT(window.Picture5.frame().size() == window.Picture5.size(),
                           50 * threed::kRenderFrameMs);
  // The head stands in the middle of the view, over the beach.
  const QImage frame = window.Picture5.frame();
  const QColor middle = frame.pixelColor(frame.width() / 2, frame.height() / 2);
  const QColor corner = frame.pixelColor(4, 4);
  EXPECT_NE(middle, corner);
  keepScreenshot(window, "MorvekNews3D");

  QFile::remove(profile);
  QTest::mouseClick(&window.Image5, Qt::LeftButton);
  EXPECT_FALSE(g.Closing3DView);
  EXPECT_FALSE(g.Engine3DStarted);
  EXPECT_EQ(window.width(), 489);
  EXPECT_TRUE(QFile::exists(profile));  // the head's look stored
}

}  // namespace
