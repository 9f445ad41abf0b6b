// Uncompressed 32-bit DDS pictures (A8R8G8B8, one level, no mipmaps): the one kind of DDS the
// 3D layer reads. Rows run from the top of the picture down.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace landmedia {

QByteArray EncodeDds(const QImage& image);

// Nothing unless `bytes` is exactly such a picture.
std::optional<QImage> DecodeDds(const QByteArray& bytes);

}  // namespace landmedia
