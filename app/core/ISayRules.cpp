// Reading and writing the I-say/you-say rules. The number of replies is chosen from the whole
// line: "%" anywhere gives two, else "$" anywhere gives three; a separator missing from the reply
// part leaves the later reply slots empty. The writers work on whole lines of the rules text,
// which always begins and ends with CR LF.
#include "core/ISayRules.h"

#include <algorithm>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/LineBreakCleanUp.h"
#include "core/TextFunctions.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Only the first count slots take part, and an empty one still gets its separator: the entries
// "yes" and "" with count 2 give "yes - ".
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
    // The last slot searches for no separator and takes all that remains, so "a%b%c" with count 2
    // becomes "a" and "b%c".
    const auto at = slot + 1 < count ? part.find(separator) : std::string_view::npos;
    row[slot] = std::string(part.substr(0, at));
    // Once no separator is found the rest is emptied; otherwise the next slot would repeat the
    // same text.
    part = at == std::string_view::npos ? std::string_view() : part.substr(at + 1);
  }
}

// The rules text cut at every CR LF: joining the pieces with CR LF gives the text back.
std::vector<std::string> LinesOf(std::string_view text) {
  // Text that begins and ends with CR LF gives an empty first and last piece: CR LF, "a#b", CR LF
  // becomes "", "a#b", "". JoinedLines needs both pieces to restore the outer line ends.
  std::vector<std::string> lines;
  for (std::size_t from = 0;;) {
    const auto end = text.find(kLineEnd, from);
    lines.emplace_back(text.substr(from, end == std::string_view::npos ? end : end - from));
    if (end == std::string_view::npos) return lines;
    from = end + kLineEnd.size();
  }
}

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += kLineEnd;
    text += lines[i];
  }
  return text;
}

// A rule line's triggers joined by "#", as the delete compares them.
std::string TriggerKey(std::string_view line) {
  RuleRow triggers, replies;
  const auto counts = SplitRuleLine(line, triggers, replies);
  std::string key;
  for (std::size_t slot = 0; slot < counts.triggers; ++slot)
    key += (slot > 0 ? "#" : "") + triggers[slot];
  return key;
}

// The mark follows every kept entry, the last one included: "hi", "", "yo" with "#" gives
// "hi#yo#". A rule line needs that final "#" to end its last trigger, while ReplyPart has to strip
// it again.
std::string JoinedNonEmpty(const RuleBoxes& boxes, std::string_view after) {
  std::string part;
  for (const auto& entry : boxes)
    if (!entry.empty()) part += entry + std::string(after);
  return part;
}

std::string ReplyPart(const RuleBoxes& replies) {
  const auto filled = std::count_if(replies.begin(), replies.end(),
                                    [](const std::string& entry) { return !entry.empty(); });
  std::string part = JoinedNonEmpty(replies, filled == 2 ? "%" : filled == 3 ? "$" : "");
  // The order of the two checks matters: a part ending in "$%" loses both characters, one ending
  // in "%$" loses only the "$".
  if (part.ends_with('%')) part.pop_back();
  if (part.ends_with('$')) part.pop_back();
  return part;
}

// Writes the changed rules text with the given ends; a failed write keeps the text as it was.
std::optional<files::Failure> WriteRulesFile(std::string changed, std::string_view before) {
  // The concatenation copies the changed text, so it is still whole when it is moved into ISayText
  // after a successful write.
  auto failure = files::writeWhole(DataPath("Data\\ISayYouSay.dat"),
                                   std::string(before) + changed + std::string(kLineEnd));
  if (!failure) g.ISayText = std::move(changed);
  return failure;
}

}  // namespace

std::string RuleLineOf(const RuleBoxes& triggers, const RuleBoxes& replies) {
  return JoinedNonEmpty(triggers, "#") + ReplyPart(replies);
}

std::string RebuildRuleLine(const ISayRuleTables& tables, std::size_t row) {
  const RuleRow& replies = tables.USayTable[row];
  // Counts replies up to the first empty slot, which then selects the separator: two filled slots
  // give "a%b", three give "a$b$c", and a single reply gets none.
  std::size_t filled = 0;
  while (filled < replies.size() && !replies[filled].empty()) ++filled;
  std::string replyPart;
  for (std::size_t slot = 0; slot < filled; ++slot)
    replyPart += (slot > 0 ? (filled == 2 ? "%" : "$") : "") + replies[slot];
  return JoinedNonEmpty(tables.ISayTable[row], "#") + replyPart;
}

std::string WithRuleAppended(std::string_view iSayText, std::string_view ruleLine) {
  // The rule lands on a line of its own because the text passed in already ends with CR LF.
  return LineBreakCleanUp(std::string(iSayText) + std::string(ruleLine) + std::string(kLineEnd));
}

std::string WithRuleDeleted(std::string_view iSayText, std::string_view iSayDisplay) {
  const std::string key = ReplaceAll(iSayDisplay, " - ", "#");
  std::vector<std::string> lines = LinesOf(iSayText);
  const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
    // The "#" test keeps out lines without triggers, such as the empty pieces at both ends. Their
    // key is empty and would otherwise match an empty display.
    return line.find('#') != std::string::npos && TriggerKey(line) == key;
  });
  if (found == lines.end()) return std::string(iSayText);
  // A copy is needed here: erase shifts the elements while it compares, so a reference into the
  // vector could change its value midway.
  const std::string doomed = *found;
  // Compares whole lines, so a rule with the same triggers but other replies stays.
  std::erase(lines, doomed);
  return JoinedLines(lines);
}

std::string WithRuleLineReplaced(std::string_view iSayText, std::string_view oldLine,
                                 std::string_view newLine) {
  std::vector<std::string> lines = LinesOf(iSayText);
  std::replace(lines.begin(), lines.end(), std::string(oldLine), std::string(newLine));
  return JoinedLines(lines);
}

std::vector<std::size_t> RuleListOrder(const ISayRuleTables& tables) {
  std::vector<std::size_t> rows;
  std::vector<std::string> keys;
  for (std::size_t row = 0; row < tables.ISayDisplay.size() && !tables.ISayDisplay[row].empty();
       ++row) {
    rows.push_back(row);
    // Rows are collected from 0 without gaps, so keys[row] belongs to that row. The sort moves
    // only the row numbers and leaves the keys in place.
    keys.push_back(UCase(tables.ISayDisplay[row]));
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  return rows;
}

std::optional<files::Failure> AppendRule(const RuleBoxes& triggers, const RuleBoxes& replies) {
  return WriteRulesFile(WithRuleAppended(g.ISayText, RuleLineOf(triggers, replies)), kLineEnd);
}

std::optional<files::Failure> DeleteRule(std::string_view iSayDisplay) {
  return WriteRulesFile(WithRuleDeleted(g.ISayText, iSayDisplay), {});
}

std::optional<files::Failure> ReplaceEditedRule(const RuleBoxes& triggers,
                                                const RuleBoxes& replies) {
  // An empty old line would equal the empty pieces at both ends of the text, and the replacement
  // would put the rule there. The caller gets the same result as after a successful write.
  if (g.ISayEditLine.empty()) return std::nullopt;
  const std::string replaced = WithRuleLineReplaced(LineBreakCleanUp(g.ISayText), g.ISayEditLine,
                                                    RuleLineOf(triggers, replies));
  return WriteRulesFile(LineBreakCleanUp(replaced), {});
}

std::string ISayTextOf(std::string_view fileText) {
  return std::string(kLineEnd) + LineBreakCleanUp(std::string(fileText) + std::string(kLineEnd));
}

RuleEntryCounts SplitRuleLine(std::string_view line, RuleRow& triggers, RuleRow& replies) {
  triggers = {};
  replies = {};
  RuleEntryCounts counts;
  std::size_t from = 0;
  // At most three triggers are cut off, and any further "#" stays in the reply part: "a#b#c#d#e"
  // leaves "d#e". Without any "#" the whole line is the reply part.
  for (; counts.triggers < 3; ++counts.triggers) {
    const auto hash = line.find('#', from);
    if (hash == std::string_view::npos) break;
    triggers[counts.triggers] = std::string(line.substr(from, hash - from));
    from = hash + 1;
  }
  const std::string_view replyPart = line.substr(from);
  // Searches the whole line, so a "%" in a trigger counts too: "100%#yes" yields two replies,
  // "yes" and an empty one.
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
  // Jumps from "#" to "#" rather than line by line, which is how lines without one are passed over
  // and rows stay packed.
  for (auto hash = iSayText.find('#'); hash != std::string_view::npos && row < kISayRuleCapacity;
       ++row) {
    const auto before = iSayText.rfind(kLineEnd, hash);
    const auto start = before == std::string_view::npos ? 0 : before + kLineEnd.size();
    auto end = iSayText.find(kLineEnd, hash);
    if (end == std::string_view::npos) end = iSayText.size();
    if (tables.ISayTable.size() <= row) tables.resize(row + 1);
    const auto counts = SplitRuleLine(iSayText.substr(start, end - start), tables.ISayTable[row],
                                      tables.USayTable[row]);
    tables.ISayDisplay[row] = Joined(tables.ISayTable[row], counts.triggers);
    tables.USayDisplay[row] = Joined(tables.USayTable[row], counts.replies);
    // Continues from the end of this line, so its remaining "#" characters do not start another
    // rule.
    hash = iSayText.find('#', end);
    // Checked only after the last available row is filled; a further "#" then means that at least
    // one rule line was left unread.
    if (row + 1 == kISayRuleCapacity) tables.overflowed = hash != std::string_view::npos;
  }
  // Adds the empty closing row: two rules give three rows. At full capacity the minimum leaves no
  // room for it, so readers must also stop at the table size.
  tables.resize(std::min(row + 1, kISayRuleCapacity));
  return row;
}

void ListISays() {
  // The tables are emptied before the file check, so the early return for a missing file leaves no
  // old rules behind.
  errorreport::trySilently([] { g.ISayRules = ISayRuleTables(); });
  const QString path = DataPath("Data\\ISayYouSay.dat");
  if (!files::fileExists(path)) return;
  errorreport::trySilently([&] {
    if (auto text = files::readWhole(path)) g.ISayText = ISayTextOf(*text);
  });
  errorreport::trySilently([] { ReadISayRules(g.ISayText, g.ISayRules); });
}
