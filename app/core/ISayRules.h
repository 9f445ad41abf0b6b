// The user's I-say/you-say rules as the chat turn reads them: each rule pairs one to three
// trigger phrases with one to three replies. The rules file "Data\ISayYouSay.dat" holds one rule
// a line: the triggers each followed by "#", then one reply, or two joined by "%", or three
// joined by "$". Lines without "#" are skipped. Rows are packed from row 0 in file order.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kISayRuleCapacity = 10001;

using RuleRow = std::array<std::string, 3>;

struct ISayRuleTables {
  std::vector<RuleRow> ISayTable = std::vector<RuleRow>(kISayRuleCapacity);  // triggers
  std::vector<RuleRow> USayTable = std::vector<RuleRow>(kISayRuleCapacity);  // replies
  // Each row's entries joined by " - ", as the rule list shows them.
  std::vector<std::string> ISayDisplay = std::vector<std::string>(kISayRuleCapacity);
  std::vector<std::string> USayDisplay = std::vector<std::string>(kISayRuleCapacity);
};

// The rules text as the reader keeps it: CR LF, then the file's text with CR LF appended and the
// line-break clean-up applied, so every line stands between two CR LF.
std::string ISayTextOf(std::string_view fileText);

// Empties all tables, then fills them from a rules text made by ISayTextOf. Rule lines past the
// capacity are not read. Returns the number of rules read.
std::size_t ReadISayRules(std::string_view iSayText, ISayRuleTables& tables);

// Empties the program's rule tables and fills them again from "Data\ISayYouSay.dat" under the
// data root, keeping the rules text in ISayText. A missing or unreadable file leaves no rules and
// ISayText as it was. Failing steps are passed over without a message.
void ListISays();

// Splits one rule line into its trigger and reply entries (unused slots empty).
struct RuleEntryCounts {
  std::size_t triggers = 0;
  std::size_t replies = 0;
};
RuleEntryCounts SplitRuleLine(std::string_view line, RuleRow& triggers, RuleRow& replies);
