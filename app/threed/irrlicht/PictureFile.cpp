// The 3D layer's picture reader; see PictureFile.h.
#include "threed/irrlicht/PictureFile.h"

#include <QBuffer>
#include <QImageReader>

#include "threed/irrlicht/DdsPicture.h"

namespace threed {
namespace {

// The side checks come first, then the area is multiplied in 64 bits so it cannot overflow an int.
// With the default limits 16384 x 4096 just fits, while 16384 x 16384 passes both side checks and
// fails on its area.
bool Fits(QSize size, const PictureLimits& limits) {
  return size.width() > 0 && size.height() > 0 && size.width() <= limits.side &&
         size.height() <= limits.side &&
         qint64(size.width()) * qint64(size.height()) <= limits.pixels;
}

std::string SizeText(QSize size) {
  return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

}  // namespace

PictureRead ReadPictureFile(const QByteArray& bytes, const PictureLimits& limits) {
  PictureRead read;
  if (bytes.size() > limits.fileBytes) {
    read.problem = "the picture file is too large";
    return read;
  }
  // A null picture here is not yet a refusal: the bytes go on to Qt's readers, and a problem is
  // set only if those fail too.
  read.picture = ReadDdsPicture(std::string_view(bytes.constData(), size_t(bytes.size())));
  if (!read.picture.isNull()) {
    if (!Fits(read.picture.size(), limits)) {
      read.problem = "a picture of " + SizeText(read.picture.size()) + " pixels is too large";
      read.picture = QImage();
    }
    return read;
  }
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  // The reader's own bound while it decodes, for formats whose size shows only then.
  reader.setAllocationLimit(static_cast<int>((limits.pixels * 4) >> 20) + 1);
  if (!reader.canRead()) {
    read.problem = "not a picture that can be read";
    return read;
  }
  const QSize size = reader.size();
  // An invalid size means the format does not tell it before decoding; such a picture goes on and
  // is measured once decoded.
  if (size.isValid() && !Fits(size, limits)) {
    read.problem = "a picture of " + SizeText(size) + " pixels is too large";
    return read;
  }
  QImage picture = reader.read();
  if (picture.isNull()) {
    read.problem = "the picture cannot be read: " + reader.errorString().toStdString();
    return read;
  }
  // Checks the decoded pixels themselves, since the size asked for earlier may have been unknown.
  if (!Fits(picture.size(), limits)) {
    read.problem = "a picture of " + SizeText(picture.size()) + " pixels is too large";
    return read;
  }
  read.picture = std::move(picture);
  return read;
}

}  // namespace threed
