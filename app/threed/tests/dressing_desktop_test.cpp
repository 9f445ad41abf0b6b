// The companion's dressing room and the colour picker on a real X server with a window manager
// (scripts/run-x-test), from the shipped data root: the picker opens beside the room, and a
// person's clicks and keys through the server choose a colour for the bra. The screen is kept
// in build/screenshots.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "platform/ScriptedDialogs.h"
#include "platform/tests/x_input.h"
#include "platform/windows/Forms.h"
#include "threed/characters/CharacterDressing.h"
#include "threed/dressing/windows/ColorPicker.h"
#include "threed/dressing/windows/DressingRoom.h"

namespace {

TEST(DressingDesktopTest, APersonPicksTheBrasColourBesideTheRoom) {
  QTemporaryDir root;
  g = SharedGlobals{};
  g.DataRoot = root.path().toStdString() + "/";
  ASSERT_TRUE(InstallDefaultDataRoot(g.DataRoot));
  auto& dialogs = ScriptedDialogs::install();
  threed::LoadCharacterSettings();
  ShowDressingRoom();
  DressingRoom& room = forms::get<DressingRoom>();
  QTRY_VERIFY_WITH_TIMEOUT(room.isActiveWindow(), 5000);
  EXPECT_EQ(room.List1.count(), 5);  // the shipped presets

  ASSERT_TRUE(xinput::click(room.command(1)));
  QTRY_VERIFY_WITH_TIMEOUT(
      forms::isLoaded<frmColorPicker>() && forms::get<frmColorPicker>().isActiveWindow(), 5000);
  frmColorPicker& picker = forms::get<frmColorPicker>();
  QTest::qWait(300);  // the window manager frames the picker
  EXPECT_FALSE(picker.frameGeometry().intersects(room.frameGeometry()));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(picker.frameGeometry()));

  // A click on the top row of the field, a third of the way across: green.
  ASSERT_TRUE(xinput::click(picker.Picker1, QPoint(58, 1)));
  QTRY_COMPARE_WITH_TIMEOUT(threed::dressing().look.CharABraColor,
                            std::to_string(picker.Picture4.BackColor()), 5000);
  EXPECT_EQ(picker.Picture4.BackColor(), 0x00FF00u);

  // Typed values preview, and OK applies them.
  ASSERT_TRUE(xinput::click(*picker.txtR.editor()));
  QTRY_VERIFY_WITH_TIMEOUT(picker.txtR.editor()->hasFocus(), 5000);
  ASSERT_TRUE(xinput::type("200"));
  ASSERT_TRUE(xinput::key("Return"));
  QTRY_COMPARE_WITH_TIMEOUT(picker.Picture4.BackColor(), 0x00FFC8u, 5000);
  QGuiApplication::primaryScreen()->grabWindow(0).save(
      qEnvironmentVariable("MORVEK_BINARY_DIR", QDir::tempPath()) +
      "/screenshots/dressing_desktop.png");
  ASSERT_TRUE(xinput::click(picker.cmdOk));
  QTRY_VERIFY_WITH_TIMEOUT(!forms::isLoaded<frmColorPicker>(), 5000);
  EXPECT_EQ(threed::dressing().look.CharABraColor, "65480");
  EXPECT_TRUE(dialogs.shown().empty());
  forms::unloadAllExcept("");
}

}  // namespace
