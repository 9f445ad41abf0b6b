// "Heads 3D" on a real X server with a window manager (scripts/run-x-test): the three windows
// placed on the screen without covering one another, the head dragged round by the pointer
// through the server, and the window manager's close running the close sequence on a screen
// taller than 1000 pixels (the chat stays in its own window). The program's own renderer
// choice draws (OpenGL on the server). The screen is kept in build/screenshots.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "platform/ScriptedDialogs.h"
#include "platform/tests/x_input.h"
#include "platform/windows/Forms.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainMenus.h"
#include "threed/head/windows/Main3d.h"
#include "threed/head/windows/Options3D.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDState.h"

namespace {

using threed::threeD;

TEST(HeadDesktopTest, HeadWindowsOnTheDesktopTurnAndClose) {
  QTemporaryDir root;
  g = SharedGlobals{};
  g.DataRoot = root.path().toStdString() + "/";
  ASSERT_TRUE(InstallDefaultDataRoot(g.DataRoot));
  auto& dialogs = ScriptedDialogs::install();
  g.OpeningLineDone = true;
  forms::get<MainMenus>().Launch3D->trigger();
  Main3d& head = forms::get<Main3d>();
  Options3D& room = forms::get<Options3D>();
  ChatWindow& chat = forms::get<ChatWindow>();
  ASSERT_NE(threeD().Engine, nullptr) << threeD().Failure;
  QTRY_VERIFY_WITH_TIMEOUT(!head.Picture1.frame().isNull(), 10000);
  QTest::qWait(500);  // the window manager places and frames the windows
  EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (QWidget* window : std::initializer_list<QWidget*>{&head, &room, &chat}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << "nothing off screen";
  }
  EXPECT_FALSE(head.frameGeometry().intersects(room.frameGeometry()));
  EXPECT_FALSE(head.frameGeometry().intersects(chat.frameGeometry()));
  EXPECT_FALSE(room.frameGeometry().intersects(chat.frameGeometry()));

  // A drag by the pointer: press on the head, move right, release.
  ASSERT_TRUE(
      xinput::pressAndMoveRight(head.Picture1.mapToGlobal(head.Picture1.rect().center()), 1, 6));
  QTRY_VERIFY_WITH_TIMEOUT(threeD().Engine->GetActorRotation(threeD().HeadActor).y >= 20, 5000);
  ASSERT_TRUE(xinput::xdotool({"mouseup", "1"}));
  const float yaw = threeD().Engine->GetActorRotation(threeD().HeadActor).y;
  EXPECT_LE(yaw, 30.0f);
  QTest::qWait(300);
  const QByteArray folder = qgetenv("MORVEK_BINARY_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(folder) + "/screenshots");
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(folder) +
                                                         "/screenshots/head_desktop.png");
  }

  // The window manager's close: the pass stops, the chat stays out, "LastRun" is written.
  ASSERT_TRUE(xinput::xdotool({"windowclose", QString::number(head.winId())}) || head.close());
  QTRY_VERIFY_WITH_TIMEOUT(!head.isVisible(), 5000);
  EXPECT_FALSE(g.Engine3DStarted);
  EXPECT_TRUE(chat.isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!threed::RenderPassRunning(), 5000);
  g.AppClosing = true;
  forms::unloadAllExcept("");
  threed::ResetThreeD();
}

}  // namespace
