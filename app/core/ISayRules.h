// The user's I-say/you-say rules as the chat turn reads them: each rule pairs one to three
// trigger phrases with one to three replies. The rules file "Data\ISayYouSay.dat" holds one rule
// a line: the triggers each followed by "#", then one reply, or two joined by "%", or three
// joined by "$". Lines without "#" are skipped. Rows are packed from row 0 in file order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

inline constexpr std::size_t kISayRuleCapacity = 10001;

using RuleRow = std::array<std::string, 3>;

// The rows of the rules read, then one empty row that ends the list (none when the rules fill
// all kISayRuleCapacity rows).
struct ISayRuleTables {
  std::vector<RuleRow> ISayTable = std::vector<RuleRow>(1);  // triggers
  std::vector<RuleRow> USayTable = std::vector<RuleRow>(1);  // replies
  // Each row's entries joined by " - ", as the rule list shows them.
  std::vector<std::string> ISayDisplay = std::vector<std::string>(1);
  std::vector<std::string> USayDisplay = std::vector<std::string>(1);
  bool overflowed = false;  // the rules text holds more rule lines than the tables

  // Makes the tables `rows` rows long.
  void resize(std::size_t rows) {
    ISayTable.resize(rows);
    USayTable.resize(rows);
    ISayDisplay.resize(rows);
    USayDisplay.resize(rows);
  }
};

// The rules text as the reader keeps it: CR LF, then the file's text with CR LF appended and the
// line-break clean-up applied, so every line stands between two CR LF.
std::string ISayTextOf(std::string_view fileText);

// Empties all tables, then fills them from a rules text made by ISayTextOf. Rule lines past the
// capacity are not read (the tables say so). Returns the number of rules read.
std::size_t ReadISayRules(std::string_view iSayText, ISayRuleTables& tables);

// Empties the program's rule tables and fills them again from "Data\ISayYouSay.dat" under the
// data root, keeping the rules text in ISayText. A missing or unreadable file leaves no rules and
// ISayText as it was. Failing steps are passed over without a message.
void ListISays();

// The writers. Each takes the entries in box order (triggers: the first, second and third I-say
// box; replies: the first, second and third you-say box); empty entries are skipped, so the
// others close up.
using RuleBoxes = std::array<std::string, 3>;

// The rule line of the boxes: each non-empty trigger followed by "#", then the non-empty replies:
// one alone, two each followed by "%", three each followed by "$"; a final "%" and then a final
// "$" are dropped from the reply part (so a single reply typed as 50% is stored as 50).
std::string RuleLineOf(const RuleBoxes& triggers, const RuleBoxes& replies);
// The rule line the writers would have written for a table row.
std::string RebuildRuleLine(const ISayRuleTables& tables, std::size_t row);

// The rules text with a rule line appended, then the line-break clean-up.
std::string WithRuleAppended(std::string_view iSayText, std::string_view ruleLine);
// The rules text without the first rule line whose triggers, joined by "#", equal the list
// display's triggers (the display with " - " read as "#"), and without every other line
// identical to it; unchanged when no line matches.
std::string WithRuleDeleted(std::string_view iSayText, std::string_view iSayDisplay);
// The rules text with every whole line equal to oldLine replaced, where it stands, by newLine.
std::string WithRuleLineReplaced(std::string_view iSayText, std::string_view oldLine,
                                 std::string_view newLine);

// The rows of the rule list: the rule rows in the list's alphabetical order (letters compared
// without regard to case; rules with equal triggers stay in file order, so the two lists pair
// row for row).
std::vector<std::size_t> RuleListOrder(const ISayRuleTables& tables);

// The program's writers, on ISayText and "Data\ISayYouSay.dat". Each changes ISayText and
// writes the file whole; the caller then reads it back with ListISays. A failed write is
// returned and leaves the file and ISayText as they were.
// Writes CR LF, the appended rules text, CR LF.
std::optional<files::Failure> AppendRule(const RuleBoxes& triggers, const RuleBoxes& replies);
// Writes the rules text, CR LF.
std::optional<files::Failure> DeleteRule(std::string_view iSayDisplay);
// The edit save: replaces the lines equal to ISayEditLine by the boxes' rule line (with the
// line-break clean-up before and after) and writes the rules text, CR LF. An empty ISayEditLine
// changes nothing and writes nothing.
std::optional<files::Failure> ReplaceEditedRule(const RuleBoxes& triggers,
                                                const RuleBoxes& replies);

// Splits one rule line into its trigger and reply entries (unused slots empty).
struct RuleEntryCounts {
  std::size_t triggers = 0;
  std::size_t replies = 0;
};
RuleEntryCounts SplitRuleLine(std::string_view line, RuleRow& triggers, RuleRow& replies);
