// The picture box of a 3D view.
#include "threed/views/windows/ViewPictureBox.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>
#include <cstring>

#include "platform/Text1252.h"
#include "threed/irrlicht/KeyCodes.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDState.h"

ViewPictureBox::ViewPictureBox(QWidget* parent, std::string viewportName)
    : QWidget(parent), name_(std::move(viewportName)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  threed::RegisterView(name_, this);
}

ViewPictureBox::~ViewPictureBox() { threed::UnregisterView(name_, this); }

// A minimised window, or one the window system has reported covered (an expose that left it
// unexposed), is not drawn: nobody would see the frames. Until the window system has said
// anything of a newly shown window, it counts as seen.
bool ViewPictureBox::seen() const {
  if (painting_) return true;
  if (!isVisible() || window()->isMinimized()) return false;
  return !covered_;
}

void ViewPictureBox::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QWindow* handle = window()->windowHandle();
  if (handle && handle != watched_) {
    if (watched_) watched_->removeEventFilter(this);
    handle->installEventFilter(this);
    watched_ = handle;
    covered_ = false;
  }
  threed::WakeRenderPass();
}

void ViewPictureBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  threed::WakeRenderPass();
}

bool ViewPictureBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && event->type() == QEvent::Expose) {
    covered_ = !watched_->isExposed();
    if (!covered_) threed::WakeRenderPass();
  }
  return QWidget::eventFilter(watched, event);
}

void ViewPictureBox::showFrame(const QImage& frame) {
  frame_ = frame;
  update(uncovered());
}

void ViewPictureBox::showFramePart(const QImage& frame, const QRect& changed) {
  if (frame_.size() != frame.size() || frame_.format() != frame.format()) {
    showFrame(frame);
    return;
  }
  // The box keeps a picture of its own: copying the changed rows into it leaves the layer's
  // frame unshared, so neither side copies a whole frame for a part.
  const QRect part = changed & frame.rect();
  const qsizetype bytes = static_cast<qsizetype>(part.width()) * 4;
  for (int y = part.top(); y <= part.bottom(); ++y)
    std::memcpy(frame_.scanLine(y) + part.left() * 4, frame.constScanLine(y) + part.left() * 4,
                bytes);
  update(uncovered() & part);
}

// Only the part of the box that can be seen shows a new frame: a panel that lies over the view
// and paints all of itself (an opaque sibling above the box) is not painted again with every
// frame.
QRegion ViewPictureBox::uncovered() const {
  QRegion region(rect());
  const QWidget* parent = parentWidget();
  if (!parent) return region;
  const QObjectList& siblings = parent->children();
  for (qsizetype i = siblings.indexOf(const_cast<ViewPictureBox*>(this)) + 1; i < siblings.size();
       ++i) {
    const auto* above = qobject_cast<const QWidget*>(siblings[i]);
    if (above && !above->isWindow() && above->isVisible() && above->autoFillBackground())
      region -= above->geometry().translated(-pos());
  }
  return region;
}

threed::MouseState ViewPictureBox::takeMouse() {
  threed::MouseState taken = mouse_;
  mouse_.dx = mouse_.dy = 0;
  mouse_.wheel = 0;
  return taken;
}

void ViewPictureBox::paintEvent(QPaintEvent* event) {
  // Being painted, the box is seen, whatever the window system has said of its window so far.
  painting_ = true;
  beforePaint();
  painting_ = false;
  QPainter painter(this);
  const std::string& failure = threed::threeD().Failure;
  if (!failure.empty()) {
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                     text1252::toQString(failure));
    return;
  }
  if (frame_.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  // A frame of the box's size is painted only where it was asked to be. An opaque one is
  // copied as it is, in bands of fewer than 16384 pixels: Qt hands a larger copy to its thread
  // pool in slices, and waking those threads every frame costs more than the copy itself.
  if (frame_.size() == size()) {
    if (!frame_.hasAlphaChannel()) painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : event->region()) {
      const int band = std::max(1, 16383 / std::max(1, part.width()));
      for (int top = part.top(); top <= part.bottom(); top += band) {
        const QRect rows(part.left(), top, part.width(), std::min(band, part.bottom() + 1 - top));
        painter.drawImage(rows.topLeft(), frame_, rows);
      }
    }
    return;
  }
  painter.drawImage(rect(), frame_);
}

void ViewPictureBox::mousePressEvent(QMouseEvent* event) {
  const int button = event->button() == Qt::LeftButton     ? 0
                     : event->button() == Qt::RightButton  ? 1
                     : event->button() == Qt::MiddleButton ? 2
                                                           : 3;
  mouse_.buttons[button] = true;
  last_ = event->position().toPoint();
  tracking_ = true;
  threed::WakeRenderPass();
  QWidget::mousePressEvent(event);
}

void ViewPictureBox::mouseReleaseEvent(QMouseEvent* event) {
  const Qt::MouseButtons held = event->buttons();
  mouse_.buttons[0] = held & Qt::LeftButton;
  mouse_.buttons[1] = held & Qt::RightButton;
  mouse_.buttons[2] = held & Qt::MiddleButton;
  mouse_.buttons[3] = held & (Qt::BackButton | Qt::ForwardButton);
  tracking_ = held != Qt::NoButton;
}

void ViewPictureBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (tracking_) {
    mouse_.dx += at.x() - last_.x();
    mouse_.dy += at.y() - last_.y();
  }
  last_ = at;
  tracking_ = true;
  threed::WakeRenderPass();
}

void ViewPictureBox::keyPressEvent(QKeyEvent* event) {
  if (const int code = threed::DirectInputKeyCode(event->key())) keys_.insert(code);
  threed::WakeRenderPass();
  QWidget::keyPressEvent(event);
}

void ViewPictureBox::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat()) keys_.remove(threed::DirectInputKeyCode(event->key()));
  QWidget::keyReleaseEvent(event);
}

void ViewPictureBox::focusOutEvent(QFocusEvent* event) {
  keys_.clear();
  QWidget::focusOutEvent(event);
}

void ViewPictureBox::wheelEvent(QWheelEvent* event) {
  mouse_.wheel += event->angleDelta().y();
  threed::WakeRenderPass();
}
