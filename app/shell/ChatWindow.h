// The detached chat window: its own reply box and input box beside the main window's.
#pragma once

#include <QLabel>

#include "platform/Controls.h"
#include "platform/Forms.h"

class ChatWindow : public Form {
  Q_OBJECT
 public:
  ChatWindow();

  TextBox Text1;  // the character's replies
  TextBox Text2;  // the user's input
  QLabel Image4;  // the "thinking" indicator while a turn runs

  // Docking back into the main window's console: the console shows again and takes the
  // chat window's texts (input first, then replies); the window itself is left as it is.
  void DockIntoConsole();
  // The exit button: docks, then hides the window.
  void Image2_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
};
