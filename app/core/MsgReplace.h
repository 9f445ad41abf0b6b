// The reply-correction window: the character's three last replies, newest first, each with a
// box to pick it, and the box where the user types the correction.
#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"

class MsgReplace : public Form {
  Q_OBJECT
 public:
  MsgReplace();

  TextBox Text13;  // the last reply
  TextBox Text7;   // the reply before it
  TextBox Text6;   // the reply before that
  TextBox Text8;   // the correction
  CheckBox Check6, Check4, Check3;  // pick Text13, Text7 or Text6
};
