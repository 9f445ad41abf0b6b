// The turn pipeline and callback mode's turn worker.
#include "turn.h"

#include <exception>
#include <thread>

#include "export_boundary.h"
#include "grammar_repair.h"
#include "memory_record_index.h"
#include "message_pump.h"
#include "perspective.h"
#include "reply_generation.h"
#include "state.h"
#include "text_helpers.h"
#include "word_pairs.h"

namespace xaro {
namespace {

void ReplaceIn(std::string& text, std::string_view from, std::string_view to) {
  if (text.find(from) != std::string::npos) text = ReplaceAll(text, from, to);
}

void LearnUserSentence(std::string sentence) {
  if (g.learningOn == 0 || g.skipLearning == 1 || g.currentInput.empty()) return;
  ChangeYouMyText(sentence);
  FinishSentence(sentence);
  AddMemorySentence(sentence);
}

// One turn over the current input; the caller holds the busy flag, which the turn releases.
// Returns the final reply.
std::string ProcessTurn() {
  LearnWordWebPairs();
  GenerateReply();
  LearnUserSentence(g.currentInput);
  g.finalOutMessage = g.rawReply;
  FixPronounGrammar(g.finalOutMessage);
  g.prevRawOutMessage = g.rawOutMessage;
  g.prevPrevInput = g.prevInput;
  g.prevInput = g.currentInput;
  g.rawOutMessage = g.rawReply;
  g.rawReply.clear();
  // The reply is taken before the busy flag goes: the next turn may start at once.
  std::string reply = g.finalOutMessage;
  g.goFig = 0;
  g.forceReturn = 0;
  g.busy = 0;
  return reply;
}

// ProcessTurn that leaves the flags down when a step fails, so a failure never blocks every
// later turn.
std::string RunTurn() {
  try {
    return ProcessTurn();
  } catch (...) {
    g.rawReply.clear();
    g.forceReturn = 0;
    g.busy = 0;
    throw;
  }
}

void TurnWorker() {
  MarkTurnWorkerThread();
  std::string reply;
  try {
    reply = RunTurn();
  } catch (const std::exception& error) {
    ReportExportFailure("DeliverMessage", error.what());
    return;
  } catch (...) {
    ReportExportFailure("DeliverMessage", "unknown error");
    return;
  }
  // An unset out-message function is skipped.
  if (OutMessageFn callback = g.outMessageCallback.load()) callback(reply.c_str());
}

}  // namespace

std::string PrepareInputText(std::string_view line) {
  std::string input(line);
  std::erase(input, '\n');
  std::erase(input, '\r');
  if (input.size() >= 2) {
    const char last = input.back();
    if (last != '.' && last != '?' && last != '!') input += '.';
    ReplaceIn(input, ",.", ".");
    ReplaceIn(input, ".,", ".");
    if (input.front() == ' ') input.erase(0, 1);
    ReplaceIn(input, "./", ".");
    ReplaceIn(input, "/.", ".");
  }
  return input;
}

bool DeliverLine(std::string_view line) {
  // A line that arrives while a memory is being described (from a handler the load's pump
  // runs) would be answered from half an index: it is refused like one during a turn.
  if (g.memoryIndexing.load() > 0) return false;
  if (g.busy.exchange(1) != 0) return false;
  try {
    g.forceReturn = 1;
    g.defaultReplyUsed = {};
    g.currentInput = PrepareInputText(line);
    g.forceReturn = 0;
    if (g.callbackMode.load() == 1) {
      std::thread(TurnWorker).detach();
    } else {
      RunTurn();
    }
  } catch (...) {
    g.forceReturn = 0;
    g.busy = 0;
    throw;
  }
  return true;
}

void AddMemorySentence(const std::string& sentence) {
  const bool stored = sentence.size() > 3 && (g.memoryType == "Long" || g.memoryType == "Short");
  if (stored) {
    if (g.memoryType == "Long") {
      // Every earlier record of the sentence goes, the first record of the text included
      // (it has no line break before it), and the sentence becomes the first record.
      std::string text = ReplaceAll("\r\n" + g.memoryText, "\r\n" + sentence + "\r\n", "");
      if (text.starts_with("\r\n")) text.erase(0, 2);
      g.memoryText = sentence + "\r\n\r\n" + text;
    } else if (g.memoryType == "Short") {
      g.memoryText += sentence + "\r\n\r\n";
    }
    // Scored from the next turn on, not only once the memory is loaded again.
    AddLearnedRecord(sentence);
  }
  // The log holds the replies only: it is handed back at the next start as the replies not to
  // give again, and what the user told her must stay a reply she can give.
}

}  // namespace xaro
