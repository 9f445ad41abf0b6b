// The turn driver and the high-relevance ring.
#include "core/turn/TurnDriver.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/Views.h"
#include "core/text/ChatTurnBindings.h"
#include "core/text/SentenceSplitting.h"
#include "core/turn/ChatLogging.h"
#include "core/turn/EngineReply.h"
#include "core/turn/IntimacyCheck.h"
#include "core/turn/RelationTeaching.h"
#include "core/turn/ReplySpeaker.h"
#include "core/turn/TurnLine.h"
#include "core/turn/TurnWrapUp.h"
#include "platform/ErrorReport.h"

namespace {

// Runs a chat turn from the incoming line to the shown outcome. RunTurn works through numbered
// steps that share the globals: scripted responders get the first chance, the engine replies only
// if they gave nothing, and both ways meet again at the chat log. CPPEngineStart wraps this with
// the running flag, the view and the wrap-up. The order matters, because later steps read the
// LastOutMessage and Speaker that earlier ones leave.
bool g_turnRunning = false;
// The user's line of the last turn the user typed or spoke, which the self-talk leaves as it is.
std::string g_userLineBefore;

void setHighRelWord(int slot, const std::string& word) {
  switch (slot) {
    case 0: engine::SetHighRelWord0(word); break;
    case 1: engine::SetHighRelWord1(word); break;
    case 2: engine::SetHighRelWord2(word); break;
    case 3: engine::SetHighRelWord3(word); break;
    default: engine::SetHighRelWord4(word); break;
  }
}

}  // namespace

HighRelRing& ProgramHighRelRing() {
  static HighRelRing ring;
  return ring;
}

TurnHooks& ProgramTurnHooks() {
  static TurnHooks hooks;
  return hooks;
}

bool TurnRunning() { return g_turnRunning; }

// The first empty slot ends the words. The index wraps after slot 4, as (4 + 1) % 5 = 0, so a
// sixth word overwrites the oldest.
void PushHighRelWords(const std::string& line) {
  WordArray words = MakeWordArray(100);
  BreakUpSentence(line, words);
  HighRelRing& ring = ProgramHighRelRing();
  for (const std::string& word : words) {
    if (word.empty()) break;
    if (IsTrivialWord(word) || word == ".") continue;
    ring.HighRelWords[ring.HighRelIndex] = word;
    setHighRelWord(ring.HighRelIndex, word);
    ring.HighRelIndex = (ring.HighRelIndex + 1) % 5;
  }
}

TurnOutcome RunTurn(const std::string& line) {
  TurnHooks& hooks = ProgramTurnHooks();
  TurnOutcome outcome;
  // Both earlier texts are saved before this turn overwrites them; WithMineNamed needs them below.
  const std::string replyBefore = g.LastOutMessage;
  const std::string userLineBefore = g_userLineBefore;
  if (g.TurnFromUser) g_userLineBefore = line;
  errorreport::Steps step("MainInterface", "CPPEngineStart");
  step(1, [] { PushHighRelWords(g.InMessage); });
  step(2, [] {
    if (g.Character3DOn && g.CharABrowRaised) g.CharABusy = true;
  });
  // Learning is off for any turn not from the user. In a user's turn, a value other than 0 or 1
  // leaves the engine's setting as it was.
  step(3, [] {
    if (g.Learning.equals(1) && g.TurnFromUser) engine::LearningEnable();
    if (g.Learning.equals(0) || !g.TurnFromUser) engine::LearningDisable();
  });
  bool answered = false;
  step(4, [&] {
    const auto reply = OfferToResponders(hooks.CheckSequenceTurn);
    if (reply) {
      g.LastOutMessage = *reply;
      answered = true;
      // The engine's last reply is the one the user saw: a line that only reacts to it is
      // about it.
      engine::SetRawOutMessage(*reply);
    }
  });
  if (!answered) {
    // Comes before the engine's reply, so a relation taught by this line can already count in it.
    step(5, [&] { XMeansY(line); });
    outcome.responseLimitEnds = GetEngineReply(
        g.TurnFromUser ? WithAgeNamed(WithMineNamed(line, userLineBefore, replyBefore)) : line);
    step(6, [&] { outcome.trigger = TriggerPictureFor(g.LastOutMessage); });
  }
  // Every reply the user sees is logged and offered for correction, the scripted ones (an
  // I-say rule's answer, a greeting) as one reply.
  step(7, [] { ChatLogPublish(); });
  // After a scripted answer the mode and second reply in the globals were not set by this turn, so
  // they are not copied.
  step(8, [&] {
    if (answered) return;
    outcome.twoReplies = g.ElaborateTurnMode.equals(2);
    outcome.secondReply = g.SecondReply.text();
  });
  g.ReplyReady = true;
  // Must follow the log step: ChatLogPublish picks the name from Speaker, which this changes, and
  // logs the text before it is put in the avatar's form.
  step(9, [] { HandOverReplySpeaker(); });
  PrepareWrapUp();
  outcome.reply = g.LastOutMessage;
  outcome.speaker = g.Speaker;
  outcome.transcript = ChatLogTranscript();
  if (!g.FullscreenActive)
    errorreport::run("MainInterface", "GetLastRel", [&] { outcome.relevance = GetLastRel(); });
  return outcome;
}

void CPPEngineStart(const std::string& line, bool typed) {
  // The destructor clears the flag on every way out, exceptions included; otherwise TurnRunning
  // would stay true and callers would hold their turns back for good.
  struct Running {
    Running() { g_turnRunning = true; }
    ~Running() { g_turnRunning = false; }
  } running;
  TurnOutcome outcome = RunTurn(line);
  if (typed) {
    outcome.selfTalk = g.Talkative;
    outcome.responseLimitEnds = true;
  }
  // The flag is still set while the outcome is shown and wrapped up.
  views::turn().showTurn(outcome);
  WrapItUp();
  if (const auto& dreamLandMovement = ProgramTurnHooks().DreamLandMovement) dreamLandMovement();
}
