// The companion's paintings: two stored bitmaps of "Data\Fotolia\AiPaintingData\" (one whose
// name holds an upper-case "Z", one whose name does not), drawn at random and layered through
// four colour-keyed blend steps.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace painting {

// The values of one merge call, in the order the imaging control takes them.
struct MergeValues {
  bool overlayNext = false;
  int32_t mode = 0;
  int32_t offset = 0;
  bool keyed = false;
  int32_t colour = 0;
  int16_t widthPercent = 0;
  int16_t heightPercent = 0;
  bool operator==(const MergeValues&) const = default;
};

// An imaging control. After a merge call without overlay the next picture put into it
// becomes its base; after one with overlay the next picture put is laid over that base: the
// overlay is stretched to widthPercent x heightPercent of the base (pixel for pixel, so no
// colour is blended) and its pixels of the blend colour are left out when keyed. An empty base
// is a canvas of the overlay's size in the blend colour.
class ImagingControl {
 public:
  const QImage& Picture() const { return picture_; }
  void setPicture(const QImage& picture);
  void clearPicture() { picture_ = QImage(); }
  void Merge(const MergeValues& values);
  // Every merge call made on the control, in order.
  const std::vector<MergeValues>& merges() const { return merges_; }

 private:
  QImage picture_;
  bool overlayArmed_ = false;
  MergeValues armed_;
  std::vector<MergeValues> merges_;
};

// A colour value (red in the low byte) as a colour.
QRgb ColourOf(int32_t colourValue);
// `overlay` laid over `base` under the merge values.
QImage Combine(const QImage& base, const QImage& overlay, const MergeValues& values);

// The painting window's pictures.
struct PaintingControls {
  ImagingControl FX1, FX2, Work1, Work2, Work3;
  QImage Picture1, Picture2, Picture3;  // the base layers; nothing puts a picture into them
  std::function<void(const QImage&)> showPainting;  // Picture4, repainted at once
};

constexpr int kMaxNames = 501;

// The folder's "*.bmp" files, split by an upper-case "Z" in the name; at most 501 of each.
struct PaintingNames {
  QStringList withZ;
  QStringList plain;
};
PaintingNames ListNames(const QString& folder);
QString PaintingFolder();

// Draws two pictures and composes the painting; failing steps go to the error report.
void MakePainting(PaintingControls& controls);

}  // namespace painting
