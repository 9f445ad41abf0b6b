// The one reader of the pictures a 3D view is given (level skies, colour and height maps,
// texture sets, hair, clothes, a model's own textures, the news picture): DDS through our own
// reader, everything else through Qt's image readers, each bounded in size before and while it
// is decoded. The engine hands the pixels to Irrlicht; Irrlicht never decodes a picture file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

namespace threed {

struct PictureLimits {
  qint64 fileBytes = 64 << 20;
  int side = 16384;                 // pixels each way
  qint64 pixels = qint64(1) << 26;  // 64 million: 256 MB as 32-bit pixels
};
inline constexpr PictureLimits kPictureLimits{};

struct PictureRead {
  QImage picture;       // null when refused
  std::string problem;  // why it was refused
};

// The picture of a file's bytes.
PictureRead ReadPictureFile(const QByteArray& bytes, const PictureLimits& limits = kPictureLimits);

}  // namespace threed
