// Reading the I-say/you-say rules. The number of replies is chosen from the whole line: "%"
// anywhere gives two, else "$" anywhere gives three; a separator missing from the reply part
// leaves the later reply slots empty.
#include "core/ISayRules.h"

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/LineBreakCleanUp.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Joined(const RuleRow& row, std::size_t count) {
  std::string display;
  for (std::size_t slot = 0; slot < count; ++slot) {
    if (slot > 0) display += " - ";
    display += row[slot];
  }
  return display;
}

// Splits part at up to count - 1 separators into the first count slots of row.
void SplitReplies(std::string_view part, char separator, std::size_t count, RuleRow& row) {
  for (std::size_t slot = 0; slot < count; ++slot) {
    const auto at = slot + 1 < count ? part.find(separator) : std::string_view::npos;
    row[slot] = std::string(part.substr(0, at));
    part = at == std::string_view::npos ? std::string_view() : part.substr(at + 1);
  }
}

}  // namespace

std::string ISayTextOf(std::string_view fileText) {
  return std::string(kLineEnd) + LineBreakCleanUp(std::string(fileText) + std::string(kLineEnd));
}

RuleEntryCounts SplitRuleLine(std::string_view line, RuleRow& triggers, RuleRow& replies) {
  triggers = {};
  replies = {};
  RuleEntryCounts counts;
  std::size_t from = 0;
  for (; counts.triggers < 3; ++counts.triggers) {
    const auto hash = line.find('#', from);
    if (hash == std::string_view::npos) break;
    triggers[counts.triggers] = std::string(line.substr(from, hash - from));
    from = hash + 1;
  }
  const std::string_view replyPart = line.substr(from);
  if (line.find('%') != std::string_view::npos) {
    counts.replies = 2;
    SplitReplies(replyPart, '%', 2, replies);
  } else if (line.find('$') != std::string_view::npos) {
    counts.replies = 3;
    SplitReplies(replyPart, '$', 3, replies);
  } else {
    counts.replies = 1;
    replies[0] = std::string(replyPart);
  }
  return counts;
}

std::size_t ReadISayRules(std::string_view iSayText, ISayRuleTables& tables) {
  tables = ISayRuleTables();
  std::size_t row = 0;
  for (auto hash = iSayText.find('#'); hash != std::string_view::npos && row < kISayRuleCapacity;
       ++row) {
    const auto before = iSayText.rfind(kLineEnd, hash);
    const auto start = before == std::string_view::npos ? 0 : before + kLineEnd.size();
    auto end = iSayText.find(kLineEnd, hash);
    if (end == std::string_view::npos) end = iSayText.size();
    const auto counts = SplitRuleLine(iSayText.substr(start, end - start), tables.ISayTable[row],
                                      tables.USayTable[row]);
    tables.ISayDisplay[row] = Joined(tables.ISayTable[row], counts.triggers);
    tables.USayDisplay[row] = Joined(tables.USayTable[row], counts.replies);
    hash = iSayText.find('#', end);
  }
  return row;
}

void ListISays() {
  errorreport::trySilently([] { g.ISayRules = ISayRuleTables(); });
  const QString path = DataPath("Data\\ISayYouSay.dat");
  if (!files::fileExists(path)) return;
  errorreport::trySilently([&] {
    if (auto text = files::readWhole(path)) g.ISayText = ISayTextOf(*text);
  });
  errorreport::trySilently([] { ReadISayRules(g.ISayText, g.ISayRules); });
}
