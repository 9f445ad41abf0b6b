// Our reader of DDS pictures: uncompressed 32-bit (A8R8G8B8, X8R8G8B8) and 24-bit (R8G8B8)
// surfaces, the first (largest) level only. Compressed, cube and volume files are refused.
#pragma once

#include <QImage>
#include <string_view>

namespace threed {

// The picture of a DDS file's bytes; a null picture when they are not one we read.
QImage ReadDdsPicture(std::string_view bytes);

}  // namespace threed
