// The one instance of the engine's state, and its reset for tests.
#include "state.h"

#include <new>

namespace xaro {

EngineState::EngineState()
    : matchWordTable(static_cast<size_t>(kMatchWordRows) * kMatchWordColumns),
      logicWordTable1(static_cast<size_t>(kLogicWordRows) * kLogicWordColumns),
      logicWordTable2(static_cast<size_t>(kLogicWordRows) * kLogicWordColumns),
      // Rank r starts at slot r, so a rank beyond a search's candidates shows its own slot
      // (empty until a search fills it) in the ranking dump.
      candidateStatements(kCandidateCapacity),
      candidateScores(kCandidateCapacity, [](size_t) { return 0.0; }),
      candidateOrder(kCandidateCapacity, [](size_t slot) { return static_cast<int32_t>(slot); }),
      recentReplies(kRecentReplyCapacity),
      recentReplies2(kRecentReplyCapacity),
      niallWordTable(kNiallWordCapacity, [](size_t) { return std::string(); }),
      niallSuccessorTable(kNiallSuccessorCapacity, [](size_t) { return std::string(); }),
      dt3WordTable(kDt3WordCapacity) {}

EngineState g;

void ResetEngineState() {
  // The state is rebuilt in place so that every reference to `g` stays valid.
  g.~EngineState();
  new (&g) EngineState();
}

}  // namespace xaro
