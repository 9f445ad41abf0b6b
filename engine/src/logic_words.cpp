// The logic-word answer.
#include "logic_words.h"

#include "state.h"

namespace xaro {
namespace {

constexpr int kLastVisitedLogicRow = 35;

const std::string& LogicWord1(int row, int column) {
  return g.logicWordTable1[static_cast<size_t>(row) * kLogicWordColumns + column];
}

}  // namespace

int16_t LargestLogicRow() {
  int16_t best = 0;
  for (int row = 1; row <= kLastVisitedLogicRow; ++row) {
    if (LogicWord1(row, 0).empty()) break;
    if (g.logicWordCounts1[row] > g.logicWordCounts1[best]) best = static_cast<int16_t>(row);
  }
  return best;
}

}  // namespace xaro
