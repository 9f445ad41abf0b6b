// The detached chat window: its own reply box and input box beside the main window's, with
// minimise, exit, R (reply correction) and pause buttons and a thinking indicator. The window
// runs its own copy of the user's turn on its turn timer. A close request from the system
// unloads it (docking the chat back into the console); its next use creates it anew.
#pragma once

#include <QLabel>

#include "platform/Timer.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"
#include "platform/windows/ShapedForm.h"

class ChatWindow : public Form {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  auto& correctionButton() { return Image3; }
  auto& exitButton() { return Image2; }
  auto& inputBox() { return Text2; }
  auto& minimizeButton() { return Image1; }
  auto& pauseButton() { return Image5; }
  auto& replyBox() { return Text1; }
  auto& thinkingIndicator() { return Image4; }

  ChatWindow();
  void Form_Load() override;
  // The whole window: the conversation is read and typed in it.
  std::vector<QRect> keepClear() const override;
  // Docks the chat back into the console; the window then goes (an unload is never refused).
  void Form_Unload() override;
  // The window's caption: the character's name as the shared state holds it now.
  void showCharacterName();

  TextBox Text1;        // the character's replies
  TextBox Text2;        // the user's input
  PictureImage Image1;  // minimise
  PictureImage Image2;  // exit: docks and hides
  PictureImage Image3;  // R: opens the reply correction
  QLabel Image4;        // the "thinking" indicator while a turn runs
  PictureImage Image5;  // pauses and resumes the self-talk
  Timer Timer1;         // counts five ticks while the window is shown, then stops (100 ms)
  Timer Timer25;        // the user's turn, on its second tick (1 ms)

  // The window's picture from the skin (empty: the window draws its own background), drawn
  // from the top-left corner; ShapedForm1 cuts the window's outline from it.
  void setSkinPicture(const QImage& picture);
  const QImage& SkinPicture() const { return skinPicture_; }
  ShapedForm ShapedForm1{*this, [this]() -> const QImage& { return skinPicture_; }, 0xFF00FF};

  int16_t TurnStep = 0;     // 0: Timer25's next tick shows the indicator, 1: it runs the turn
  int16_t Timer1Ticks = 0;  // Timer1's ticks while the window was shown

  // Docking back into the main window's console: the console shows again and takes the
  // chat window's texts (input first, then replies); the window itself is left as it is.
  void DockIntoConsole();
  // The console boxes' font name, size and text colour, each box from its console twin.
  void takeConsoleFonts();

  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image5_Click();
  void Text2_Change();
  void Text2_KeyUp(int keyCode, int shift);
  void Timer1_Timer();
  void Timer25_Timer();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A close request from the system unloads the window.
  void closeEvent(QCloseEvent* event) override;

 private:
  void unloadAfterTurn();
  bool dockedForUnload_ = false;  // closed during a turn: docked, to be unloaded after it
  QImage skinPicture_;
};

// After the start-up, the box the user types in takes the keyboard: the chat window's input
// box when the chat window is shown, else the console's. The start-up shows the main window
// last, which would otherwise keep the keyboard and let the first typed line fall nowhere.
// From then on, keys typed into the main window while its console is hidden go to the chat
// window's input box.
void GiveKeyboardToInput();
