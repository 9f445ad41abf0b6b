// The land window's chat line.
#include "threed/land/LandChatLine.h"

#include <algorithm>

#include "core/Globals.h"
#include "threed/land/LandState.h"

namespace threed {

// The caret is held to 0 through the text's length, so substr cannot be given a start past the
// end: "abc" with caret 1 gives "a|bc", with 9 "abc|", with -2 "|abc".
std::string LineWithCaret(const std::string& typed, int caret) {
  const size_t at = std::min(static_cast<size_t>(std::max(caret, 0)), typed.size());
  return typed.substr(0, at) + "|" + typed.substr(at);
}

void ChatTextChanged(LandChatBox& box) {
  g.TypedText3D = box.text();
  if (!g.TypedText3D.empty()) box.setCaretTimer(true);
}

bool ChatKeyReleased(LandChatBox& box, int keyCode) {
  LandState& state = land();
  if (!g.TypedText3D.empty()) {
    if (state.LandInMessageFade < 50) {
      // A sent line is still on show: the new key's text is dropped.
      box.setText("");
      box.setTickerTimer(false);
      state.LandInMessageFade = 50;
      box.setCaret(box.caret() + 1);
    }
    state.LandInMessage = LineWithCaret(g.TypedText3D, box.caret());
  } else {
    state.LandInMessage.clear();
  }
  if (keyCode != 13) return false;
  box.setCaretTimer(false);
  // The line was just rebuilt with its mark, and with the caret timer stopped no later blink would
  // take it away.
  std::erase(state.LandInMessage, '|');
  box.setTickerTimer(true);
  g.InMessage = g.TypedText3D;
  return true;
}

// Each call flips CursorShown3D. The showing half rebuilds the line from the typed text, so the
// mark follows a caret moved since the last blink.
void ChatCaretBlink(LandChatBox& box) {
  LandState& state = land();
  if (g.CursorShown3D) {
    std::erase(state.LandInMessage, '|');
    g.CursorShown3D = false;
    return;
  }
  state.LandInMessage =
      g.TypedText3D.empty() ? std::string() : LineWithCaret(g.TypedText3D, box.caret());
  g.CursorShown3D = true;
}

void ChatTickerTick(LandChatBox& box) {
  LandState& state = land();
  --state.LandInMessageFade;
  if (state.LandInMessageFade > 0) return;
  box.setText("");
  state.LandInMessage.clear();
  box.setTickerTimer(false);
  // Back at 50 the count reads as "no sent line on show", which is what ChatKeyReleased tests.
  state.LandInMessageFade = 50;
}

}  // namespace threed
