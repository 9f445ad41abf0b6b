// The picture controls and the outline of a picture.
#include "platform/windows/PictureControls.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/ErrorReport.h"
#include "platform/Text1252.h"

PictureImage::PictureImage(QWidget* parent, std::string window, std::string name)
    : QLabel(parent), window_(std::move(window)), name_(std::move(name)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_TranslucentBackground);
}

void PictureImage::setPicture(const QPixmap& picture) {
  picture_ = picture;
  refresh();
}

void PictureImage::refresh() {
  // A picture without transparency covers the control, and what lies beneath it is not drawn.
  setAttribute(Qt::WA_OpaquePaintEvent,
               !picture_.isNull() && !picture_.hasAlphaChannel() && frameWidth() == 0);
  if (picture_.isNull()) {
    clear();
    return;
  }
  setPixmap(picture_.size() == size()
                ? picture_
                : picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void PictureImage::paintEvent(QPaintEvent* event) {
  const QPixmap shown = pixmap();
  if (shown.isNull() || shown.size() != size() || frameWidth() != 0) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  paintEachPart(painter, event->region(),
                [&](const QRect& part) { painter.drawPixmap(part, shown, part); });
}

void PictureImage::click() {
  if (!isEnabled() || !click_) return;
  errorreport::run(window_, name_ + "_Click", click_);
}

void PictureImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click();
}

void PictureImage::mouseMoveEvent(QMouseEvent* event) {
  if (mouseMove_) errorreport::run(window_, name_ + "_MouseMove", mouseMove_);
  event->accept();  // the pointer over the control is not over the window
}

void PictureImage::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  refresh();
}

Caption::Caption(QWidget* parent, const std::string& caption) : QLabel(parent) {
  setCaption(caption);
}

std::string Caption::text1252() const { return text1252::fromQString(text()); }

void Caption::setCaption(const std::string& caption) { setText(text1252::toQString(caption)); }

QRegion outlineOf(const QImage& picture, QColor key) {
  if (picture.isNull()) return {};
  // The mask image has its set bits on the key colour; as a bitmap those pixels are the ones
  // left out of the region.
  const QImage mask =
      picture.convertToFormat(QImage::Format_RGB32).createMaskFromColor(key.rgb(), Qt::MaskInColor);
  return QRegion(QBitmap::fromImage(mask));
}

void paintEachPart(QPainter& painter, const QRegion& region,
                   const std::function<void(const QRect& part)>& paint) {
  for (const QRect& part : region) {
    painter.setClipRect(part);
    paint(part);
  }
  painter.setClipping(false);
}
