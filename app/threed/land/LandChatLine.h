// The land window's chat line: what the user types into the window's hidden box is drawn over
// the land with a blinking caret mark "|"; Enter hands the line to a chat turn (the typed
// turn's Land input) and the sent line stays on show for 50 ticks of 75 ms while the frame
// fades it out. This keeps the drawn line (LandInMessage) and its display count
// (LandInMessageFade); the land window is reached through LandChatBox.
#pragma once

#include <string>

namespace threed {

class LandChatBox {
 public:
  virtual ~LandChatBox() = default;
  virtual std::string text() = 0;
  virtual void setText(const std::string& text) = 0;
  virtual int caret() = 0;
  virtual void setCaret(int position) = 0;
  virtual void setCaretTimer(bool on) = 0;   // TextCursorTimer, 500 ms
  virtual void setTickerTimer(bool on) = 0;  // Text2DTickerTimer1, 75 ms
};

// The typed text with "|" at the caret.
std::string LineWithCaret(const std::string& typed, int caret);

void ChatTextChanged(LandChatBox& box);  // Text1_Change
// Text1_KeyUp; true for Enter, whose line the window then hands to the typed turn.
bool ChatKeyReleased(LandChatBox& box, int keyCode);
void ChatCaretBlink(LandChatBox& box);  // TextCursorTimer_Timer
void ChatTickerTick(LandChatBox& box);  // Text2DTickerTimer1_Timer

}  // namespace threed
