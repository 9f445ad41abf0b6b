// The chat windows' gradient.
#include "shell/windows/ChatBackground.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

// Fills the widget with a gradient spanning its current height; Qt allows this painter only during
// the widget's paint event.
void PaintChatBackground(QWidget& window) {
  QPainter painter(&window);
  QLinearGradient fill(0, 0, 0, window.height());
  fill.setColorAt(0, QColor(78, 44, 120));
  fill.setColorAt(1, QColor(38, 22, 70));
  painter.fillRect(window.rect(), fill);
}
