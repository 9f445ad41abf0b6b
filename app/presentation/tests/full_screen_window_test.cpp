// The full-screen mode as a user meets it, offscreen: the program started on a fresh default
// data root with the real engine and real speech, "Go Fullscreen" from the main menu with its
// hint, the scene painted over the whole screen, a chat turn typed into the mode, the frame
// loop driven tick by tick (its timer fired by hand) for the text drag, F2, F3, the arrows held
// down and Esc, and the second entry without the hint.
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include "core/Views.h"
#include "core/turn/TurnDriver.h"
#include "platform/tests/keep_screenshot.h"
#include "presentation/windows/Full3D.h"
#include "presentation/windows/FullScreenInfo.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"
#include "started_program_fixture.h"

namespace {

class FullScreenWindowTest : public StartedProgramFixture {
 protected:
  static Full3D& full() { return forms::get<Full3D>(); }
  static void press(Qt::Key key, bool repeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(full().Text1.editor(), &event);
  }
  static QImage frame() { return full().currentFrame(); }
};

TEST_F(FullScreenWindowTest, GoFullscreenShowsTheSceneAndChatsThere) {
  startAsAUser();
  // Two more scenes to step through, before the scene list is made.
  const QString scenes = dataRoot() + "Scenes/";
  const QStringList shipped = QDir(scenes).entryList({"*.scn"});
  ASSERT_FALSE(shipped.isEmpty());
  for (const char* copy : {"Zeta1.scn", "Zeta2.scn"})
    ASSERT_TRUE(QFile::copy(scenes + shipped.front(), scenes + copy));
  forms::unload(forms::get<SceneManager>());
  ASSERT_EQ(forms::get<SceneManager>().List1.count(), shipped.size() + 2);

  forms::get<MainMenus>().mnuFullscreen->trigger();
  FullScreenInfo& hint = forms::get<FullScreenInfo>();
  ASSERT_TRUE(hint.isVisible());
  EXPECT_FALSE(full().isVisible());
  keepScreenshot(hint, "FullScreenInfo");
  QTest::mouseClick(&hint.Check1, Qt::LeftButton);
  EXPECT_TRUE(g.DoNotShowFullscreenInfo);
  QTest::mouseClick(&hint.Image1, Qt::LeftButton);
  EXPECT_FALSE(hint.isVisible());
  ASSERT_TRUE(full().isVisible());
  EXPECT_TRUE(g.FullscreenActive);
  EXPECT_EQ(full().geometry(), QGuiApplication::primaryScreen()->geometry());
  EXPECT_TRUE(full().Timer1.Enabled());
  EXPECT_EQ(full().windowTitle(), "Xaro FullScreen");
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;

  // The scene fills the screen's height; her reply stands at its place.
  const QImage painted = frame();
  EXPECT_NE(painted.pixelColor(painted.width() / 4, painted.height() / 2), QColor(Qt::black));
  keepScreenshot(full(), "Full3D");

  // A chat turn typed into the mode: the typed line shows, then her reply.
  full().Timer1.fire();
  typeLine(full().Text1, "What is your name");
  EXPECT_TRUE(full().Timer25.Enabled());
  ASSERT_TRUE(QTest::qWaitFor([] { return turnOver(full()); }, 60000));
  EXPECT_FALSE(g.LastOutMessage.empty());
  EXPECT_EQ(full().Text1.Text(), "");
  EXPECT_EQ(g.TypedText3D, "");
  EXPECT_NE(g.ChatTranscript.find(": What is your name?"), std::string::npos) << g.ChatTranscript;
  const QImage withReply = frame();
  const QPoint reply(static_cast<int>(fullScreen.text.outX) + 4,
                     static_cast<int>(fullScreen.text.outY));
  bool textDrawn = false;
  for (int y = reply.y(); y < reply.y() + 60 && !textDrawn; ++y)
    for (int x = reply.x(); x < reply.x() + 200 && !textDrawn; ++x)
      textDrawn = withReply.pixelColor(x, y) != painted.pixelColor(x, y);
  EXPECT_TRUE(textDrawn);
  keepScreenshot(full(), "Full3DReply");

  // The mode's turn leaves the user's spelling list alone, as the land's does.
  g.Spelling.WrongSpellings[0] = "colur";
  g.Spelling.RightSpellings[0] = "colour";
  typeLine(full().Text1, "What is your favourite colur");
  ASSERT_TRUE(QTest::qWaitFor([] { return turnOver(full()); }, 60000));
  EXPECT_NE(g.ChatTranscript.find("favourite colur"), std::string::npos) << g.ChatTranscript;
  g.Spelling = SpellingTables{};

  // Dragging her reply with the left button, tick by tick; letting go saves the place.
  const float outX = fullScreen.text.outX, outY = fullScreen.text.outY;
  QTest::mousePress(&full(), Qt::LeftButton, {}, QPoint(500, 500));
  QMouseEvent move(QEvent::MouseMove, QPointF(530, 520), full().mapToGlobal(QPointF(530, 520)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&full(), &move);
  full().Timer1.fire();
  EXPECT_FLOAT_EQ(fullScreen.text.outX, outX + 30);
  EXPECT_FLOAT_EQ(fullScreen.text.outY, outY + 20);
  QTest::mouseRelease(&full(), Qt::LeftButton, {}, QPoint(530, 520));
  full().Timer1.fire();
  EXPECT_NE(readData("Scenes/" + QString::fromStdString(g.CurrentScene.text()) + ".scn")
                .find("//StartFullCoords"),
            std::string::npos);

  // F3 hides her blink, F2 shows it again: on the screen, from the next frame on.
  const auto blinkArea = [] {
    const auto placement = PlaceFullBackground(fullScreen.screen, fullScreen.background.size());
    return PlaceFullLayer(*placement, fullScreen.layer(FullLayer::CompanionBlink).rect,
                          FullLayer::CompanionBlink)
        .toAlignedRect();
  };
  const auto drawnBlink = [&] {
    g.BlinkLevel = 3;  // her eyes closed
    full().Timer1.fire();
    return full().grab().toImage().copy(blinkArea());
  };
  ASSERT_TRUE(fullScreen.layer(FullLayer::CompanionBlink).on);
  const QImage closed = drawnBlink();
  press(Qt::Key_F3);
  EXPECT_FALSE(fullScreen.layer(FullLayer::CompanionBlink).on);
  EXPECT_NE(drawnBlink(), closed) << "her closed eyes still drawn";
  press(Qt::Key_F2);
  EXPECT_TRUE(fullScreen.layer(FullLayer::CompanionBlink).on);
  EXPECT_EQ(drawnBlink(), closed);

  // Down held: one scene per press and repeat, to the end of the list and no further.
  const int last = forms::get<SceneManager>().List1.count() - 1;
  g.SceneListIndex = static_cast<int16_t>(last - 2);
  press(Qt::Key_Down);
  for (int repeat = 0; repeat < 4; ++repeat) press(Qt::Key_Down, true);
  EXPECT_EQ(g.SceneListIndex, last);
  EXPECT_EQ(g.CurrentScene.text(), "Zeta2");
  EXPECT_TRUE(full().isVisible());

  // Esc leaves the mode; the next entry goes straight in.
  press(Qt::Key_Escape);
  EXPECT_FALSE(full().isVisible());
  EXPECT_FALSE(full().Timer1.Enabled());
  EXPECT_FALSE(g.FullscreenActive);
  forms::get<MainMenus>().mnuFullscreen->trigger();
  EXPECT_FALSE(hint.isVisible());
  EXPECT_TRUE(full().isVisible());
  press(Qt::Key_Escape);
}

TEST_F(FullScreenWindowTest, TheCursorBlinksInTheTypedLineAndATypedBarStaysInTheLine) {
  startAsAUser();
  g.DoNotShowFullscreenInfo = true;
  g.UseCPPEngine = false;  // Enter arms the step, which runs no turn
  forms::get<MainMenus>().mnuFullscreen->trigger();
  ASSERT_TRUE(full().isVisible());
  full().Text1.setText("a|b");
  full().Text1.setSelStart(1);
  EXPECT_EQ(full().FullTypedText(), "a|b");
  full().TextCursorTimer.fire();
  EXPECT_EQ(full().FullTypedText(), "a||b");
  full().TextCursorTimer.fire();
  EXPECT_EQ(full().FullTypedText(), "ab");  // every bar out in the off phase
  EXPECT_EQ(g.TypedText3D, "a|b");
  full().Text1.setText("");
  full().TextCursorTimer.fire();
  full().TextCursorTimer.fire();
  EXPECT_EQ(full().FullTypedText(), "");
  full().Text1_KeyUp(13, 0);
  EXPECT_TRUE(full().Timer25.Enabled());
  full().Timer25.fire();
  full().Timer25.fire();
  EXPECT_FALSE(full().Timer25.Enabled());
  press(Qt::Key_Escape);
}

}  // namespace
