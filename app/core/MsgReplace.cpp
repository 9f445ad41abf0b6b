// The reply-correction window's controls.
#include "core/MsgReplace.h"

// Lays out three rows, 30 apart, each a check box with its reply's text box beside it, and the
// correction box below them; it attaches no handlers and fills in no text.
MsgReplace::MsgReplace()
    : Form("MsgReplace"),
      Text13(this, "MsgReplace", "Text13"),
      Text7(this, "MsgReplace", "Text7"),
      Text6(this, "MsgReplace", "Text6"),
      Text8(this, "MsgReplace", "Text8"),
      Check6(this, "MsgReplace", "Check6"),
      Check4(this, "MsgReplace", "Check4"),
      Check3(this, "MsgReplace", "Check3") {
  setWindowTitle(QStringLiteral("Correct a Reply"));
  resize(460, 170);
  Check6.setGeometry(8, 10, 20, 24);
  Text13.setGeometry(32, 10, 420, 24);
  Check4.setGeometry(8, 40, 20, 24);
  Text7.setGeometry(32, 40, 420, 24);
  Check3.setGeometry(8, 70, 20, 24);
  Text6.setGeometry(32, 70, 420, 24);
  Text8.setGeometry(32, 110, 420, 24);
}
