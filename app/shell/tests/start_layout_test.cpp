// The start-up's window layout on the screens people have.
#include <gtest/gtest.h>

#include "shell/StartLayout.h"

namespace {

// The frame sizes of the shipped windows: main, scene, chat (with their title bars).
const QSize kMain(700, 525), kScene(200, 630), kChat(527, 313);

TEST(StartLayout, NoWindowCoversAnotherWhereTheScreenHasRoom) {
  for (const QRect area : {QRect(0, 0, 1280, 1024), QRect(0, 0, 1920, 1050), QRect(0, 0, 1600, 870),
                           QRect(100, 30, 1440, 870)}) {
    const StartLayout layout = arrangeStartWindows(area, kMain, kScene, kChat);
    const QRect main(layout.main, kMain), scene(layout.scene, kScene), chat(layout.chat, kChat);
    for (const QRect& window : {main, scene, chat})
      EXPECT_TRUE(area.contains(window)) << area.width() << "x" << area.height();
    EXPECT_FALSE(main.intersects(scene) || main.intersects(chat) || scene.intersects(chat))
        << area.width() << "x" << area.height();
  }
}

TEST(StartLayout, OnASmallScreenTheChatKeepsTheMenuCornerAndItsInputInSight) {
  const QRect area(0, 0, 1366, 740);
  const StartLayout layout = arrangeStartWindows(area, kMain, kScene, kChat);
  const QRect main(layout.main, kMain), chat(layout.chat, kChat);
  EXPECT_TRUE(area.contains(main));
  EXPECT_TRUE(area.contains(chat));
  // The menu button and the window buttons sit in the main window's top right corner.
  EXPECT_FALSE(chat.contains(QRect(main.right() - 120, main.top(), 120, 40)));
  EXPECT_EQ(chat.bottom(), area.bottom());
}

}  // namespace
