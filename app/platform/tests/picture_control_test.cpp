// The picture control of the skins: hue shifts that add up and keep the key colour exact,
// resampling that never blends the key colour into the picture, pixel colours, loading.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/ErrorReport.h"
#include "platform/PictureControl.h"
#include "platform/tests/picture_difference.h"

namespace {

const QRgb kKey = qRgb(255, 0, 255);

// A picture of many hues, saturations and brightnesses, with a key-coloured border.
QImage Swatches() {
  QImage image(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, QColor::fromHsv(x * 359 / 63, 40 + y * 4, 255 - y * 3).rgb());
  for (int x = 0; x < image.width(); ++x) image.setPixel(x, 0, kKey);
  return image;
}

TEST(PictureHue, ShiftsAddUpAndAFullTurnComesBack) {
  const QImage swatches = Swatches();
  struct Case {
    int first, second;
  } cases[] = {{30, -20}, {10, 10}, {-45, 80}, {100, 0}, {63, 37}, {-100, 55}};
  for (const Case& c : cases) {
    const QImage twice = picture::shiftHue(picture::shiftHue(swatches, c.first), c.second);
    const QImage once = picture::shiftHue(swatches, c.first + c.second);
    EXPECT_LE(LargestDifference(twice, once), 2) << c.first << " then " << c.second;
  }
  EXPECT_EQ(LargestDifference(picture::shiftHue(swatches, 0), swatches), 0);
  EXPECT_LE(LargestDifference(picture::shiftHue(swatches, 100), swatches), 1);
}

TEST(PictureHue, TurnsColoursAndKeepsGreysBrightnessAndTheKey) {
  QImage image(5, 1, QImage::Format_RGB32);
  const QRgb in[] = {qRgb(255, 0, 0), qRgb(128, 128, 128), kKey, qRgb(0, 255, 0),
                     qRgb(200, 100, 50)};
  for (int x = 0; x < 5; ++x) image.setPixel(x, 0, in[x]);
  const QImage half = picture::shiftHue(image, 50);                      // half a turn
  EXPECT_EQ(half.pixel(0, 0) & 0xFFFFFF, qRgb(0, 255, 255) & 0xFFFFFF);  // red to cyan
  EXPECT_EQ(half.pixel(1, 0) & 0xFFFFFF, in[1] & 0xFFFFFF);              // grey stays
  EXPECT_EQ(half.pixel(2, 0) & 0xFFFFFF, kKey & 0xFFFFFF);               // the key stays
  // Green turns onto magenta exactly: it is moved off the key so the outline keeps it.
  EXPECT_EQ(half.pixel(3, 0) & 0xFFFFFF, qRgb(255, 0, 254) & 0xFFFFFF);
  const QRgb turned = half.pixel(4, 0);
  EXPECT_EQ(std::max({qRed(turned), qGreen(turned), qBlue(turned)}), 200);
  EXPECT_EQ(std::min({qRed(turned), qGreen(turned), qBlue(turned)}), 50);
}

// A blue disc on the key colour, resampled to sizes up and down: every pixel comes out either
// exactly the key or exactly the disc's blue, never a blend of the two.
TEST(PictureResize, NeverBlendsTheKeyIntoThePicture) {
  QImage disc(120, 90, QImage::Format_RGB32);
  disc.fill(kKey);
  {
    QPainter painter(&disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    painter.drawEllipse(QRect(10, 10, 100, 70));
  }
  for (const QSize size : {QSize(333, 251), QSize(61, 47), QSize(800, 630), QSize(121, 89)}) {
    const QImage scaled = picture::resizeKeyed(disc, size.width(), size.height());
    ASSERT_EQ(scaled.size(), size);
    int key = 0, blue = 0, other = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const QRgb p = scaled.pixel(x, y) & 0xFFFFFF;
        (p == (kKey & 0xFFFFFF) ? key : p == 0x0000FF ? blue : other)++;
      }
    EXPECT_EQ(other, 0) << size.width();
    // The disc keeps its share of the picture (pi/4 of its box).
    const double share = double(blue) / (size.width() * size.height());
    EXPECT_NEAR(share, 3.14159 / 4 * (100.0 * 70) / (120 * 90), 0.03) << size.width();
    EXPECT_EQ(scaled.pixel(0, 0) & 0xFFFFFF, kKey & 0xFFFFFF);
  }
}

TEST(PictureControlTest, PixelColourLoadingAndResizing) {
  QTemporaryDir folder;
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  image.setPixel(0, 0, qRgb(1, 2, 3));
  const QString file = folder.path() + "/picture.bmp";
  ASSERT_TRUE(image.save(file));
  PictureControl control;
  control.LoadFile(file);
  // Counted from 1 at the top-left pixel, as a colour value 0x00BBGGRR.
  EXPECT_EQ(control.PixelColor(1, 1), 0x030201u);
  EXPECT_EQ(control.PixelColor(4, 3), 0x1E140Au);
  for (auto [x, y] : {std::pair{0, 1}, {5, 1}, {1, 4}}) {
    try {
      control.PixelColor(x, y);
      ADD_FAILURE() << x << "," << y;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.number(), 380);
    }
  }
  control.Resize(2, 40, 30);
  EXPECT_EQ(control.Picture().size(), QSize(40, 30));

  const auto errorOf = [&](const QString& path) {
    try {
      control.LoadFile(path);
    } catch (const RuntimeError& error) {
      return error.number();
    }
    return 0;
  };
  EXPECT_EQ(errorOf(folder.path() + "/missing.png"), 53);
  QFile text(folder.path() + "/words.png");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  EXPECT_EQ(errorOf(text.fileName()), 481);
  // A failed load keeps the picture the control had.
  EXPECT_EQ(control.Picture().size(), QSize(40, 30));
}

}  // namespace
