// The picture box of a 3D view.
#include "threed/windows/ViewPictureBox.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include "platform/Text1252.h"
#include "threed/KeyCodes.h"
#include "threed/ThreeDState.h"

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
}

bool ViewPictureBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && event->type() == QEvent::Expose) covered_ = !watched_->isExposed();
  return QWidget::eventFilter(watched, event);
}

void ViewPictureBox::showFrame(const QImage& frame) {
  frame_ = frame;
  update(uncovered());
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

void ViewPictureBox::paintEvent(QPaintEvent*) {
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
  // An opaque frame of the box's own size is copied as it is, in bands of fewer than 65536
  // pixels: Qt hands a larger copy to its thread pool in slices, and waking those threads every
  // frame costs more than the copy itself.
  if (frame_.size() == size() && !frame_.hasAlphaChannel()) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int band = std::max(1, 65535 / std::max(1, frame_.width()));
    for (int top = 0; top < frame_.height(); top += band)
      painter.drawImage(QPoint(0, top), frame_, QRect(0, top, frame_.width(), band));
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
}

void ViewPictureBox::keyPressEvent(QKeyEvent* event) {
  if (const int code = threed::DirectInputKeyCode(event->key())) keys_.insert(code);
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

void ViewPictureBox::wheelEvent(QWheelEvent* event) { mouse_.wheel += event->angleDelta().y(); }
