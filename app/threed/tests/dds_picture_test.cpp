// Our DDS reader: 32-bit with alpha, 24-bit, and the files it refuses.
#include <gtest/gtest.h>

#include "model_files.h"
#include "threed/irrlicht/DdsPicture.h"

namespace {

// The view borrows the array's memory, so a temporary array must be read within the same full
// expression, as the calls below do.
std::string_view Bytes(const QByteArray& bytes) {
  return {bytes.constData(), size_t(bytes.size())};
}

TEST(DdsPictureTest, ReadsUncompressedPictures) {
  const std::vector<QColor> pixels{QColor(255, 0, 0, 128), QColor(0, 255, 0, 255),
                                   QColor(0, 0, 255, 0),   QColor(10, 20, 30, 40),
                                   QColor(1, 2, 3, 4),     QColor(200, 100, 50, 25)};
  const QImage argb = threed::ReadDdsPicture(Bytes(DdsFile(3, 2, pixels, 32)));
  ASSERT_EQ(argb.size(), QSize(3, 2));
  // Index i counts along the rows: pixel 4 is read at column 1, row 1 and must be QColor(1, 2, 3,
  // 4), alpha included.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(QColor::fromRgba(argb.pixel(i % 3, i / 3)), pixels[i]) << i;

  const QImage rgb = threed::ReadDdsPicture(Bytes(DdsFile(3, 2, pixels, 24)));
  ASSERT_EQ(rgb.size(), QSize(3, 2));
  // Column 2, row 1 is the last of the six pixels; its alpha of 25 has no place in 24 bits, so 255
  // is expected.
  EXPECT_EQ(QColor::fromRgba(rgb.pixel(2, 1)), QColor(200, 100, 50, 255)) << "opaque";
}

TEST(DdsPictureTest, RefusesWhatItDoesNotRead) {
  const QByteArray good = DdsFile(2, 2, std::vector<QColor>(4, Qt::red), 32);
  EXPECT_TRUE(threed::ReadDdsPicture(Bytes(DdsFile(2, 2, {}, 32, "DXT1"))).isNull());
  // One byte less than the whole picture is enough for a refusal.
  EXPECT_TRUE(threed::ReadDdsPicture(Bytes(good.left(good.size() - 1))).isNull()) << "cut short";
  EXPECT_TRUE(threed::ReadDdsPicture(Bytes(QByteArray("PNG not a dds"))).isNull());
  EXPECT_TRUE(threed::ReadDdsPicture({}).isNull());
}

}  // namespace
