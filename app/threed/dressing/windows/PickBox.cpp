// The colour picker's picture boxes.
#include "threed/dressing/windows/PickBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ColorValue.h"

// Qt does not clear an opaque-painted widget first, so paintEvent has to fill the whole rectangle
// itself.
PickBox::PickBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PickBox::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PickBox::setBackColor(uint32_t colour) {
  backColor_ = colour;
  update();
}

// The range test comes before the pixel read; an empty picture has no valid point and gives
// nothing everywhere.
std::optional<uint32_t> PickBox::ColourAt(QPoint point) const {
  if (!picture_.valid(point)) return std::nullopt;
  return valueFromColor(QColor(picture_.pixel(point)));
}

void PickBox::setMarker(QPoint point) {
  marker_ = point;
  update();
}

void PickBox::clearMarker() {
  if (!marker_) return;
  marker_.reset();
  update();
}

void PickBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colorFromValue(backColor_));
  painter.drawImage(0, 0, picture_);
  if (marker_) {
    painter.setPen(QPen(Qt::white, 2));
    // For a marker at (20, 30) the arms end at (20, 22) and (12, 30).
    painter.drawLine(*marker_, *marker_ - QPoint(0, 8));
    painter.drawLine(*marker_, *marker_ - QPoint(8, 0));
  }
}

void PickBox::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(event->button(), event->position().toPoint());
}

void PickBox::mouseMoveEvent(QMouseEvent* event) {
  // Unless mouse tracking is turned on, Qt sends moves only while a button is held.
  if (onMove) onMove(event->buttons(), event->position().toPoint());
}

void PickBox::mouseReleaseEvent(QMouseEvent* event) {
  if (onRelease) onRelease(event->button(), event->position().toPoint());
}
