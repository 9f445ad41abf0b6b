// Frame lists and their overlay.
#include "presentation/FrameList.h"

#include <QPainter>

// Turns pixels of the mask colour transparent and keeps pictures in a list addressed by 1-based
// position or by key. A file is masked once, when it is read; the list stores what it is given.
// Overlay combines a lookup by position with one by key, and a null image from either ends it.
QImage MaskedFrame(const QImage& picture) {
  QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x)
      if (line[x] == kFrameMaskColour) line[x] = 0;
  }
  return masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage LoadFrameFile(const QString& path) {
  const QImage picture(path);
  return picture.isNull() ? QImage() : MaskedFrame(picture);
}

void FrameList::Add(int position, const QImage& picture, const std::string& key) {
  if (position < 1 || position > Count() + 1) position = Count() + 1;
  // Keys stay unique: the earlier holder loses its key but keeps its picture and position.
  if (!key.empty())
    for (auto& entry : items_)
      if (entry.key == key) entry.key.clear();
  items_.insert(items_.begin() + (position - 1), Entry{picture, key});
}

QImage FrameList::Item(int position) const {
  if (position < 1 || position > Count()) return {};
  return items_[static_cast<size_t>(position - 1)].picture;
}

QImage FrameList::Keyed(const std::string& key) const {
  for (const auto& entry : items_)
    if (entry.key == key) return entry.picture;
  return {};
}

std::string FrameList::KeyOf(int position) const {
  if (position < 1 || position > Count()) return {};
  return items_[static_cast<size_t>(position - 1)].key;
}

QImage FrameList::Overlay(int position, const std::string& key) const {
  const QImage top = Item(position);
  QImage base = Keyed(key);
  if (top.isNull() || base.isNull()) return {};
  // The conversion gives a format QPainter can draw on; the drawing changes only this copy, not
  // the picture in the list.
  base = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&base);
  painter.drawImage(0, 0, top);
  return base;
}
