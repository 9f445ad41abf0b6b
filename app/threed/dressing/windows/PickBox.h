// A picture box the colour picker takes colours from with the mouse: it shows a picture (or a
// plain colour where the picture does not reach), may carry a white marker drawn over the
// picture, and reports presses, moves and releases with the button and the point in pixels.
// The colour under a point is always the picture's, never the marker's.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

class PickBox : public QWidget {
  Q_OBJECT
 public:
  explicit PickBox(QWidget* parent);
  const QImage& Picture() const { return picture_; }
  void setPicture(const QImage& picture);
  // The colour shown where there is no picture (a colour value, red in the lowest byte).
  uint32_t BackColor() const { return backColor_; }
  void setBackColor(uint32_t colour);
  // The picture's colour value at `point`; nothing outside the picture.
  std::optional<uint32_t> ColourAt(QPoint point) const;
  // The marker: two white arms of 8 pixels running up and left from `point`.
  void setMarker(QPoint point);
  void clearMarker();
  std::optional<QPoint> Marker() const { return marker_; }

  // Press and release: the button that changed; move: the buttons held.
  std::function<void(Qt::MouseButton, QPoint)> onPress, onRelease;
  std::function<void(Qt::MouseButtons, QPoint)> onMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  uint32_t backColor_ = 0xFFFFFF;
  std::optional<QPoint> marker_;
};
