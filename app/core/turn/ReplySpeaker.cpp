// The speaker of a reply.
#include "core/turn/ReplySpeaker.h"

#include "core/Globals.h"
#include "core/text/ReplyFormatting.h"

// Passes Speaker on first and reads it afterwards, so the side a reply lands on decides its form.
void PassReplySpeaker() {
  if (g.LearningModeOne) {
    if (g.Speaker == "Morvek")
      g.Speaker = "User";
    else if (g.Speaker == "User")
      g.Speaker = "Morvek";
    else if (g.Talkative)
      g.Speaker = "Morvek";
  } else if (g.Talkative) {
    g.Speaker = "Morvek";
  }
}

void HandOverReplySpeaker() {
  PassReplySpeaker();
  // With LearningModeOne, a turn begun on "Morvek" is formatted here.
  if (g.Speaker == "User") FormatOutMessage(g.LastOutMessage);
}
