// Reply generation and the random-record fallback.
#include "reply_generation.h"

#include <string>

#include "drive_dice.h"
#include "grammar_repair.h"
#include "memory_cursor.h"
#include "perspective.h"
#include "random_source.h"
#include "relations.h"
#include "rule_answers.h"
#include "state.h"
#include "statement_search.h"
#include "text_helpers.h"

namespace xaro {
namespace {

std::time_t SystemSeconds() { return std::time(nullptr); }

SecondsClock g_fallbackClock = &SystemSeconds;

// Leading decimal digits as a number, 0 when there are none.
int32_t LeadingDigits(const std::string& text) {
  int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > 1000000) break;
  }
  return value;
}

// Takes the record before a random place of the memory text as the reply and counts the use.
void RandomRecordFallback() {
  SeedRandom(static_cast<uint32_t>(g_fallbackClock()));
  // An empty memory text has no place to draw from: the reply stays empty.
  const size_t length = g.memoryText.size();
  g.memoryPosition =
      length == 0 ? 0 : static_cast<double>(static_cast<size_t>(RandomInt()) % length);
  g.rawReply = GetMemoryRecordAt();

  const size_t open = g.rawReply.find("#[");
  if (open != std::string::npos && open > 0) {
    const size_t close = g.rawReply.find("]#", open + 2);
    if (close != std::string::npos) {
      const std::string count = g.rawReply.substr(open + 2, close - open - 2);
      const auto raised = static_cast<int16_t>(LeadingDigits(count) + 1);
      g.rawReply = ReplaceNoCase(g.rawReply, " #[" + count + "]#", "");
      g.memoryText = ReplaceNoCase(g.memoryText, "\r\n" + g.rawReply + " #[" + count + "]#\r\n",
                                   "\r\n" + g.rawReply + " #[" + std::to_string(raised) + "]#\r\n");
    }
  }
  g.lastReplyText = g.rawReply;
  g.inputLog += g.currentInput + "\r\n";
  // A record stands in her own words, as those the search gives do (the user's lines are
  // learned from her side): turned round, "Welcome! I am glad you started me up" would come
  // out as "...you started I up".
  FinishSentence(g.rawReply);
}

}  // namespace

void SetFallbackClock(SecondsClock clock) { g_fallbackClock = clock ? clock : &SystemSeconds; }

void GenerateReply() {
  g.skipLearning = 0;
  ScoreRomanticNaughty(g.currentInput);
  RollTraitDice();
  LearnRelation();
  if (g.currentInput.find('=') != std::string::npos) {
    g.rawReply = "I understand now.";
    g.skipLearning = 1;
    return;
  }
  AnswerAgreement();
  if (!g.rawReply.empty()) {
    g.skipLearning = 1;
    return;
  }
  SearchStatements();
  if (g.rawReply.empty() || g.rawReply == g.lastReplyText) RandomRecordFallback();
}

}  // namespace xaro
