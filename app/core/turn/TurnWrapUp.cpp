// The turn wrap-up.
#include "core/turn/TurnWrapUp.h"

#include <QByteArray>

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/Views.h"
#include "core/text/ReplyFormatting.h"
#include "core/turn/TurnDriver.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"

// Closes a chat turn in two stages that share the global turn state. PrepareWrapUp waits for the
// reply and consumes its ready flag; WrapItUp then files the user's line in the memory text and
// resets the flags and counts for the next turn.
std::string MemoryItem(std::string line) {
  AddPeriod(line);
  return line + "\r\n\r\n";
}

std::string RelevanceReadOut(const std::string& formatted) { return formatted.substr(0, 5); }

void PrepareWrapUp() {
  errorreport::Steps step("MainInterface", "WrapItUp");
  step(1, [] {
    if (g.Character3DOn) {
      g.CharAIdle = true;
      g.CharAIdleTicks = 0;
      g.CharAActivityTicks = 0;
    }
  });
  // The driver sets ReplyReady before it calls here; the bound only guards a turn whose
  // reply never came in.
  step(2, [] { events::waitUntil([] { return g.ReplyReady; }, kReplyWaitMs); });
  // Cleared once the wait is over, so the next turn's wait cannot end on this turn's flag.
  g.ReplyReady = false;
  g.TalkAnimPending = true;
}

void WrapItUp() {
  errorreport::Steps step("MainInterface", "WrapItUp");
  step(10, [] {
    if (const auto& sequenceLoadScene = ProgramTurnHooks().SequenceLoadScene) sequenceLoadScene();
  });
  g.TypedText3D.clear();
  // Must come before step 12, which stores the converted line.
  step(11, [] { g.InMessage = engine::ChangeYouMy(g.InMessage); });
  step(12, [] {
    // Cuts at the first NUL character; without one, find gives npos and the whole line stays.
    g.InMessage = g.InMessage.substr(0, g.InMessage.find('\0'));
    g.MemoryText += MemoryItem(g.InMessage);
  });
  g.PreviousReply = g.EngineReplyCopy;
  g.TurnPending = false;
  g.TicksSinceReply = 0;
  g.TypedTurnsHeld = false;
}

void UnlockInputBoxes() {
  views::reply().unlockInput();
  g.TypedTurnsHeld = false;
}

std::string GetLastRel() {
  g.LastRelevanceText = RelevanceReadOut(engine::GetLastRelevance());
  return g.LastRelevanceText;
}
