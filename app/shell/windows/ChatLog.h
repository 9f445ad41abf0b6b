// The chat-log window: shows the transcript of the conversation (see ChatLogging), one
// "name: message" line a turn side. The user can edit it, which changes the transcript, and
// save it to a text file; closing the window only hides it.
#pragma once

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class ChatLog : public Form {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  auto& transcriptBox() { return Text1; }

  ChatLog();
  void Form_Load() override;

  // Shows `transcript` whole, scrolled to its end.
  void showTranscript(const std::string& transcript);

  TextBox Text1;          // the transcript
  PictureImage Picture1;  // saves the transcript

  // Asks for a text file and writes the transcript to it, followed by CR LF; a cancelled
  // dialog writes nothing. The file is replaced whole or not at all.
  void Picture1_Click();
  // The user's edit of the transcript.
  void Text1_Change();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Hides the window while the program runs; at the program's end the window unloads.
  void closeEvent(QCloseEvent* event) override;

 private:
  bool showing_ = false;
};
