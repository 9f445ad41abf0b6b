// The painting's draws and blend steps.
#include "online/Painting.h"

#include <QDir>
#include <QPainter>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Random.h"

namespace painting {

// Composes a painting from two randomly drawn bitmaps by laying pictures over each other in a
// chain of controls. MakePainting loads one bitmap of each kind into FX1 and FX2, then carries the
// result through Work1, Work2, Work3 and back into Work1, which is shown and emptied. In each
// blend Merge sets how the control treats the next setPicture, so the two calls must alternate,
// base before overlay. Combine then does the pixel work.
QRgb ColourOf(int32_t colourValue) {
  return qRgb(colourValue & 0xFF, (colourValue >> 8) & 0xFF, (colourValue >> 16) & 0xFF);
}

QImage Combine(const QImage& base, const QImage& overlay, const MergeValues& values) {
  const QRgb key = ColourOf(values.colour);
  QImage result;
  if (base.isNull()) {
    result = QImage(overlay.size(), QImage::Format_RGB32);
    result.fill(key);
  } else {
    result = base.convertToFormat(QImage::Format_RGB32);
  }
  if (overlay.isNull()) return result;
  // Whole-number division rounds down: 50 percent of a base 101 wide is 50. A percentage of 0
  // gives an empty size, and the base is returned unchanged.
  const QSize size(result.width() * values.widthPercent / 100,
                   result.height() * values.heightPercent / 100);
  if (size.isEmpty()) return result;
  const QImage laid = overlay.convertToFormat(QImage::Format_RGB32)
                          .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const int offset = values.offset;
  // The offset moves the overlay both down and right, and what passes the far edges is cut off.
  // Only those edges are checked, so the offset must not be negative.
  for (int y = 0; y < laid.height() && y + offset < result.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(laid.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(result.scanLine(y + offset));
    for (int x = 0; x < laid.width() && x + offset < result.width(); ++x) {
      // The top byte is set on both sides of the comparison, so only red, green and blue decide
      // whether a pixel is left out.
      const QRgb pixel = from[x] | 0xFF000000u;
      if (values.keyed && pixel == (key | 0xFF000000u)) continue;
      to[x + offset] = pixel;
    }
  }
  return result;
}

void ImagingControl::setPicture(const QImage& picture) {
  if (overlayArmed_) {
    picture_ = Combine(picture_, picture, armed_);
    // One merge call serves one overlay; a further picture without a new call replaces the result.
    overlayArmed_ = false;
  } else {
    picture_ = picture;
  }
}

void ImagingControl::Merge(const MergeValues& values) {
  merges_.push_back(values);
  overlayArmed_ = values.overlayNext;
  armed_ = values;
  // The base comes with the next picture put.
  if (!values.overlayNext) picture_ = QImage();
}

QString PaintingFolder() { return paths::underRoot(g.DataRoot, "Data\\Fotolia\\AiPaintingData"); }

PaintingNames ListNames(const QString& folder) {
  PaintingNames names;
  const QStringList files =
      QDir(folder).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Unsorted);
  for (const QString& name : files) {
    QStringList& list =
        name.contains(QLatin1Char('Z'), Qt::CaseSensitive) ? names.withZ : names.plain;
    // Names past the last slot are left out, so every draw names a stored picture.
    if (list.size() < kMaxNames) list.push_back(name);
  }
  return names;
}

namespace {

constexpr int32_t kWhite = 16777215;
// In hexadecimal FF00FF: red 255, green 0, blue 255.
constexpr int32_t kMagenta = 16711935;

QImage LoadBitmap(const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(name);
  QImage picture;
  // An empty name, which an empty list leads to, leaves the path at the folder itself and so ends
  // in error 75, not 481.
  if (name.isEmpty() || !picture.load(path)) {
    if (!QFileInfo(path).isFile()) throw RuntimeError(75, "Path/File access error");
    throw RuntimeError(481, "Invalid picture");
  }
  return picture;
}

// One blend step on `target`: the base, then the overlay, both under the same values.
void BlendStep(ImagingControl& target, const QImage& base, const QImage& overlay, int32_t colour) {
  MergeValues values{false, 2, 0, true, colour, 100, 100};
  target.Merge(values);
  target.setPicture(base);
  values.overlayNext = true;
  target.Merge(values);
  target.setPicture(overlay);
}

}  // namespace

void MakePainting(PaintingControls& controls) {
  const errorreport::Steps step("AiPainting", "MakePainting");
  const QString folder = PaintingFolder();
  PaintingNames names;
  step(2, [&] { names = ListNames(folder); });
  Randomize();
  const auto draw = [](qsizetype count) {
    // Cuts the fraction off: 0.37 of 10 names is slot 3. No names give slot 0, which nameAt
    // answers with an empty name.
    return static_cast<qsizetype>(static_cast<double>(Rnd()) * static_cast<double>(count));
  };
  const qsizetype zSlot = draw(names.withZ.size());
  const qsizetype plainSlot = draw(names.plain.size());
  const auto nameAt = [](const QStringList& list, qsizetype slot) {
    return slot < list.size() ? list[slot] : QString();
  };
  step(5, [&] { controls.FX1.setPicture(LoadBitmap(folder, nameAt(names.withZ, zSlot))); });
  step(6, [&] { controls.FX2.setPicture(LoadBitmap(folder, nameAt(names.plain, plainSlot))); });
  step(7, [&] { BlendStep(controls.Work1, controls.Picture3, controls.FX1.Picture(), kWhite); });
  step(8,
       [&] { BlendStep(controls.Work2, controls.Picture2, controls.Work1.Picture(), kMagenta); });
  // The two bitmaps meet here: FX2 is stretched to Work2's size, and Work2 shows through where FX2
  // is white. With empty base layers the other three blends only copy their overlay.
  step(9, [&] {
    BlendStep(controls.Work3, controls.Work2.Picture(), controls.FX2.Picture(), kWhite);
  });
  step(10,
       [&] { BlendStep(controls.Work1, controls.Picture1, controls.Work3.Picture(), kMagenta); });
  step(11, [&] {
    if (controls.showPainting) controls.showPainting(controls.Work1.Picture());
  });
  controls.Work1.clearPicture();
  controls.Work2.clearPicture();
  controls.Work3.clearPicture();
}

}  // namespace painting
