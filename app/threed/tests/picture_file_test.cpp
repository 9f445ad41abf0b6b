// The 3D views' picture reader: the formats it reads, and pictures whose size is past the
// bounds refused from their headers, before a pixel is decoded.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include "model_files.h"
#include "threed/irrlicht/PictureFile.h"

namespace {

QByteArray Saved(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes;
}

// The headers of a 24-bit BMP of `width` x `height` pixels, with no pixels after them.
QByteArray BmpHeader(qint32 width, qint32 height) {
  QByteArray bytes(54, '\0');
  auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<quint32>(width));
  put32(22, static_cast<quint32>(height));
  qToLittleEndian<quint16>(1, bytes.data() + 26);
  qToLittleEndian<quint16>(24, bytes.data() + 28);
  return bytes;
}

TEST(PictureFileTest, ReadsWhatQtAndOurDdsReaderRead) {
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  for (const char* format : {"PNG", "BMP", "PPM", "JPG"}) {
    const threed::PictureRead read = threed::ReadPictureFile(Saved(picture, format));
    ASSERT_FALSE(read.picture.isNull()) << format << ": " << read.problem;
    EXPECT_EQ(read.picture.size(), QSize(4, 2)) << format;
    EXPECT_NEAR(qGreen(read.picture.pixel(1, 1)), 200, 8) << format;
  }
  const threed::PictureRead dds = threed::ReadPictureFile(DdsFile(1, 1, {QColor(220, 30, 30)}, 32));
  ASSERT_FALSE(dds.picture.isNull()) << dds.problem;
  EXPECT_EQ(QColor(dds.picture.pixel(0, 0)), QColor(220, 30, 30));
}

TEST(PictureFileTest, RefusesPicturesPastTheBoundsAndWhatIsNoPicture) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* problem;
  };
  const Case cases[] = {
      {"a BMP wider than the bound", BmpHeader(100000, 4), "too large"},
      {"a BMP of too many pixels", BmpHeader(16000, 16000), "too large"},
      {"a PPM taller than the bound", QByteArray("P6\n4 20000\n255\n"), "too large"},
      {"a TGA (Qt reads none)", QByteArray::fromHex("00000200000000000000000001000100180000ff00"),
       "not a picture"},
      {"no picture", QByteArray("just some text"), "not a picture"},
      {"nothing", QByteArray(), "not a picture"},
  };
  for (const Case& c : cases) {
    const threed::PictureRead read = threed::ReadPictureFile(c.bytes);
    EXPECT_TRUE(read.picture.isNull()) << c.name;
    EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.name << ": " << read.problem;
  }
  // The bounds are the reader's: a smaller one refuses a picture the default takes.
  const QByteArray square = Saved(QImage(64, 64, QImage::Format_RGB32), "PNG");
  EXPECT_FALSE(threed::ReadPictureFile(square).picture.isNull());
  EXPECT_TRUE(threed::ReadPictureFile(square, {.fileBytes = 1 << 20, .side = 32}).picture.isNull());
}

}  // namespace
