// The button's looks under real mouse events and the 10 ms cursor polling: the four-strip
// picture, the mask, hover, pressed and normal looks, clicks on hot pixels, the access key.
#include <gtest/gtest.h>

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "control_test_support.h"
#include "controls/ClickSound.h"
#include "controls/EasyButton.h"

namespace {
// Exercises EasyButton in a shown window by moving the real cursor, sending mouse events and
// reading back pixels, looks and signals. ButtonFixture holds the window, the button and the event
// log, and its hover() keeps cursor and event in step. The button takes new looks from its timer
// poll, so waitForLook() comes before the pixel checks of a new look. The cursor position and the
// sound count outlive a single test, which is why the fixture parks the cursor at the end and the
// tests compare counts with one taken earlier.
const QColor kNormal(0, 128, 0), kHover(220, 200, 0), kPressed(200, 0, 0), kGrey(128, 128, 128);

// A 46 x 184 picture: green, yellow and red strips over a mask that is white at the edge,
// grey in a ring (visible, not hot) and black inside (hot).
QImage fourStripPicture(int height = 184) {
  QImage picture(46, height, QImage::Format_RGB32);
  QPainter painter(&picture);
  int strip = height / 4;
  painter.fillRect(0, 0, 46, strip, kNormal);
  painter.fillRect(0, strip, 46, strip, kHover);
  painter.fillRect(0, 2 * strip, 46, strip, kPressed);
  // The mask takes all the rows left over, so a height that is no multiple of four leaves none
  // unpainted.
  painter.fillRect(0, 3 * strip, 46, height - 3 * strip, Qt::white);
  // With the default height the mask is 46 x 46: grey spans 4 to 41 and black 10 to 35, so the
  // tests use (1, 1) as white, (5, 5) as grey and (23, 23) as black.
  painter.fillRect(4, 3 * strip + 4, 38, 38, kGrey);
  painter.fillRect(10, 3 * strip + 10, 26, 26, Qt::black);
  return picture;
}

// A shown window at (100, 100) holding one button at (20, 20).
struct ButtonFixture : ::testing::Test {
  ButtonFixture() {
    host.setGeometry(100, 100, 200, 120);
    // The host owns the button, and the button is shown along with it.
    button = new EasyButton(&host);
    button->move(20, 20);
    host.show();
    // ASSERT macros cannot be used in a constructor, since they return a value-less result from
    // the function.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    log.watch(button, &EasyButton::Click, QStringLiteral("Click"));
    log.watch(button, &EasyButton::MouseDown, QStringLiteral("MouseDown"));
    log.watch(button, &EasyButton::MouseUp, QStringLiteral("MouseUp"));
  }
  // The next test opens its window at the same place, so a cursor left there could start it with
  // the button hovered.
  ~ButtonFixture() override { QCursor::setPos(0, 0); }
  // Moves the pointer over the button as the window system does: the cursor and a move event.
  void hover(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
    // The cursor moves first because the timer polls its global position while the event carries
    // its own; if the two disagreed, the next poll could undo what the event began.
    QCursor::setPos(button->mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(button, &move);
  }
  bool waitForLook(EasyButton::Look look) {
    // Runs the event loop while waiting, which the button's timer needs to fire.
    return QTest::qWaitFor([&] { return button->drawnLook() == look; }, 1000);
  }
  QColor shown(QPoint at) { return button->grab().toImage().pixelColor(at); }

  QWidget host;
  EasyButton* button;
  EventLog log;
};

TEST_F(ButtonFixture, PictureSizesTheButtonToOneStripAndMasksIt) {
  button->setPicture(fourStripPicture());
  // 184 / 4 = 46 rows to a strip.
  EXPECT_EQ(button->size(), QSize(46, 46));
  EXPECT_TRUE(button->hasPicture());
  EXPECT_EQ(shown({23, 23}), kNormal);
  EXPECT_FALSE(button->mask().contains(QPoint(1, 1))) << "white mask pixels are not part of it";
  EXPECT_TRUE(button->mask().contains(QPoint(5, 5)));
  EXPECT_TRUE(button->mask().contains(QPoint(23, 23)));
  button->resize(80, 30);
  EXPECT_EQ(button->size(), QSize(46, 46)) << "a picture button keeps one strip's size";
}

TEST_F(ButtonFixture, HoverPressedAndNormalLooksFollowTheCursor) {
  button->setPicture(fourStripPicture());
  hover({23, 23});
  // sendEvent() returns after the handler has run, so tracking can be checked at once, while the
  // look is given time for a poll.
  EXPECT_TRUE(button->isTracking());
  ASSERT_TRUE(waitForLook(EasyButton::HoverLook));
  EXPECT_EQ(shown({23, 23}), kHover);

  QTest::mousePress(button, Qt::LeftButton, {}, {23, 23});
  ASSERT_TRUE(waitForLook(EasyButton::PressedLook));
  EXPECT_EQ(shown({23, 23}), kPressed);

  hover({120, 23}, Qt::LeftButton);  // dragged off the button: the hover look, still tracking
  ASSERT_TRUE(waitForLook(EasyButton::HoverLook));
  hover({23, 23}, Qt::LeftButton);  // back on a hot pixel: pressed again
  ASSERT_TRUE(waitForLook(EasyButton::PressedLook));
  hover({120, 23}, Qt::LeftButton);
  ASSERT_TRUE(waitForLook(EasyButton::HoverLook));
  EXPECT_TRUE(button->isTracking());

  QTest::mouseRelease(button, Qt::LeftButton, {}, {120, 23});  // released outside
  // No Click: the press began on a hot pixel, but the release came outside the button.
  EXPECT_EQ(log.events, (QStringList{"MouseDown", "MouseUp"}));
  ASSERT_TRUE(waitForLook(EasyButton::NormalLook));
  EXPECT_FALSE(button->isTracking());
  EXPECT_EQ(shown({23, 23}), kNormal);
}

TEST_F(ButtonFixture, RightPressKeepsTheHoverLook) {
  button->setPicture(fourStripPicture());
  hover({23, 23});
  ASSERT_TRUE(waitForLook(EasyButton::HoverLook));
  QTest::mousePress(button, Qt::RightButton, {}, {23, 23});
  // Five poll periods, enough for a wrong change to the pressed look to show.
  QTest::qWait(50);
  EXPECT_EQ(button->drawnLook(), EasyButton::HoverLook);
  QTest::mouseRelease(button, Qt::RightButton, {}, {23, 23});
  EXPECT_EQ(log.events, (QStringList{"MouseDown", "MouseUp"}));
}

TEST_F(ButtonFixture, OnlyHotPixelsClickAndSound) {
  button->setPicture(fourStripPicture());
  button->setUseSound(1);
  // Mode 1 needs a filled buffer; without this call the sound count could not rise even on a hot
  // pixel.
  button->GetBytes();
  int sounds = ClickSound::startedCount();

  hover({5, 5});  // grey: visible but not hot
  QTest::mouseClick(button, Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(log.events, (QStringList{"MouseDown", "MouseUp"}));
  EXPECT_EQ(ClickSound::startedCount(), sounds);

  log.clear();
  hover({1, 1});  // white: not part of the button, no input at all
  QTest::mouseClick(button, Qt::LeftButton, {}, {1, 1});
  EXPECT_TRUE(log.events.isEmpty());

  hover({23, 23});  // black: hot
  QTest::mouseClick(button, Qt::LeftButton, {}, {23, 23});
  EXPECT_EQ(log.events, (QStringList{"MouseDown", "MouseUp", "Click"}));
  EXPECT_EQ(ClickSound::startedCount(), sounds + 1);
}

// A widget that notes where presses, releases and wheel turns reach it, and the pointer
// coming and going.
class PressTarget : public QWidget {
 public:
  using QWidget::QWidget;
  QStringList seen;

 protected:
  // The base handlers are not called, so the events stay accepted and go no further up to the
  // parent.
  void mousePressEvent(QMouseEvent* event) override { note("press", event); }
  void mouseReleaseEvent(QMouseEvent* event) override { note("release", event); }
  void wheelEvent(QWheelEvent* event) override {
    seen << QStringLiteral("wheel %1,%2").arg(event->position().x()).arg(event->position().y());
  }
  void enterEvent(QEnterEvent*) override { seen << QStringLiteral("enter"); }
  void leaveEvent(QEvent*) override { seen << QStringLiteral("leave"); }

 private:
  void note(const char* what, QMouseEvent* event) {
    seen << QStringLiteral("%1 %2,%3")
                .arg(QLatin1String(what))
                .arg(event->position().x())
                .arg(event->position().y());
  }
};

TEST_F(ButtonFixture, UnmaskedButtonPaintsAndTakesOnlyItsShape) {
  auto* beneath = new PressTarget(&host);
  // This widget starts at (10, 10) and the button at (20, 20), so the button's (1, 1) is (11, 11)
  // in the widget's own terms, as the log shows later.
  beneath->setGeometry(10, 10, 100, 100);
  beneath->setAutoFillBackground(true);
  beneath->setPalette(QPalette(QColor(40, 60, 120)));
  // A child added to a window already shown stays hidden until it is shown itself.
  beneath->show();
  // The other widget was created later and so lies on top until the button is raised.
  button->raise();
  button->setUnmasked(true);
  button->setPicture(fourStripPicture());
  EXPECT_TRUE(button->mask().isEmpty()) << "no window shape";
  EXPECT_FALSE(button->outline().contains(QPoint(1, 1)));
  EXPECT_TRUE(button->outline().contains(QPoint(5, 5)));

  QImage image = host.grab().toImage();
  EXPECT_EQ(image.pixelColor(20 + 1, 20 + 1), QColor(40, 60, 120))
      << "what lies beneath shows through white mask pixels";
  EXPECT_EQ(image.pixelColor(20 + 23, 20 + 23), kNormal);

  // White: the pointer is over the widget beneath, with its shape; the press, the release and
  // a wheel turn go on to it, in its own terms.
  beneath->setCursor(Qt::IBeamCursor);
  hover({1, 1});
  EXPECT_EQ(button->cursor().shape(), Qt::IBeamCursor);
  QTest::mouseClick(button, Qt::LeftButton, {}, {1, 1});
  QWheelEvent wheel(QPointF(1, 1), button->mapToGlobal(QPointF(1, 1)), {}, {0, 120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(button, &wheel);
  EXPECT_TRUE(log.events.isEmpty());
  // Enter comes once, from the hover, and not again with the press.
  EXPECT_EQ(beneath->seen, (QStringList{"enter", "press 11,11", "release 11,11", "wheel 11,11"}));

  // Black: hot; the pointer left the widget beneath, which hears nothing of the click.
  beneath->seen.clear();
  hover({23, 23});
  EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseClick(button, Qt::LeftButton, {}, {23, 23});
  EXPECT_EQ(log.events, (QStringList{"MouseDown", "MouseUp", "Click"}));
  EXPECT_EQ(beneath->seen, QStringList{"leave"});

  button->setUnmasked(false);  // back to a shaped button
  EXPECT_TRUE(button->mask().contains(QPoint(5, 5)));
  EXPECT_FALSE(button->mask().contains(QPoint(1, 1)));
}

TEST_F(ButtonFixture, SilentWhileModeIsZeroOrBufferEmpty) {
  int sounds = ClickSound::startedCount();
  // Without a picture there is no mask, so a click at (10, 10) counts.
  button->resize(46, 46);
  hover({10, 10});
  QTest::mouseClick(button, Qt::LeftButton, {}, {10, 10});  // mode 0
  button->setUseSound(1);  // mode 1, but the buffer was never filled
  QTest::mouseClick(button, Qt::LeftButton, {}, {10, 10});
  // Both clicks arrive; only their sound is held back.
  EXPECT_EQ(log.events.count("Click"), 2);
  EXPECT_EQ(ClickSound::startedCount(), sounds);
  button->GetBytes();
  QTest::mouseClick(button, Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(ClickSound::startedCount(), sounds + 1);
}

TEST_F(ButtonFixture, PictureWhoseHeightIsNoMultipleOfFour) {
  // 50 rows: strip height 12 (12.5 to the even 12), hover from row 12, pressed from row 25,
  // and the mask row under Y = 0 is 38 (37.5 to the even 38).
  QImage picture(46, 50, QImage::Format_RGB32);
  picture.fill(Qt::white);
  // Each grey level equals its row number, so the first pixel of the back image tells which row a
  // strip was read from.
  for (int row = 0; row < 50; ++row) picture.setPixelColor(0, row, QColor(row, row, row));
  // This is the only black pixel in column 10, so tracking starts just when the mask row read for
  // Y = 0 is 38.
  picture.setPixelColor(10, 38, Qt::black);
  picture.setPixelColor(11, 37, Qt::black);  // the row 37 would be hot only with other rounding
  button->setPicture(picture);
  EXPECT_EQ(button->size(), QSize(46, 12));
  hover({10, 0});
  EXPECT_TRUE(button->isTracking()) << "row 38 is black";
  ASSERT_TRUE(waitForLook(EasyButton::HoverLook));
  EXPECT_EQ(button->backImage().pixelColor(0, 0), QColor(12, 12, 12));
  QTest::mousePress(button, Qt::LeftButton, {}, {10, 0});
  ASSERT_TRUE(waitForLook(EasyButton::PressedLook));
  EXPECT_EQ(button->backImage().pixelColor(0, 0), QColor(25, 25, 25));
  QTest::mouseRelease(button, Qt::LeftButton, {}, {10, 0});
}

TEST_F(ButtonFixture, PlainButtonDrawsFrameBevelAndSunkenBevel) {
  button->setCaption(QStringLiteral("&Go"));
  button->resize(46, 46);
  const QColor frame(207, 207, 207), face(192, 192, 192), white(Qt::white), black(Qt::black);
  QImage normal = button->grab().toImage();
  EXPECT_EQ(normal.pixelColor(0, 0), frame);
  EXPECT_EQ(normal.pixelColor(45, 45), frame);
  EXPECT_EQ(normal.pixelColor(1, 1), face);

  // The column just right of the button still counts as inside.
  hover({45, 20});
  // Moved without a move event, so the poll alone must judge column 46, one past the last pixel.
  QCursor::setPos(button->mapToGlobal(QPoint(46, 20)));
  ASSERT_TRUE(waitForLook(EasyButton::HoverLook));
  // About three polls, each of which would drop the hover look if the cursor counted as outside.
  QTest::qWait(30);
  EXPECT_EQ(button->drawnLook(), EasyButton::HoverLook);
  QImage raised = button->grab().toImage();
  EXPECT_EQ(raised.pixelColor(0, 0), white);
  // The top line covers columns 0 to 44, and the right line has all of column 45.
  EXPECT_EQ(raised.pixelColor(44, 0), white);
  EXPECT_EQ(raised.pixelColor(45, 0), black) << "the dark lines own the top-right corner";
  EXPECT_EQ(raised.pixelColor(0, 45), black) << "and the bottom-left one";
  EXPECT_EQ(raised.pixelColor(45, 45), black);

  QTest::mousePress(button, Qt::LeftButton, {}, {20, 20});
  QCursor::setPos(button->mapToGlobal(QPoint(20, 20)));
  ASSERT_TRUE(waitForLook(EasyButton::PressedLook));
  QImage sunken = button->grab().toImage();
  EXPECT_EQ(sunken.pixelColor(0, 0), black);
  EXPECT_EQ(sunken.pixelColor(45, 45), white);
  // The pressed caption moves one pixel right and down.
  QImage captionNormal = raised.copy(2, 2, 42, 42), captionPressed = sunken.copy(3, 3, 42, 42);
  // The copies span columns 2 to 43 and 3 to 44, so the one-pixel shift cancels out and the bevel
  // at 0 and 45 stays outside.
  EXPECT_EQ(captionNormal, captionPressed);
  saveRendering(normal.scaled(184, 184), QStringLiteral("button-plain-normal"));
  saveRendering(raised.scaled(184, 184), QStringLiteral("button-plain-hover"));
  saveRendering(sunken.scaled(184, 184), QStringLiteral("button-plain-pressed"));
  QTest::mouseRelease(button, Qt::LeftButton, {}, {20, 20});
  EXPECT_EQ(log.events, (QStringList{"MouseDown", "MouseUp", "Click"}));
}

TEST_F(ButtonFixture, PropertyChangesRedrawTheLookShown) {
  button->resize(46, 46);
  hover({20, 20});
  ASSERT_TRUE(waitForLook(EasyButton::HoverLook));
  button->setCaption(QStringLiteral("Hi"));
  // No wait here: the setter must redraw at once in the look already shown.
  EXPECT_EQ(button->drawnLook(), EasyButton::HoverLook);
  EXPECT_EQ(shown({0, 0}), QColor(Qt::white));
  // Disabled: the same bevel, the caption grey.
  button->setForeColor(0x000000FF);
  // The low byte of a colour value is red, so 0x000000FF draws as (255, 0, 0).
  QImage red = button->grab().toImage();
  button->setEnabled(false);
  QImage grey = button->grab().toImage();
  EXPECT_EQ(grey.pixelColor(0, 0), QColor(Qt::white));
  bool sawRed = false, sawGrey = false;
  // Where the letters fall depends on the font, so the scan looks for one pixel of the full colour
  // anywhere.
  for (int y = 0; y < 46; ++y)
    for (int x = 0; x < 46; ++x) {
      sawRed |= red.pixelColor(x, y) == QColor(255, 0, 0);
      sawGrey |= grey.pixelColor(x, y) == QColor(128, 128, 128);
    }
  EXPECT_TRUE(sawRed);
  EXPECT_TRUE(sawGrey);
  saveRendering(grey.scaled(184, 184), QStringLiteral("button-plain-disabled"));
}

TEST_F(ButtonFixture, CaptionPlacements) {
  button->resize(60, 40);
  button->setBackColor(0x00FFFFFF);
  button->setForeColor(0);
  button->setCaption(QStringLiteral("X"));
  auto inkBox = [&] {
    QImage image = button->grab().toImage();
    QRect box;
    // Starting at 1 and stopping at 38 and 58 leaves out the outermost frame pixels; dark text on
    // the white face counts as ink.
    for (int y = 1; y < 39; ++y)
      for (int x = 1; x < 59; ++x)
        if (image.pixelColor(x, y).lightness() < 100) box |= QRect(x, y, 1, 1);
    return box;
  };
  struct Case {
    int align;
    bool left, right, top, bottom;
  };
  // Placement numbers are not text flags: 4 is top left, 8 bottom right and 0 centred, while 9 is
  // out of range and falls back to top left.
  for (Case c : {Case{4, true, false, true, false}, Case{8, false, true, false, true},
                 Case{0, false, false, false, false}, Case{9, true, false, true, false}}) {
    button->setAlign(c.align);
    QRect box = inkBox();
    // Stops here when nothing was drawn: a null rectangle has left 0 and right -1, which would
    // pass as top left.
    ASSERT_FALSE(box.isEmpty()) << c.align;
    EXPECT_EQ(box.left() < 15, c.left) << "align " << c.align;
    EXPECT_EQ(box.right() > 45, c.right) << "align " << c.align;
    EXPECT_EQ(box.top() < 10, c.top) << "align " << c.align;
    EXPECT_EQ(box.bottom() > 30, c.bottom) << "align " << c.align;
  }
}

TEST_F(ButtonFixture, AccessKeyClicksWithSoundWhereverTheCursorIs) {
  button->setAccessKey(QStringLiteral("p"));
  button->setUseSound(1);
  button->GetBytes();
  int sounds = ClickSound::startedCount();
  // Far from the button, so neither hover nor a hot pixel can cause the click.
  QCursor::setPos(0, 0);
  host.activateWindow();
  // Shortcuts of a window fire only while it is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  QTest::keyClick(&host, Qt::Key_P, Qt::AltModifier);
  // Click alone: the key sends no MouseDown or MouseUp.
  EXPECT_EQ(log.events, QStringList{"Click"});
  EXPECT_EQ(ClickSound::startedCount(), sounds + 1);
}

TEST(EasyButtonLook, PictureButtonLooks) {
  QWidget host;
  host.setStyleSheet(QStringLiteral("background: rgb(40, 60, 120)"));
  host.resize(80, 80);
  auto* button = new EasyButton(&host);
  button->move(17, 17);
  button->setCaption(QStringLiteral("OK"));
  button->setForeColor(0x00FFFFFF);
  button->setPicture(fourStripPicture());
  host.show();
  QImage image = host.grab().toImage();
  saveRendering(image.scaled(320, 320), QStringLiteral("button-picture-on-window"));
  // Window (18, 18) is the button's (1, 1), a white mask pixel.
  EXPECT_EQ(image.pixelColor(18, 18), QColor(40, 60, 120))
      << "the window shows through white mask pixels";
  // The button's (5, 5) is grey in the mask: visible though not hot.
  EXPECT_EQ(image.pixelColor(17 + 5, 17 + 5), kNormal);
}

}  // namespace
