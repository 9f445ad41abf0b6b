// The picture control the skins work with: a picture held in memory that is loaded from a
// file, hue-shifted, resampled and read back pixel by pixel, as the skin loader and the hue
// slider need it. Every picture may carry a key colour (magenta unless set otherwise): its
// pixels are the background that a window outline cuts away, so the operations here keep
// them exact: a hue shift leaves them alone and never turns another pixel into the key, and
// resampling decides per pixel between key and picture instead of blending the two.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace picture {

// Magenta, the key colour of the skin pictures, as a colour value (0x00BBGGRR).
inline constexpr uint32_t kMagenta = 0xFF00FF;

// `image` with every pixel's hue turned by `hue` steps of the hue slider's scale (100 steps a
// full turn; negative turns back). Brightness and saturation stay as they were: each pixel's
// largest and smallest channel keep their values. Pixels of the key colour stay as they are.
QImage shiftHue(const QImage& image, int hue, uint32_t key = kMagenta);

// `image` resampled smoothly to width x height. Pixels of the key colour take no part in the
// blending of their neighbours: every pixel of the result is either exactly the key colour or
// a blend of picture pixels only, so a window outline cut from the result has no fringe of
// the key colour.
QImage resizeKeyed(const QImage& image, int width, int height, uint32_t key = kMagenta);

// The outline-ready colour value (0x00BBGGRR) of a pixel colour.
uint32_t colorValue(QRgb rgb);

}  // namespace picture

// One picture control: its picture and the operations on it. A failing operation is a
// run-time error (RuntimeError) for the caller's error report.
class PictureControl {
 public:
  // Loads a picture file (bitmap, PNG or JPEG): 53 "File not found" when there is no such
  // file, 481 "Invalid picture" when it holds no picture.
  void LoadFile(const QString& path);
  const QImage& Picture() const { return picture_; }
  void setPicture(const QImage& picture);

  // Turns the hue by `hue` steps, as shiftHue does; the skins pass 0 for the two further
  // arguments, which change nothing.
  void ShiftHue(int16_t hue, int16_t unused1 = 0, int16_t unused2 = 0);
  // Resamples the picture to width x height pixels; `method` 2 is the smooth resampling the
  // skins ask for, any other value resamples to the nearest pixel.
  void Resize(int method, int width, int height);
  // The colour value (0x00BBGGRR) of the pixel (x, y), counted from 1 at the top-left pixel;
  // 380 "Invalid property value" outside the picture.
  uint32_t PixelColor(int32_t x, int32_t y) const;

 private:
  QImage picture_;
};
