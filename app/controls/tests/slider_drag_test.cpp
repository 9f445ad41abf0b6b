// The slider under real mouse events: layout, press, drag with snapping, release, value tip,
// and how it looks.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <memory>

#include "control_test_support.h"
#include "controls/ucSlider.h"
#include "controls/ucSliderTip.h"

namespace {

// Pictures of one solid colour, so that a single pixel tells rail, thumb and background apart.
QImage filled(int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// A shown host window at a known place on the screen, holding one slider at (10, 40).
struct DragFixture : ::testing::Test {
  // Builds the geometry that the drag tests count on. A 16 pixel thumb on a 116 pixel slider
  // leaves 100 pixels of travel, and with values from 0 to 10 each step is 10 pixels wide.
  DragFixture() {
    host.setGeometry(100, 100, 300, 200);
    slider = new ucSlider(&host);
    slider->move(10, 40);
    slider->setOrientation(0);
    slider->resize(116, 16);
    host.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The signals are watched only after the set-up, so that nothing raised by sizing or showing
    // ends up in the log.
    log.watch(slider, &ucSlider::Change, QStringLiteral("Change"));
    log.watch(slider, &ucSlider::ArrivedFirst, QStringLiteral("ArrivedFirst"));
    log.watch(slider, &ucSlider::ArrivedLast, QStringLiteral("ArrivedLast"));
    log.watch(slider, &ucSlider::Click, QStringLiteral("Click"));
    log.watch(slider, &ucSlider::MouseDown, QStringLiteral("MouseDown"));
    log.watch(slider, &ucSlider::MouseUp, QStringLiteral("MouseUp"));
  }
  void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(slider, button, {}, at);
  }
  void move(QPoint to) { QTest::mouseMove(slider, to); }
  void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(slider, button, {}, at);
  }

  QWidget host;
  // Owned by the host through Qt's parent link, so it is not deleted here.
  ucSlider* slider;
  EventLog log;
};

TEST(SliderLayout, SizesFromRailAndThumbPictures) {
  struct Case {
    QSize rail, thumb;
    QSize control;
    double thumbTop;
    QPoint railDrawnAt;
  };
  // The control is the rail's width plus 4, and as high as the taller picture. Both pictures are
  // centred vertically: an 18 pixel rail in a 25 pixel control starts at 7 / 2 = 3, and a 14 pixel
  // thumb in an 18 pixel control at 2.
  const Case cases[] = {
      {{113, 18}, {15, 14}, {117, 18}, 2, {2, 0}},
      {{113, 18}, {26, 25}, {117, 25}, 0, {2, 3}},
      {{100, 8}, {16, 16}, {104, 16}, 0, {2, 4}},
      {{100, 20}, {16, 16}, {104, 20}, 2, {2, 0}},
  };
  for (const Case& c : cases) {
    ucSlider slider;
    slider.setOrientation(0);
    slider.setRailStyle(99);
    slider.setBackColor(0x00FFFFFF);
    slider.setSliderImage(filled(c.thumb.width(), c.thumb.height(), Qt::red));
    slider.setRailImage(filled(c.rail.width(), c.rail.height(), Qt::blue));
    slider.setValue(10);  // the thumb at the far end, out of the rail's top-left corner
    EXPECT_EQ(slider.size(), c.control);
    EXPECT_DOUBLE_EQ(slider.thumbTop(), c.thumbTop);
    // At the largest value the thumb ends flush with the right edge, for example at 117 - 15 =
    // 102.
    EXPECT_DOUBLE_EQ(slider.thumbLeft(), c.control.width() - c.thumb.width());
    QImage image = slider.grab().toImage();
    EXPECT_EQ(image.pixelColor(c.railDrawnAt), QColor(Qt::blue))
        << c.rail.width() << "x" << c.rail.height();
    // White just left of the rail, and just above it where there is a row above, pins the corner
    // exactly: the blue pixel alone would also pass if the rail began further left or higher.
    EXPECT_EQ(image.pixelColor(c.railDrawnAt - QPoint(1, 0)), QColor(Qt::white));
    if (c.railDrawnAt.y() > 0) {
      EXPECT_EQ(image.pixelColor(c.railDrawnAt - QPoint(0, 1)), QColor(Qt::white));
    }
  }
}

TEST(SliderLayout, PlainSliderKeepsItsLengthAndTakesTheThumbsThickness) {
  // The host's sizing lays a shown slider out.
  QWidget host;
  host.show();
  auto* horizontal = new ucSlider(&host);
  horizontal->setOrientation(0);
  horizontal->show();
  // The requested thickness of 40 is replaced by the thumb's 16, while the length stays. The rail
  // is inset by 6 at both ends, 116 - 12 = 104, and its 4 pixels are centred in 16, from 6 to 10.
  horizontal->resize(116, 40);
  EXPECT_EQ(horizontal->size(), QSize(116, 16));
  EXPECT_EQ(horizontal->railRect(), QRect(6, 6, 104, 4));  // (6, 6) to (110, 10)
  // The orientation is not set here: a new slider is vertical, so its height is the length and its
  // width is cut from 50 to 16.
  auto& vertical = *new ucSlider(&host);
  vertical.show();
  vertical.resize(50, 116);
  EXPECT_EQ(vertical.size(), QSize(16, 116));
  EXPECT_EQ(vertical.railRect(), QRect(6, 6, 4, 104));
}

TEST(SliderLook, PlainHorizontalSliderShowsSunkenGrooveAndRaisedThumb) {
  ucSlider slider;
  slider.setOrientation(0);
  slider.resize(116, 16);
  // The middle of 0 to 10 puts the thumb over columns 50 to 65, which leaves groove to check at 20
  // and makes 66 the first column past the thumb.
  slider.setValue(5);
  QImage image = slider.grab().toImage();
  saveRendering(image.scaled(image.size() * 4), QStringLiteral("slider-plain"));
  const QColor face(192, 192, 192), white(Qt::white), black(Qt::black), shadow(128, 128, 128);
  EXPECT_EQ(image.pixelColor(0, 0), face);  // background: the button face
  // The groove: shadow over dark shadow at the top, highlight at the bottom.
  EXPECT_EQ(image.pixelColor(20, 6), shadow);
  EXPECT_EQ(image.pixelColor(20, 7), black);
  EXPECT_EQ(image.pixelColor(20, 9), white);
  // The thumb at 50: a raised box, white inside its top-left edge, black at its outer bottom-right.
  EXPECT_EQ(image.pixelColor(51, 1), white);
  EXPECT_EQ(image.pixelColor(65, 15), black);
  EXPECT_EQ(image.pixelColor(58, 8), face);
  EXPECT_EQ(image.pixelColor(66, 8), image.pixelColor(100, 8)) << "right of the thumb is rail";
}

TEST(SliderLook, RailStylesChooseTheEdge) {
  struct Case {
    int style;
    QColor top, bottom;
  };
  const QColor face(192, 192, 192);
  // Styles 0 and 2 give the same outermost rows, 1 and 3 are raised instead of sunken, and 4 and 7
  // draw no edge, so the rail cannot be told from the face.
  const Case cases[] = {
      {0, QColor(128, 128, 128), Qt::white},
      {1, QColor(223, 223, 223), Qt::black},
      {2, QColor(128, 128, 128), Qt::white},
      {3, Qt::white, QColor(128, 128, 128)},
      {4, face, face},
      {7, face, face},
  };
  for (const Case& c : cases) {
    ucSlider slider;
    slider.setOrientation(0);
    slider.resize(116, 16);
    slider.setRailStyle(c.style);
    QImage image = slider.grab().toImage();
    // Rows 6 and 9 are the first and last of the rail. Column 40 is clear of the thumb, which
    // stands at 0.
    EXPECT_EQ(image.pixelColor(40, 6), c.top) << "style " << c.style;
    EXPECT_EQ(image.pixelColor(40, 9), c.bottom) << "style " << c.style;
  }
}

TEST_F(DragFixture, DraggingTheThumbSnapsToValues) {
  press({8, 8});  // on the thumb at 0: grab offset 8, nothing moves
  EXPECT_EQ(log.events, QStringList{"MouseDown"});
  EXPECT_TRUE(slider->isDragging());
  log.clear();
  move({33, 8});  // thumb left 25: 2.5 rounds to 2
  EXPECT_EQ(slider->Value(), 2);
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 20.0);
  move({32, 8});  // 24: still 2, snapped back, nothing announced
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 20.0);
  // Halves go to the even neighbour: 7.5 becomes 8 here, while 2.5 became 2 above.
  move({83, 8});  // 75: 7.5 rounds to 8
  EXPECT_EQ(slider->Value(), 8);
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 80.0);
  EXPECT_EQ(log.events, (QStringList{"Change", "Change"}));
  log.clear();
  // The pointer may leave the slider during a drag; the thumb position is clamped to 0 to 100. The
  // second move to the same side changes no value, so Change and the arrival signal appear once
  // for each end.
  move({400, 8});
  move({500, 8});
  EXPECT_EQ(slider->Value(), 10);
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 100.0);
  move({-300, 8});
  move({-30, 8});
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 0.0);
  EXPECT_EQ(log.events, (QStringList{"Change", "ArrivedLast", "Change", "ArrivedFirst"}));
  log.clear();
  // This point is inside the slider but away from the thumb, which stands at 0. Click needs only a
  // release inside the control, and it comes before MouseUp.
  release({50, 8});
  EXPECT_EQ(log.events, (QStringList{"Click", "MouseUp"}));
  EXPECT_FALSE(slider->isDragging());
}

TEST_F(DragFixture, PressOffTheThumbJumpsItsCentreUnderThePointer) {
  // The thumb's centre goes to 60, so its left edge is 52. That is 5.2 steps, which snaps to value
  // 5 and a left edge of 50. The jump happens before the press is announced, hence Change ahead of
  // MouseDown.
  press({60, 8});
  EXPECT_EQ(slider->Value(), 5);
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 50.0);
  EXPECT_EQ(log.events, (QStringList{"Change", "MouseDown"}));
  release({60, 8});
}

TEST(SliderDrag, VerticalSliderHasItsMinimumAtTheBottom) {
  QWidget host;
  auto* slider = new ucSlider(&host);
  slider->resize(16, 116);
  host.show();
  EXPECT_DOUBLE_EQ(slider->thumbTop(), 100.0);
  QTest::mousePress(slider, Qt::LeftButton, {}, {8, 108});  // on the thumb
  struct Step {
    int y, value;
    double top;
  };
  // The press took hold of the thumb 8 pixels below its top, so the wanted top is y - 8 and the
  // value is (100 - top) / 10. For y 73 the top is 65, which gives 3.5; that rounds to 4, and the
  // thumb snaps to 60.
  for (Step s : {Step{38, 7, 30}, Step{8, 10, 0}, Step{108, 0, 100}, Step{73, 4, 60}}) {
    QTest::mouseMove(slider, {8, s.y});
    EXPECT_EQ(slider->Value(), s.value) << "y " << s.y;
    EXPECT_DOUBLE_EQ(slider->thumbTop(), s.top) << "y " << s.y;
  }
  QTest::mouseRelease(slider, Qt::LeftButton, {}, {8, 73});
}

TEST_F(DragFixture, ReleaseRaisesClickOnlyForTheLeftButtonInside) {
  press({8, 8});
  move({300, 8});
  log.clear();
  release({300, 8});  // outside after a drag: only MouseUp
  EXPECT_EQ(log.events, QStringList{"MouseUp"});
  // The log is not cleared from here on, so the single MouseUp in the last check is still the one
  // from the left button's drag.
  press({8, 8}, Qt::RightButton);
  release({8, 8}, Qt::RightButton);
  press({8, 8}, Qt::MiddleButton);
  release({8, 8}, Qt::MiddleButton);
  EXPECT_EQ(log.events, QStringList{"MouseUp"}) << "right and middle buttons raise nothing";
  EXPECT_FALSE(slider->isDragging());
}

// The ignored press starts no drag, so the release raises no MouseUp. Click still comes, as it
// depends on the left button being released inside the slider.
TEST_F(DragFixture, DisabledSliderIgnoresPressesButStillClicks) {
  slider->setEnabled(false);
  press({60, 8});
  move({90, 8});
  EXPECT_FALSE(slider->isDragging());
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_EQ(ucSliderTip::current(), nullptr);
  release({60, 8});
  EXPECT_EQ(log.events, QStringList{"Click"});
}

// While a drag is on, the pointer decides where the thumb stands. The assignment is still
// announced with Change, but the thumb stays at 0 instead of going to 60.
TEST_F(DragFixture, ValueAssignedDuringADragDoesNotMoveTheThumb) {
  press({8, 8});
  log.clear();
  slider->setValue(6);
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 0.0);
  EXPECT_EQ(log.events, QStringList{"Change"});
  release({8, 8});
}

TEST_F(DragFixture, TipShowsTheValueAboveTheThumbWhileDragging) {
  press({8, 8});
  ucSliderTip* tip = ucSliderTip::current();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->label()->text(), "0");
  move({58, 8});
  // The drag updates the tip that is already open instead of making a new one.
  ASSERT_EQ(ucSliderTip::current(), tip);
  EXPECT_EQ(tip->label()->text(), "5");
  QSize label = tip->label()->size();
  // The slider's top-left is at (110, 140) on the screen; the thumb at 50.
  QPoint screen = slider->mapToGlobal(QPoint(0, 0));
  ASSERT_EQ(screen, QPoint(110, 140));
  int w = label.width(), h = label.height();
  // The tip is the label plus 4 wide and 3 high, centred over the 16 pixel thumb. For a label 6
  // wide the left edge would be 160 + (16 - 6 - 4) / 2 = 163. Its lower edge leaves two free rows
  // above the slider.
  EXPECT_EQ(tip->geometry(), QRect(110 + 50 + (16 - w - 4) / 2, 140 - h - 5, w + 4, h + 3));
  EXPECT_EQ(tip->label()->pos(), QPoint(2, 1));

  QImage image = tip->grab().toImage();
  saveRendering(image.scaled(image.size() * 6), QStringLiteral("slider-tip"));
  const QColor light(Qt::white), dark(Qt::black), blue(192, 192, 255);
  int W = image.width(), H = image.height();
  // The light line runs along the top and left and stops one pixel short at both ends, where the
  // dark right and bottom lines take the corners. The blue pixel lies below the label, inside the
  // border.
  EXPECT_EQ(image.pixelColor(0, 0), light);
  EXPECT_EQ(image.pixelColor(0, H - 2), light);
  EXPECT_EQ(image.pixelColor(W - 1, 0), dark) << "top-right corner belongs to the dark line";
  EXPECT_EQ(image.pixelColor(0, H - 1), dark) << "bottom-left corner belongs to the dark line";
  EXPECT_EQ(image.pixelColor(W - 1, H - 1), dark);
  EXPECT_EQ(image.pixelColor(1, H - 2), blue);

  release({58, 8});
  EXPECT_EQ(ucSliderTip::current(), nullptr);
}

TEST_F(DragFixture, VerticalTipStandsLeftOfTheThumb) {
  // The orientation has to change before the resize. A slider that is still horizontal would keep
  // 16 as its length and cut the height to the thumb's 16.
  slider->setOrientation(1);
  slider->resize(16, 116);
  // The minimum is at the bottom, so the thumb covers rows 100 to 115 and this press lands on it.
  press({8, 108});
  ucSliderTip* tip = ucSliderTip::current();
  ASSERT_NE(tip, nullptr);
  int w = tip->label()->width(), h = tip->label()->height();
  // The tip's right edge is two pixels from the slider: it starts w + 6 to the left and is w + 4
  // wide. Vertically it is placed around the thumb, whose top is at 140 + 100 on the screen.
  EXPECT_EQ(tip->geometry(), QRect(110 - w - 6, 140 + 100 + (16 - h - 4) / 2, w + 4, h + 3));
  release({8, 108});
}

TEST_F(DragFixture, NoTipWhenShowValueTipIsOff) {
  slider->setShowValueTip(false);
  // The press moves the thumb and starts a drag just as it would with the tip on; only the tip is
  // left out.
  press({60, 8});
  move({90, 8});
  EXPECT_EQ(ucSliderTip::current(), nullptr);
  release({90, 8});
}

// One tip serves all sliders, and the destructor closes it without asking whose it is. The slider
// being dragged must therefore cope with its tip disappearing before the release.
TEST_F(DragFixture, DestroyingAnySliderClosesTheSharedTip) {
  auto* other = new ucSlider(&host);
  press({8, 8});
  ASSERT_NE(ucSliderTip::current(), nullptr);
  delete other;
  EXPECT_EQ(ucSliderTip::current(), nullptr);
  release({8, 8});
}

TEST_F(DragFixture, UnknownOrientationDragsToZeroClamped) {
  slider->setMin(3);
  slider->setValue(8);
  // Orientation 2 is neither horizontal nor vertical. A press then yields 0 whatever the position,
  // and the lower limit lifts that to 3, so the value drops from 8 to 3.
  slider->setOrientation(2);
  press({100, 8});
  EXPECT_EQ(slider->Value(), 3);
  release({100, 8});
}

TEST(SliderLook, ProgramStyleSliderWithPictures) {
  // The set-up of most sliders on the program's windows: a picture rail and a picture thumb.
  QImage rail(113, 18, QImage::Format_RGB32);
  rail.fill(QColor(192, 192, 192));
  QPainter painter(&rail);
  painter.fillRect(QRect(2, 7, 109, 4), QColor(60, 60, 140));
  // The painter has to let go of the picture before it is handed to the slider.
  painter.end();
  QImage thumb(15, 14, QImage::Format_RGB32);
  thumb.fill(QColor(200, 40, 40));
  QWidget host;
  host.resize(200, 80);
  auto* slider = new ucSlider(&host);
  slider->move(20, 40);
  slider->setOrientation(0);
  slider->setRailStyle(99);
  slider->setSliderImage(thumb);
  slider->setRailImage(rail);
  slider->setValue(6);
  host.show();
  // Seven pixels into the thumb's 15 and in row 9, between its top at 2 and its bottom. Pressing
  // on the thumb itself opens the tip without moving the value away from 6.
  QTest::mousePress(slider, Qt::LeftButton, {}, {int(slider->thumbLeft()) + 7, 9});
  ASSERT_NE(ucSliderTip::current(), nullptr);
  QImage image = slider->grab().toImage();
  saveRendering(image.scaled(image.size() * 4), QStringLiteral("slider-pictures"));
  EXPECT_EQ(image.pixelColor(int(slider->thumbLeft()) + 7, 9), QColor(200, 40, 40));
  // The rail is drawn at (2, 0), so this is the rail's own pixel (8, 9). It lies in the stripe
  // over rows 7 to 10 and well left of the thumb.
  EXPECT_EQ(image.pixelColor(10, 9), QColor(60, 60, 140));
  // The tip has to be captured before the release below, which closes it.
  QImage tip = ucSliderTip::current()->grab().toImage();
  saveRendering(tip.scaled(tip.size() * 6), QStringLiteral("slider-pictures-tip"));
  QTest::mouseRelease(slider, Qt::LeftButton, {}, {50, 9});
}

}  // namespace
