// Painting a scene frame.
#include "shell/windows/FramePicture.h"

#include <QPainter>

// QLabel's own painting is not called, so a null frame draws nothing.
void FramePicture::paintEvent(QPaintEvent*) {
  if (frame_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, frame_);
}
