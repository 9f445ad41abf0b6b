// "Xaro 3D" on a real X server with a window manager (scripts/run-x-test): the land window on
// the screen, the keys typed on the desktop going into its hidden chat line even after a click
// on the view, the middle button dragged to swing the camera round her, both characters standing
// in the land, and F6 hiding the builder panel. The program's own renderer choice draws (OpenGL on
// the server). The screen is kept in build/screenshots.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "platform/ScriptedDialogs.h"
#include "platform/tests/x_input.h"
#include "platform/windows/Forms.h"
#include "shell/windows/MainMenus.h"
#include "threed/characters/CharacterModels.h"
#include "threed/land/LandCharacters.h"
#include "threed/land/LandFrameLoop.h"
#include "threed/land/LandState.h"
#include "threed/land/OrbitCamera.h"
#include "threed/land/WorldBuilder.h"
#include "threed/land/windows/Morvek3D.h"
#include "threed/views/ThreeDState.h"

namespace {

// "Xaro 3D" opened from the main menu on a fresh data root in `root`, its first frame shown and
// its window placed by the window manager.
Morvek3D& OpenLand(const QTemporaryDir& root) {
  g = SharedGlobals{};
  g.DataRoot = root.path().toStdString() + "/";
  EXPECT_TRUE(InstallDefaultDataRoot(g.DataRoot));
  g.OpeningLineDone = true;
  threed::setLandCharacters(threed::LandCharacterHooks());
  forms::get<MainMenus>().mnuMorvek3D->trigger();
  Morvek3D& land = forms::get<Morvek3D>();
  EXPECT_NE(threed::threeD().Engine, nullptr) << threed::threeD().Failure;
  [&land] { QTRY_VERIFY_WITH_TIMEOUT(!land.Picture.frame().isNull(), 20000); }();
  QTest::qWait(500);  // the window manager places and frames the window
  return land;
}

void CloseLand(Morvek3D& land) {
  land.close();
  g.Engine3DStarted = false;
  threed::ResetLand();
  threed::ResetBuilder();
  threed::ResetLandCharacters();
  threed::ResetCharacters();
  forms::unloadAllExcept("");
  threed::ResetThreeD();
}

TEST(LandDesktopTest, TheLandTakesTheKeysAndTheMiddleButtonSwingsTheCamera) {
  QTemporaryDir root;
  auto& dialogs = ScriptedDialogs::install();
  Morvek3D& land = OpenLand(root);
  ASSERT_FALSE(land.Picture.frame().isNull());
  EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(land.frameGeometry())) << "nothing off screen";
  EXPECT_TRUE(land.SSTab1.isVisible());
  const QByteArray folder = qgetenv("MORVEK_BINARY_DIR");
  const auto keepScreen = [&folder](const char* name) {
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder) + "/screenshots");
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(folder) +
                                                         "/screenshots/" + name + ".png");
  };
  keepScreen("land_desktop_characters");
  // Above the hills the sky shows its picture, not a white glare.
  const QImage frame = land.Picture.frame();
  int sky = 0, counted = 0;
  for (int y = frame.height() * 11 / 100; y < frame.height() * 18 / 100; y += 4)
    for (int x = frame.width() * 45 / 100; x < frame.width() * 65 / 100; x += 4) {
      const QColor colour = frame.pixelColor(x, y);
      ++counted;
      if (colour.blue() > colour.red() + 20) ++sky;
    }
  EXPECT_GT(sky, counted / 2) << "blue in " << sky << " of " << counted << " sky pixels";

  // A click on the view gives the keys back to the chat line, also from a box of the panel;
  // a click on the panel's tabs, buttons or lists leaves them there.
  const auto visibleBox = [&land] {
    QLineEdit* box = nullptr;
    for (QLineEdit* edit : land.SSTab1.findChildren<QLineEdit*>())
      if (edit->isVisible()) box = edit;
    return box;
  };
  QLineEdit* box = visibleBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(xinput::click(*box));
  QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), 5000);
  ASSERT_TRUE(xinput::click(land.Picture));
  QTRY_VERIFY_WITH_TIMEOUT(land.Text1.editor()->hasFocus(), 5000);
  ASSERT_TRUE(xinput::click(*land.SSTab1.tabBar(), land.SSTab1.tabBar()->tabRect(1).center()));
  QTRY_COMPARE_WITH_TIMEOUT(land.SSTab1.currentIndex(), 1, 5000);
  ASSERT_TRUE(xinput::click(land.SSTab1.List1));
  QTest::qWait(300);
  EXPECT_TRUE(land.Text1.editor()->hasFocus());
  ASSERT_TRUE(xinput::type("hello"));
  QTRY_COMPARE_WITH_TIMEOUT(g.TypedText3D, std::string("hello"), 5000);
  EXPECT_NE(threed::land().LandInMessage.find("hello"), std::string::npos);

  // The middle button dragged to the right swings the camera round her.
  const threed::Id view = threed::threeD().ViewportBody;
  const float turn = threed::CameraRotation(*threed::threeD().Engine, view).y;
  ASSERT_TRUE(
      xinput::pressAndMoveRight(land.Picture.mapToGlobal(land.Picture.rect().center()), 2, 8));
  QTRY_VERIFY_WITH_TIMEOUT(
      std::abs(threed::CameraRotation(*threed::threeD().Engine, view).y - turn) > 5, 5000);
  ASSERT_TRUE(xinput::xdotool({"mouseup", "2"}));

  // F6 hides the panel even while one of its boxes has the keys.
  land.SSTab1.setCurrentIndex(0);
  box = visibleBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(xinput::click(*box));
  QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), 5000);
  ASSERT_TRUE(xinput::key("F6"));
  QTRY_VERIFY_WITH_TIMEOUT(!land.builderPanelShown(), 5000);
  EXPECT_FALSE(land.SSTab1.isVisible());
  QTest::qWait(300);
  keepScreen("land_desktop");
  CloseLand(land);
}

// The characters move in every frame, yet a minimised land window, or one another window covers
// whole, draws none; shown again, it draws on.
TEST(LandDesktopTest, AMinimisedOrCoveredLandWindowDrawsNothing) {
  QTemporaryDir root;
  ScriptedDialogs::install();
  Morvek3D& land = OpenLand(root);
  ASSERT_FALSE(land.Picture.frame().isNull());
  const auto drawsOn = [&land] {
    const qint64 before = land.Picture.frame().cacheKey();
    QTRY_VERIFY_WITH_TIMEOUT(land.Picture.frame().cacheKey() != before, 5000);
  };
  const auto drawsNothing = [&land] {
    QTest::qWait(300);  // a frame under way when the window went is shown
    const qint64 before = land.Picture.frame().cacheKey();
    QTest::qWait(1000);
    EXPECT_EQ(land.Picture.frame().cacheKey(), before);
  };
  drawsOn();

  land.showMinimized();
  QTRY_VERIFY_WITH_TIMEOUT(land.isMinimized(), 5000);
  drawsNothing();
  land.showNormal();
  land.raise();
  drawsOn();

  QWidget cover;
  cover.setWindowTitle("cover");
  cover.setGeometry(land.frameGeometry().adjusted(-40, -40, 40, 40));
  cover.show();
  cover.raise();
  QTRY_VERIFY_WITH_TIMEOUT(!land.windowHandle()->isExposed(), 5000);
  drawsNothing();
  cover.close();
  drawsOn();
  CloseLand(land);
}

}  // namespace
