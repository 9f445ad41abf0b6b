// The land window "Morvek 3D": the 3D land drawn by the render pass over the whole client area
// below the menu (966 x 731 pixels, not rescaled), the menu opening the two dressing rooms, with
// the companion and the user's avatar, and the chat line the user types into the window's hidden
// box, drawn over the land. Its timers blink the caret, count the sent line's display, run the chat
// turn and move the companion's face (blink, smile, eyebrow). F5 with F12 and F6 show and hide the
// builder panel, which lies over the view at the window's left edge; it is hidden until the land is
// built. Closing the window hides it; the land keeps its state for the next showing.
#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "platform/Timer.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "threed/land/LandChatLine.h"
#include "threed/land/LandFrameLoop.h"
#include "threed/land/windows/BuilderPanel.h"
#include "threed/views/windows/ViewPictureBox.h"

class Morvek3D : public Form, public threed::LandWindowView, public threed::LandChatBox {
  Q_OBJECT
 public:
  Morvek3D();
  ~Morvek3D() override;
  void Form_Load() override;
  // Its title bar and menu, and the middle of the land's view, where the characters stand.
  std::vector<QRect> keepClear() const override;

  QMenuBar MenuBar;
  QMenu mnuMenu;                           // "Menu"
  QAction* mnuDressingRoom = nullptr;      // "Dressing Room Xaro"
  QAction* mnuDressingRoomUser = nullptr;  // "Dressing Room User"
  ViewPictureBox Picture;                  // the land's view, the whole client area below the menu
  BuilderPanel SSTab1;                     // the builder panel, over the view at its left edge
  TextBox Text1;                           // the chat line's box, outside the client area
  Timer CharAActivityTimer;                // 1000 ms
  Timer MainTimer;                         // 100 ms
  Timer CharABlinkTimer;                   // 20 ms
  Timer Timer25;                           // 1 ms, the turn
  Timer Text2DTickerTimer1;                // 75 ms, the sent line's display
  Timer TextCursorTimer;                   // 500 ms, the caret mark

  void Text1_Change();
  void Text1_KeyUp(int keyCode, int shift);
  void TextCursorTimer_Timer();
  void Text2DTickerTimer1_Timer();
  void Timer25_Timer();
  void MainTimer_Timer();
  void CharAActivityTimer_Timer();
  void CharABlinkTimer_Timer();
  void Form_GotFocus();
  void mnuDressingRoom_Click();
  void mnuDressingRoomUser_Click();

  // Whether the builder panel is shown (F5 with F12 shows it, F6 hides it).
  bool builderPanelShown() const { return threed::builder().BuilderPanelShown; }

  // threed::LandWindowView
  int clientWidth() override { return width(); }
  int coveredLeft() override { return SSTab1.isVisibleTo(this) ? SSTab1.width() : 0; }
  int coveredHeight() override { return SSTab1.isVisibleTo(this) ? SSTab1.height() : 0; }
  void emptyChatBox() override { Text1.setText(""); }
  void showBuilderPanel(bool shown) override;
  void startCompanionTimers() override;
  QPoint cursorPosition() override;
  void builderStarted() override;
  void builderFrame(float heading, const threed::BuilderMouse& mouse) override;

  // threed::LandChatBox
  std::string text() override { return Text1.Text(); }
  void setText(const std::string& text) override { Text1.setText(text); }
  int caret() override { return Text1.SelStart(); }
  void setCaret(int position) override { Text1.setSelStart(position); }
  void setCaretTimer(bool on) override { TextCursorTimer.setEnabled(on); }
  void setTickerTimer(bool on) override { Text2DTickerTimer1.setEnabled(on); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int16_t TurnTimerTicks = 0;
  int16_t BlinkClosing = 0;
  int16_t BlinkStep = 0;
  QSet<int> keysHeld_;  // Qt keys held while the window is active
};

// The main menu's "Xaro 3D": the land window shown and the land started through the view
// start's "Morvek3d" mode.
void ShowLandWindow();
// Shows a window of the land (a dressing room) beside the land window while that is shown,
// clear of the characters it shows.
void ShowBesideLandWindow(Form& window);
