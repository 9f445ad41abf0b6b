// The picture box of a 3D view offscreen: the mouse and keys it gathers reach the layer's input
// while it has the focus, the frames it is given are what it shows, and a failed engine shows
// a notice in place of the picture.
#include <gtest/gtest.h>

#include <QTest>

#include "threed/irrlicht/KeyCodes.h"
#include "threed/views/windows/ViewPictureBox.h"
#include "threed_fixture.h"

namespace {

// The boxes here are real widgets, while the engine behind them is still the fixture's recording
// fake.
class ViewPictureBoxTest : public ThreeDFixture {};

TEST_F(ViewPictureBoxTest, MouseAndKeysReachTheLayerWhileFocused) {
  threed::Init3DEngine();
  QWidget window;
  window.resize(300, 200);
  ViewPictureBox box(&window, threed::kHeadView);
  box.setGeometry(0, 0, 300, 200);
  window.show();
  // The box takes focus and input through its window, so the test ends here if the window does not
  // come up.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(fake->View("MORVEK3D"), &box) << "attached by its view's name";

  // The press does two things the next steps need: it gives the box the focus and sets the point
  // from which movement is measured.
  QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(100, 100));
  ASSERT_TRUE(box.hasFocus());
  // QTest::mouseMove has no argument for a held button, so the event is built by hand with the
  // left button down. From (100, 100) to (112, 95) the movement is 12 and -5.
  QMouseEvent move(QEvent::MouseMove, QPointF(112, 95), box.mapToGlobal(QPointF(112, 95)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &move);
  QTest::keyPress(&box, Qt::Key_F5);
  // 0x3F is the DirectInput code of F5 and 0x40 that of F6, so the neighbouring key must stay up.
  EXPECT_TRUE(fake->KeyPressed(0x3F));
  EXPECT_FALSE(fake->KeyPressed(0x40));
  QTest::keyRelease(&box, Qt::Key_F5);
  EXPECT_FALSE(fake->KeyPressed(0x3F));
  // Naming ScreenLayer calls that class's own version, which reads the gathered input. The query
  // takes the movement with it: dx is 12 now and 0 when asked again.
  const threed::MouseState mouse = fake->ScreenLayer::GetMouseState();
  EXPECT_EQ(mouse.dx, 12);
  EXPECT_EQ(mouse.dy, -5);
  EXPECT_TRUE(mouse.buttons[0]);
  EXPECT_EQ(fake->ScreenLayer::GetMouseState().dx, 0) << "movement since the last query";

  QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(112, 95));
  EXPECT_FALSE(fake->ScreenLayer::GetMouseState().buttons[0]);
  // Once the focus is gone, a press on the window around the box must add no movement.
  box.clearFocus();
  QTest::mousePress(&window, Qt::LeftButton);
  EXPECT_EQ(fake->ScreenLayer::GetMouseState().dx, 0);

  // The frame has the box's size and a single colour, so the pixel at the middle shows whether it
  // was painted.
  QImage frame(300, 200, QImage::Format_RGB32);
  frame.fill(QColor(10, 200, 30));
  box.showFrame(frame);
  EXPECT_EQ(box.grab().toImage().pixelColor(150, 100), QColor(10, 200, 30));
}

TEST_F(ViewPictureBoxTest, FailedEngineShowsANotice) {
  threed::setEngineMaker([] {
    threed::EngineStart start;
    start.failure = "there is no X display for OpenGL";
    return start;
  });
  threed::Init3DEngine();
  ViewPictureBox box(nullptr, threed::kDreamView);
  box.resize(400, 200);
  const QImage shown = box.grab().toImage();
  int dark = 0, light = 0;
  // Pixels with a grey value below 100 count as dark. The background must outweigh them, and more
  // than 50 must remain for the lettering.
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) (qGray(shown.pixel(x, y)) < 100 ? dark : light)++;
  EXPECT_GT(light, dark) << "a plain notice, not a black box";
  EXPECT_GT(dark, 50) << "with its words";
}

// The codes follow the keyboard's layout, not Qt's order: 1 is 0x02 but 0 comes after 9, at 0x0B,
// and F12 is 0x58 rather than 0x3F + 7 = 0x46. A key without a code, here Print, gives 0.
TEST(KeyCodesTest, QtKeysAsDirectInputCodes) {
  const std::pair<int, int> cases[] = {
      {Qt::Key_Escape, 0x01}, {Qt::Key_1, 0x02},  {Qt::Key_0, 0x0B},     {Qt::Key_Q, 0x10},
      {Qt::Key_A, 0x1E},      {Qt::Key_M, 0x32},  {Qt::Key_F5, 0x3F},    {Qt::Key_F6, 0x40},
      {Qt::Key_F12, 0x58},    {Qt::Key_Up, 0xC8}, {Qt::Key_Space, 0x39}, {Qt::Key_Print, 0},
  };
  for (const auto& [key, code] : cases) EXPECT_EQ(threed::DirectInputKeyCode(key), code) << key;
}

}  // namespace
