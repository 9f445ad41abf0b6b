// The chat-log window: the transcript of the conversation, one "name: message" line a turn
// side, kept while the program runs (nothing is written to disk).
#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"

class ChatLog : public Form {
  Q_OBJECT
 public:
  ChatLog();

  TextBox Text1;  // the transcript, read-only to the user
};
