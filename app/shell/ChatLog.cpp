// The chat-log window's controls.
#include "shell/ChatLog.h"

// Lays out one locked text box with an 8-pixel margin on every side.
ChatLog::ChatLog() : Form("ChatLog"), Text1(this, "ChatLog", "Text1", true) {
  setWindowTitle(QStringLiteral("Chat Log"));
  resize(420, 320);
  Text1.setGeometry(8, 8, 404, 304);
  Text1.setLocked(true);
}
