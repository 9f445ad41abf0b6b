// The main window offscreen: the exit through its exit button, the idle tick on its timers,
// dragging the news picture into the scene file, and how the window looks.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "core/Globals.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/ChatWindowDocking.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/ShellHooks.h"

namespace {

// Drives the main window and the chat window offscreen by calling their handlers, firing their
// timers and sending mouse events, then checks the widgets, the shared globals and the files
// written. Each test starts from fresh globals and its own temporary data root with empty Data and
// Scenes folders, and scripted dialogs are installed before any window is fetched. The windows
// come from the forms registry and the random source is program-wide, so tests set the state they
// depend on and put back the hooks, timers and visibility they change.
struct MainWindowTest : ::testing::Test {
  QTemporaryDir root;
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Data");
    QDir(root.path()).mkpath("Scenes");
    ScriptedDialogs::install();
  }
  std::string read(const QString& relative) {
    return files::readWhole(root.path() + "/" + relative).value_or("<none>");
  }
};

}  // namespace

TEST_F(MainWindowTest, ExitButtonSpeaksGoodbyeSavesAndEndsAtTickNine) {
  MainInterface& window = forms::get<MainInterface>();
  ChatWindow& chat = forms::get<ChatWindow>();
  int ended = 0, spoken = 0;
  MainInterface::setProgramEnd([&] { ++ended; });
  // Kept so the real hook can be put back at the end. The checks in this test are all EXPECT, so a
  // failed one still reaches the lines that restore the hooks.
  const auto publishAndSpeak = shellhooks::PublishAndSpeak;
  shellhooks::PublishAndSpeak = [&] { ++spoken; };
  g.UsersName = "Ann";
  g.Talkative = true;
  window.Timer3.setEnabled(true);
  window.Text2.setText("half a line");
  // A fixed state makes the random choices on the way out the same on every run.
  programRandom().setState(327680);

  window.Image1_Click();
  EXPECT_TRUE(g.AppClosing);
  EXPECT_TRUE(g.HoldInitiative);
  EXPECT_FALSE(window.Timer3.Enabled());
  EXPECT_TRUE(window.Timer9.Enabled());
  EXPECT_EQ(spoken, 1);
  EXPECT_EQ(g.Speaker, "User");
  EXPECT_NE(window.Text1.Text().find("Ann. "), std::string::npos);
  EXPECT_EQ(chat.Text1.Text(), window.Text1.Text());

  // The timer is fired by hand, so no real time passes. Ticks one to six only reach the saving
  // message, tick seven writes the settings, tick eight says goodbye and tick nine ends the
  // program.
  for (int tick = 1; tick <= 6; ++tick) window.Timer9.fire();
  EXPECT_EQ(window.Text2.Text(), "Saving Memory...");
  EXPECT_EQ(chat.Text2.Text(), "Saving Memory...");
  EXPECT_EQ(read("Data/Settings.dat"), "<none>");
  window.Timer9.fire();
  EXPECT_NE(read("Data/Settings.dat").find("UsersName=Ann"), std::string::npos);
  window.Timer9.fire();
  EXPECT_EQ(window.Text2.Text(), "Goodbye...");
  EXPECT_EQ(ended, 0);
  window.Timer9.fire();  // unloads every window, which ends the program once
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(forms::isLoaded<MainInterface>());
  EXPECT_FALSE(forms::isLoaded<ChatWindow>());
  shellhooks::PublishAndSpeak = publishAndSpeak;
  MainInterface::setProgramEnd([] {});  // the counter above goes out of scope
}

TEST_F(MainWindowTest, IdleTickStartsABlinkOnlyWhileTheBlinkPictureIsShown) {
  MainInterface& window = forms::get<MainInterface>();
  EXPECT_TRUE(window.Timer1.Enabled());
  EXPECT_EQ(window.Timer1.Interval(), 100);
  // Find a seed whose first draw is above 0.975.
  uint32_t state = 1;
  // Each probe is a separate generator, so the search leaves the program's own one untouched. It
  // has no upper bound and stops at the first seed that fits.
  for (;; ++state) {
    RandomSource probe;
    probe.setState(state);
    if (probe.next() > 0.976f) break;
  }
  programRandom().setState(state);
  window.Timer1_Timer();
  EXPECT_FALSE(window.Timer2.Enabled());  // hidden: nothing drawn, nothing started
  window.MorvekBlink.show();
  // Seeded again so that this tick, too, starts from the high draw, whatever the first tick used
  // up.
  programRandom().setState(state);
  window.Timer1_Timer();
  EXPECT_TRUE(window.Timer2.Enabled());
  window.Timer2.setEnabled(false);
  window.MorvekBlink.hide();
}

TEST_F(MainWindowTest, DraggingTheNewsPictureWritesItsPlaceIntoTheScene) {
  MainInterface& window = forms::get<MainInterface>();
  window.show();
  g.CurrentScene = "Park";
  // The result tests true on failure, hence ASSERT_FALSE.
  ASSERT_FALSE(files::writeWhole(root.path() + "/Scenes/Park.scn", "MP=pic.bmp;\r\nNewsX=5;\r\n"));
  window.NewsImage.setGeometry(100, 50, 80, 60);
  window.NewsImage.show();
  QTest::mousePress(&window.NewsImage, Qt::LeftButton, {}, QPoint(10, 10));
  // Built by hand because QTest::mouseMove cannot say which button is held. Positions are local to
  // the picture: pressed at 10,10 and moved to 40,30 is a shift of 30,20, so 100,50 becomes
  // 130,70.
  QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), QPointF(40, 30), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(&window.NewsImage, &move);
  EXPECT_EQ(window.NewsImage.pos(), QPoint(130, 70));
  QTest::mouseRelease(&window.NewsImage, Qt::LeftButton, {}, QPoint(10, 10));
  // The old NewsX=5 is dropped and both entries are appended after the lines that stay.
  EXPECT_EQ(read("Scenes/Park.scn"), "MP=pic.bmp;\r\nNewsX=130;\r\nNewsY=70;\r\n");
  EXPECT_EQ(g.NewsX, 130);
  // A right-button drag moves nothing and saves nothing.
  QTest::mousePress(&window.NewsImage, Qt::RightButton, {}, QPoint(10, 10));
  QMouseEvent right(QEvent::MouseMove, QPointF(60, 60), QPointF(60, 60), Qt::NoButton,
                    Qt::RightButton, {});
  QApplication::sendEvent(&window.NewsImage, &right);
  // Had the drag counted, the shift of 50,50 would have put the picture at 180,120.
  EXPECT_EQ(window.NewsImage.pos(), QPoint(130, 70));
  // Releasing again rewrites the same text: the file does not grow.
  QTest::mouseRelease(&window.NewsImage, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(read("Scenes/Park.scn"), "MP=pic.bmp;\r\nNewsX=130;\r\nNewsY=70;\r\n");
  // The result of the save is not checked, so an unwritable folder does not fail the test.
  window.grab().save("/tmp/shell13-main-window.png");
  window.hide();
}

TEST_F(MainWindowTest, DraggingTheChatPanelCarriesTheConsoleWithIt) {
  MainInterface& window = forms::get<MainInterface>();
  window.show();
  window.Picture2.show();
  std::vector<QPoint> before;
  // Compared by index further down, so chatPanelControls must give the same controls in the same
  // order on both calls.
  for (QWidget* control : window.chatPanelControls()) before.push_back(control->pos());
  const QPoint panel = window.Picture2.pos();
  QTest::mousePress(&window.Picture2, Qt::LeftButton, {}, QPoint(10, 10));
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 4), QPointF(30, 4), Qt::NoButton, Qt::LeftButton,
                   {});
  QApplication::sendEvent(&window.Picture2, &move);
  QTest::mouseRelease(&window.Picture2, Qt::LeftButton, {}, QPoint(30, 4));
  // From 10,10 to 30,4 is a shift of 20,-6. The release must not add a second one.
  EXPECT_EQ(window.Picture2.pos(), panel + QPoint(20, -6));
  const std::vector<QWidget*> carried = window.chatPanelControls();
  for (size_t i = 0; i < carried.size(); ++i)
    EXPECT_EQ(carried[i]->pos(), before[i] + QPoint(20, -6)) << i;
  // The input box stays in front of the panel that carries it.
  QWidget* hit = window.childAt(window.Text2.geometry().center());
  // childAt returns the innermost widget, which may be an editor inside Text2 rather than Text2
  // itself.
  EXPECT_TRUE(hit == &window.Text2 || window.Text2.isAncestorOf(hit));
  window.hide();
}

TEST_F(MainWindowTest, DetachingAndDockingTheChatMovesItsTexts) {
  MainInterface& main = forms::get<MainInterface>();
  ChatWindow& chat = forms::get<ChatWindow>();
  main.Text1.setText("Hello Ann.");
  main.Text2.setText("half typed");
  mnuChatWindow_Click();
  EXPECT_TRUE(chat.Visible());
  // isVisibleTo asks whether the control would show if the main window did, so the check holds
  // even though this test never shows that window.
  EXPECT_FALSE(main.Text2.isVisibleTo(&main));
  EXPECT_FALSE(main.Picture2.isVisibleTo(&main));
  EXPECT_EQ(chat.Text1.Text(), "Hello Ann.");
  EXPECT_EQ(chat.Text2.Text(), "half typed");
  // The typed line is moved, not copied, so it never stands in both input boxes.
  EXPECT_EQ(main.Text2.Text(), "");
  chat.grab().save("/tmp/shell13-chat-window.png");
  // Again while detached: docked and detached at once, with the console's fonts.
  main.Text1.setFontSize(14);
  // The font size was changed after the first detach, so 14 can reach the chat window only if this
  // click carries the fonts over again.
  mnuChatWindow_Click();
  EXPECT_TRUE(chat.Visible());
  EXPECT_EQ(chat.Text2.Text(), "half typed");
  EXPECT_EQ(chat.Text1.FontSize(), 14);
  // The exit button docks: the half-typed line goes back to the console.
  chat.Image2_Click();
  EXPECT_FALSE(chat.Visible());
  EXPECT_TRUE(main.Text2.isVisibleTo(&main));
  EXPECT_EQ(main.Text2.Text(), "half typed");
  EXPECT_EQ(chat.Text2.Text(), "");
}
