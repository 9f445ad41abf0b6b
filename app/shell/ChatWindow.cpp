// The chat window's controls as designed.
#include "shell/ChatWindow.h"

ChatWindow::ChatWindow()
    : Form("ChatWindow"),
      Text1(this, "ChatWindow", "Text1", true),
      Text2(this, "ChatWindow", "Text2", true),
      Image4(this) {
  setWindowTitle(QStringLiteral("Chat"));
  resize(420, 260);
  Text1.setGeometry(8, 8, 404, 150);
  Text2.setGeometry(8, 166, 378, 86);
  Image4.setGeometry(391, 166, 21, 22);
}
