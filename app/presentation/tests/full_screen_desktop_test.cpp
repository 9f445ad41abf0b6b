// The full-screen mode and the news window on a real X server with a window manager, driven
// with xdotool: the mode covers the screen and its hidden box takes the typing, a held Down
// arrow steps through the scenes at the key's repeat rate and stops at the last, Esc leaves;
// the news window lists a feed's stories picked with the pointer and its 3D switch shows the
// talking head drawn by OpenGL.
#include <QDir>
#include <QFile>
#include <QTest>

#include "online/NewsReader.h"
#include "online/tests/loopback_server.h"
#include "online/windows/MorvekNews.h"
#include "platform/tests/keep_screenshot.h"
#include "platform/tests/x_input.h"
#include "presentation/windows/Full3D.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"
#include "started_program_fixture.h"
#include "threed/views/RenderPass.h"

namespace {

using FullScreenDesktopTest = StartedProgramFixture;

TEST_F(FullScreenDesktopTest, TheModeCoversTheScreenAndAHeldArrowStepsAtTheRepeatRate) {
  startAsAUser();
  const QString scenes = dataRoot() + "Scenes/";
  const QStringList shipped = QDir(scenes).entryList({"*.scn"});
  for (const char* copy : {"Zeta1.scn", "Zeta2.scn", "Zeta3.scn"})
    ASSERT_TRUE(QFile::copy(scenes + shipped.front(), scenes + copy));
  forms::unload(forms::get<SceneManager>());
  const int last = forms::get<SceneManager>().List1.count() - 1;
  g.DoNotShowFullscreenInfo = true;
  forms::get<MainMenus>().mnuFullscreen->trigger();
  Full3D& full = forms::get<Full3D>();
  ASSERT_TRUE(full.isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(full.isActiveWindow() && full.Text1.editor()->hasFocus(), 5000);
  EXPECT_EQ(full.frameGeometry(), QGuiApplication::primaryScreen()->geometry());

  ASSERT_TRUE(xinput::type(QStringLiteral("hello")));
  QTRY_COMPARE_WITH_TIMEOUT(full.Text1.Text(), std::string("hello"), 5000);
  keepScreenshot(full, "Full3DDesktop");

  // Held down: the server repeats the key, each repeat one scene, up to the last and no further.
  g.SceneListIndex = 0;
  int switches = 0;
  std::string scene = g.CurrentScene.text();
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (g.CurrentScene.text() != scene) {
      scene = g.CurrentScene.text();
      ++switches;
    }
  });
  watch.start(1);
  ASSERT_TRUE(xinput::xdotool({"keydown", "Down"}));
  QTRY_COMPARE_WITH_TIMEOUT(static_cast<int>(g.SceneListIndex), last, 10000);
  QTest::qWait(300);  // repeats past the last scene change nothing
  ASSERT_TRUE(xinput::xdotool({"keyup", "Down"}));
  EXPECT_EQ(g.SceneListIndex, last);
  EXPECT_EQ(switches, last);
  EXPECT_TRUE(full.isVisible());

  ASSERT_TRUE(xinput::key(QStringLiteral("Escape")));
  QTRY_VERIFY_WITH_TIMEOUT(!full.isVisible(), 5000);
  EXPECT_FALSE(g.FullscreenActive);
}

TEST_F(FullScreenDesktopTest, TheNewsWindowListsStoriesAndShowsTheHead) {
  LoopbackServer server([&](const std::string&) {
    return httpReply(
        "<rss><channel><title>CNN.com - World</title><image><title>CNN.com - World</title>"
        "</image><item><title>Storm hits the coast</title><link>http://127.0.0.1:1/a</link>"
        "<pubDate>Mon, 15 Dec 2008 10:20:30 GMT</pubDate></item></channel></rss>");
  });
  startAsAUser();
  ASSERT_FALSE(
      files::writeWhole(dataRoot() + "Data/Services.dat", "NewsHost=" + server.host() + "\r\n"));
  forms::get<MainMenus>().News1->trigger();
  MorvekNews& news = forms::get<MorvekNews>();
  QTRY_VERIFY_WITH_TIMEOUT(news.isActiveWindow(), 5000);
  ASSERT_TRUE(xinput::click(*news.List2.viewport(),
                            news.List2.visualItemRect(news.List2.item(2)).center()));
  QTRY_COMPARE_WITH_TIMEOUT(news.List1.count(), 1, 10000);
  EXPECT_EQ(news.List1.item(0)->text(), "15 Dec Storm hits the coast");

  ASSERT_TRUE(xinput::click(news.Image5));
  QTRY_VERIFY_WITH_TIMEOUT(g.Closing3DView, 5000);
  EXPECT_EQ(news.width(), 898);
  QTRY_VERIFY_WITH_TIMEOUT(!news.Picture5.frame().isNull(), 20 * threed::kRenderFrameMs * 10);
  const QImage frame = news.Picture5.frame();
  EXPECT_NE(frame.pixelColor(frame.width() / 2, frame.height() / 2), frame.pixelColor(4, 4));
  keepScreenshot(news, "MorvekNewsDesktop");
  ASSERT_TRUE(xinput::click(news.Image5));
  QTRY_COMPARE_WITH_TIMEOUT(news.width(), 489, 5000);
}

}  // namespace
