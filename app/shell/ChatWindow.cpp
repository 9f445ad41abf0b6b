// The chat window's controls as designed.
#include "shell/ChatWindow.h"

#include <QLinearGradient>
#include <QPainter>

// Places two text boxes and an indicator at fixed pixel positions and paints a gradient behind
// them.
ChatWindow::ChatWindow()
    : Form("ChatWindow"),
      Text1(this, "ChatWindow", "Text1", true),
      Text2(this, "ChatWindow", "Text2", true),
      Image4(this) {
  setWindowTitle(QStringLiteral("Chat"));
  resize(420, 360);
  Text1.setGeometry(12, 12, 396, 240);
  Text2.setGeometry(12, 262, 370, 86);
  Image4.setGeometry(387, 262, 21, 22);
}

// The gradient is rebuilt from the current height on each paint, so it always spans the whole
// window.
void ChatWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient fill(0, 0, 0, height());
  fill.setColorAt(0, QColor(78, 44, 120));
  fill.setColorAt(1, QColor(38, 22, 70));
  painter.fillRect(rect(), fill);
}
