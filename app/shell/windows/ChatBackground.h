// The background of the chat window and the chat log before a skin dresses them: one violet
// gradient from top to bottom.
#pragma once

class QWidget;

void PaintChatBackground(QWidget& window);
