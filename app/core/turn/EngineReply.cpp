// The engine reply of a turn.
#include "core/turn/EngineReply.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "platform/Random.h"

// Puts the text of one turn's reply into LastOutMessage, taken from the engine or from the
// sentence generator. GetEngineReply first settles whether the generator speaks, then runs one of
// two modes: modeOne takes a single reply, modeTwo feeds the first reply back in to get a second
// one. Where the generator's first text is empty, the engine is asked instead. The "Every other"
// toggle lives in a static here, so it carries over from turn to turn.
GeneratorTurnState& ProgramGeneratorTurnState() {
  static GeneratorTurnState state;
  return state;
}

std::function<std::string(const std::string&)>& GeneratedSentenceSource() {
  static std::function<std::string(const std::string&)> source;
  return source;
}

namespace {

// Whether the generator speaks in this turn; updates the "Every other" toggle.
bool generatorThisTurn() {
  GeneratorTurnState& state = ProgramGeneratorTurnState();
  bool thisTurn = false;
  // From 0, this turn sets the toggle to 1 and still tries the other two options; the next turn
  // finds 1, resets it and returns at once.
  if (g.NLGOption2) {
    if (state.NLGAlternate == 1) {
      state.NLGAlternate = 0;
      return g.UseNLGKit;
    }
    state.NLGAlternate = 1;
  }
  if (g.NLGOption1) thisTurn = true;
  // With NLGRandom at 4, a draw of 0.2 gives 0 + 1 = 1 and the generator speaks; 0.3 gives 2 and
  // it does not.
  if (g.NLGOption3 && static_cast<int>(Rnd() * static_cast<float>(g.NLGRandom)) + 1 == 1)
    thisTurn = true;
  return thisTurn && g.UseNLGKit;
}

std::string generated(const std::string& statement) {
  auto& source = GeneratedSentenceSource();
  return source ? source(statement) : std::string();
}

// The reply is in: the response-time limit ends and the wrap-up may go on.
bool replyIsIn() {
  g.ReplyReady = true;
  g.ResponseTicks = 0;
  return true;
}

// Text before the first NUL, as the reply buffers give it.
std::string beforeNul(const std::string& text) { return text.substr(0, text.find('\0')); }

std::string engineTurn(const std::string& message) {
  engine::DeliverMessage(message);
  return beforeNul(engine::GetFinalOutMessage());
}

bool lastReplyWasDefault() { return engine::LastReplyWasDefault() == 1; }

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

bool modeOne(const std::string& line, bool generator) {
  g.ElaborateTurnMode = 1;
  if (generator) g.LastOutMessage = generated(line);
  if (g.LastOutMessage.empty()) g.LastOutMessage = engineTurn(line);
  return replyIsIn();
}

bool modeTwo(const std::string& line, bool generator) {
  g.ElaborateTurnMode = 2;
  std::string first;
  if (generator) first = generated(line);
  if (first.empty()) {
    first = engineTurn(line);
    // A default reply is not chained on: it stands alone, and replyIsIn is skipped.
    if (lastReplyWasDefault()) {
      g.LastOutMessage = first;
      return false;
    }
  }
  g.ResponseTicks = 0;
  if (!first.empty() && generator) g.LastOutMessage = first + " " + generated(first);
  // Empty unless the generator has already chained a sentence onto the first reply.
  if (g.LastOutMessage.empty()) {
    const std::string second = engineTurn(first);
    if (lastReplyWasDefault()) {
      g.LastOutMessage = first;
      return false;
    }
    g.SecondReply = second;
    g.LastOutMessage = first + " " + second;
  }
  return replyIsIn();
}

}  // namespace

bool GetEngineReply(const std::string& line) {
  bool in = false;
  try {
    const bool generator = generatorThisTurn();
    // The modes test this text for empty, so a leftover reply would pass as this turn's answer.
    g.LastOutMessage.clear();
    int mode = 0;
    // For "R", a draw of 0.3 gives 1.6, cut to mode 1; 0.7 gives 2.4, cut to mode 2.
    if (g.Elaborate == "R")
      mode = static_cast<int>(2 * Rnd() + 1);
    else if (g.Elaborate == "1")
      mode = 1;
    else if (g.Elaborate == "2")
      mode = 2;
    if (mode == 1)
      in = modeOne(line, generator);
    else if (mode == 2)
      in = modeTwo(line, generator);
    g.LastOutMessage = beforeNul(g.LastOutMessage);
    // Copied before the punctuation is tidied, so the two texts can differ.
    g.EngineReplyCopy = g.LastOutMessage;
    replaceAll(g.LastOutMessage, "?.", "?");
    // The engine puts a full stop behind a record that ends with "!" as well ("of sorts!.").
    replaceAll(g.LastOutMessage, "!.", "!");
  } catch (...) {
    g.LastOutMessage = kFailedTurnReply;
    g.EngineReplyCopy = kFailedTurnReply;
  }
  return in;
}
