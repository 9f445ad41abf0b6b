// Statement search and selection over the scorer's ranking, with the two rings of recent
// replies: the first holds the replies the normal selection accepted, the second every reply
// the search produced. A ring entry is used as a wildcard pattern against a candidate.
#include "statement_search.h"

#include <string>

#include "numbers.h"
#include "perspective.h"
#include "random_source.h"
#include "state.h"
#include "statement_scoring.h"
#include "text_helpers.h"
#include "wildcard.h"

namespace xaro {
namespace {

constexpr std::string_view kCrLf2 = "\r\n\r\n";

int RingSize() { return g.memoryText.size() <= 10000 ? 5 : 100; }

void StoreInRing(std::vector<std::string>& ring, int16_t& index, const std::string& text) {
  ring[static_cast<size_t>(index)] = text;
  ++index;
  if (index >= RingSize()) index = 0;
}

const std::string& CandidateAt(int rank) {
  return g.candidateStatements[static_cast<size_t>(g.candidateOrder[static_cast<size_t>(rank)])];
}

bool Contains(const std::string& text, const std::string& sought) {
  return text.find(sought) != std::string::npos;
}

// The four characters just before the last one, and the first four.
std::string EndPiece(const std::string& text) { return text.substr(text.size() - 5, 4); }
std::string StartPiece(const std::string& text) { return text.substr(0, 4); }

bool SameNoCase(const std::string& a, const std::string& b) { return LowerCopy(a) == LowerCopy(b); }

// The statement rules: a candidate is rejected when it stands in the last reply of the
// previous run, matches a recent reply, or only echoes the user. Returns the accepted rank,
// or -1 when the ranking ran out.
int SelectForStatement(const std::string& switchedInput) {
  if (g.currentInput.find(' ') == std::string::npos) g.currentInput += ' ';
  std::string candEnd, candStart, ringEnd, ringStart;
  const int ringSize = RingSize();
  std::vector<std::string> lowerRing(static_cast<size_t>(ringSize)),
      lowerRing2(static_cast<size_t>(ringSize));
  for (int k = 0; k < ringSize; ++k) {
    lowerRing[static_cast<size_t>(k)] = LowerCopy(g.recentReplies[static_cast<size_t>(k)]);
    lowerRing2[static_cast<size_t>(k)] = LowerCopy(g.recentReplies2[static_cast<size_t>(k)]);
  }
  const std::string& input = g.currentInput;
  for (int r = 0; r < g.recNumber; ++r) {
    const std::string& c = CandidateAt(r);
    const std::string lowerC = LowerCopy(c);
    bool rejected = false;
    for (int k = 0; k < ringSize && !rejected; ++k) {
      const std::string& ring2 = g.recentReplies2[static_cast<size_t>(k)];
      if (!g.lastRawOutMessage.empty() && !g.memoryText.empty() &&
          Contains(g.lastRawOutMessage, c)) {
        rejected = true;
      } else if (LikeText(lowerC, lowerRing2[static_cast<size_t>(k)]) ||
                 LikeText(lowerC, lowerRing[static_cast<size_t>(k)])) {
        rejected = true;
      } else if (input.size() > 4) {
        if (c.size() > 5) {
          candEnd = EndPiece(c);
          candStart = StartPiece(c);
        }
        if (ring2.size() > 5) {
          ringEnd = EndPiece(ring2);
          ringStart = StartPiece(ring2);
        }
        rejected = SameNoCase(c, switchedInput) || SameNoCase(EndPiece(input), candEnd) ||
                   SameNoCase(candStart, ringStart) || SameNoCase(candEnd, ringEnd);
      }
    }
    if (!rejected) return r;
  }
  return -1;
}

// The question rules: only the last reply of the previous run (for a long memory) and the
// first ring are looked at.
int SelectForQuestion() {
  for (int r = 0; r < g.recNumber; ++r) {
    const std::string& c = CandidateAt(r);
    const std::string lowerC = LowerCopy(c);
    bool rejected = false;
    for (int k = 0; k <= 5 && !rejected; ++k) {
      rejected = (g.memoryText.size() > 44000 && !g.lastRawOutMessage.empty() &&
                  Contains(g.lastRawOutMessage, c)) ||
                 LikeText(lowerC, LowerCopy(g.recentReplies[static_cast<size_t>(k)]));
    }
    if (!rejected) return r;
  }
  return -1;
}

// Rank 0 as it stands, or the user's line from the companion's side when rank 0 is empty.
void TakeRankZero() {
  g.rawReply = CandidateAt(0);
  if (g.rawReply.size() <= 1) {
    g.rawReply = g.currentInput;
    ChangeYouMyText(g.rawReply);
  }
  StoreInRing(g.recentReplies2, g.recentReplies2Index, g.rawReply);
}

void Finish(int rank) {
  g.lastRelevance = g.candidateScores[static_cast<size_t>(rank)];
  g.prevPrevPrevOutInMemory = g.prevPrevOutInMemory;
  g.prevPrevOutInMemory = g.prevOutInMemory;
  g.prevOutInMemory = g.rawReply;
  g.outputLog += g.rawReply + "\r\n";
  // The use counter is not part of the reply.
  const size_t open = g.rawReply.find("#[");
  if (open != std::string::npos && open > 0) {
    const size_t close = g.rawReply.find("]#", open + 2);
    if (close != std::string::npos) {
      const std::string count = g.rawReply.substr(open + 2, close - open - 2);
      g.rawReply = ReplaceNoCase(g.rawReply, " #[" + count + "]#", "");
    }
  }
  g.askQuestion = 0;
}

}  // namespace

void SearchStatements() {
  const ScoringValues values{RoundHalfAwayToInt(g.minimumRelevance),
                             static_cast<int16_t>(RoundHalfAwayToInt(g.sameWordValue)),
                             g.relatedWordValue};
  g.questionFrequency = RoundHalfAway(g.questionFrequency);

  const bool isQuestion = g.currentInput.find('?') != std::string::npos;
  g.askQuestion = RandomInt() % 100 <= g.questionFrequency && !isQuestion ? 1 : 0;
  const std::string& input = g.currentInput;
  if (input.find("ask") != std::string::npos &&
      (input.find("question") != std::string::npos || input.find("something") != std::string::npos))
    g.askQuestion = 1;
  if (g.currentInput.empty()) return;

  std::string switched = g.currentInput;
  SwitchYouMeText(switched);
  g.perspectiveInput = switched;
  ScoreStatements(switched, values);

  if (g.skipSortMessages == 1) {
    TakeRankZero();
    Finish(0);
    return;
  }
  g.statementBuffer.clear();
  for (int rank = 0; rank < kStatementBufferRanks; ++rank) {
    g.statementBuffer += CandidateAt(rank);
    g.statementBuffer += kCrLf2;
  }
  const int accepted = isQuestion ? SelectForQuestion() : SelectForStatement(switched);
  if (accepted < 0) {
    TakeRankZero();
    Finish(0);
    return;
  }
  g.rawReply = CandidateAt(accepted);
  StoreInRing(g.recentReplies, g.recentRepliesIndex, g.rawReply);
  StoreInRing(g.recentReplies2, g.recentReplies2Index, g.rawReply);
  Finish(accepted);
}

}  // namespace xaro
