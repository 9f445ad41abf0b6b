// A list of the frames of one animated picture of a scene, as the main window's image lists
// hold them: positions from 1, an optional key per position, and the overlay of one position
// over the keyed one. Pixels of the mask colour (light grey, red, green and blue 192) are
// transparent: a frame file's grey parts let the frame under it show through. The mask is
// turned into transparency when a frame file is loaded, before any resampling, so a smooth
// resize never blends grey into the picture's edges.
#pragma once

#include <QImage>
#include <string>
#include <vector>

inline constexpr QRgb kFrameMaskColour = 0xFFC0C0C0;

// The picture with every pixel of exactly the mask colour made transparent.
QImage MaskedFrame(const QImage& picture);

// A frame file read as a picture (masked); a null image when it is missing or no picture.
QImage LoadFrameFile(const QString& path);

class FrameList {
 public:
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  // Adds `picture` at 1-based `position` (from 1 to Count() + 1; later ones move up). A key
  // already held by another position is taken from it.
  void Add(int position, const QImage& picture, const std::string& key = {});
  // The picture at `position`, or a null image outside the list.
  QImage Item(int position) const;
  QImage Keyed(const std::string& key) const;
  std::string KeyOf(int position) const;
  // The picture of `position` drawn over the one keyed `key`; a null image when either is
  // missing.
  QImage Overlay(int position, const std::string& key) const;

 private:
  struct Entry {
    QImage picture;
    std::string key;
  };
  std::vector<Entry> items_;
};
