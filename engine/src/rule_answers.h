// Rule and agreement answers: two small rule sets that shape what the statement search looks
// for. Neither produces a reply text of its own.
#pragma once

#include <string>
#include <string_view>

namespace xaro {

// When the user only agrees, disagrees, asks "why?" or refers back ("that", "it"), replaces
// the current input by the companion's last reply (or the one before it) and marks the turn
// so that the line is not learnt; also removes "lets talk about", "talk about" and
// "do you think" from the line.
void AnswerAgreement();

// Finds the subject of a memory record from its shape and leaves it in the engine state
// (ruleAnswerText, ruleAnswerSubject); both are emptied when no rule finds one. An empty
// record changes nothing. A one-word follow-up ("Why?") takes the working subject that
// earlier calls left.
void AnswerRuleQuestion(std::string_view record);

// The rule answer's state, apart from the engine's: what AnswerRuleQuestion leaves in
// ruleAnswerText, ruleAnswerSubject and ruleWorkSubject.
struct RuleAnswer {
  std::string text;
  std::string subject;
  std::string workSubject;
};

// AnswerRuleQuestion over `state` in place of the engine's, so that records can be asked on
// a thread of their own.
void AnswerRuleQuestion(std::string_view record, RuleAnswer& state);

}  // namespace xaro
