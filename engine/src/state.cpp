// The one instance of the engine's state, and its reset for tests.
#include "state.h"

#include <new>
#include <numeric>

namespace xaro {

EngineState::EngineState()
    : matchWordTable(static_cast<size_t>(kMatchWordRows) * kMatchWordColumns),
      logicWordTable1(static_cast<size_t>(kLogicWordRows) * kLogicWordColumns),
      logicWordTable2(static_cast<size_t>(kLogicWordRows) * kLogicWordColumns),
      candidateStatements(kCandidateCapacity),
      candidateScores(kCandidateCapacity),
      candidateOrder(kCandidateCapacity),
      recentReplies(kRecentReplyCapacity),
      recentReplies2(kRecentReplyCapacity),
      niallWordTable(kNiallWordCapacity),
      niallSuccessorTable(kNiallSuccessorCapacity),
      dt3WordTable(kDt3WordCapacity) {
  // Rank r starts at slot r, so a rank beyond a search's candidates shows its own slot (empty
  // until a search fills it) in the ranking dump.
  std::iota(candidateOrder.begin(), candidateOrder.end(), 0);
}

EngineState g;

void ResetEngineState() {
  // The state is rebuilt in place so that every reference to `g` stays valid.
  g.~EngineState();
  new (&g) EngineState();
}

}  // namespace xaro
