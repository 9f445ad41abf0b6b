// The shaped-window control: a window's outline cut from the window's own picture. Apply
// makes the window show exactly the pixels of its picture that are not of the mask colour;
// until the next Apply the window keeps its outline whatever happens to its picture or size.
// A window with an outline has no frame of the window system (one without an outline keeps
// or gets back the frame it had); unless it moves itself, a press
// on its picture (not on a control) drags it.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class ShapedForm {
 public:
  // `picture` gives the window's current picture (its background, drawn from the top-left).
  enum class Drag { ByPicture, ByWindow };
  ShapedForm(QWidget& window, std::function<const QImage&()> picture,
             std::optional<uint32_t> maskColor = std::nullopt, Drag drag = Drag::ByPicture);
  ~ShapedForm();
  ShapedForm(const ShapedForm&) = delete;
  ShapedForm& operator=(const ShapedForm&) = delete;

  // The colour value (0x00BBGGRR) whose pixels are cut away; none cuts nothing.
  std::optional<uint32_t> MaskColor() const { return maskColor_; }
  void setMaskColor(uint32_t color) { maskColor_ = color; }

  // Recomputes the outline from the picture, the window's size and the mask colour. Without a
  // picture or a mask colour the whole window shows, with the frame the outline took from it;
  // beyond the picture nothing shows.
  void Apply();

 private:
  void setFrameless(bool frameless);

  QWidget& window_;
  std::function<const QImage&()> picture_;
  std::optional<uint32_t> maskColor_;
  QObject* dragger_ = nullptr;
  bool tookFrame_ = false;       // the window had a frame until an outline was cut
  Qt::WindowFlags framedFlags_;  // its hints while it had it
};
