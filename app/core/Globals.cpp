// The shared state and the look-up of its numbered families.
#include "core/Globals.h"

#include "platform/ErrorReport.h"

// Defines the one shared state object and lets its separately named fields be reached by number.
// Each look-up method keeps a constant table of member pointers in number order and passes it to
// pick, which checks the number and applies the chosen pointer to the object the method was called
// on. The result is a reference, so assigning through it changes the state itself.
SharedGlobals g;

namespace {
// N is deduced from the table, so the upper limit follows the entries listed and needs no separate
// constant.
template <typename T, size_t N>
T& pick(SharedGlobals& state, T SharedGlobals::*const (&members)[N], int n) {
  // Numbers start at 1, so 0 and negatives fail here too, before the table is indexed.
  if (n < 1 || n > static_cast<int>(N)) throw RuntimeError(9, "Subscript out of range");
  // TrivCat(3) takes members[2], which is TrivCat3.
  return state.*members[n - 1];
}
}  // namespace

bool& SharedGlobals::IdeaBehave(int n) {
  // Member pointers name a field rather than an address, so one static table serves every
  // SharedGlobals instance.
  static bool SharedGlobals::*const members[] = {
      &SharedGlobals::Idea1Behave, &SharedGlobals::Idea2Behave, &SharedGlobals::Idea3Behave,
      &SharedGlobals::Idea4Behave, &SharedGlobals::Idea5Behave, &SharedGlobals::Idea6Behave,
      &SharedGlobals::Idea7Behave, &SharedGlobals::Idea8Behave, &SharedGlobals::Idea9Behave,
      &SharedGlobals::Idea10Behave};
  return pick(*this, members, n);
}

Variant& SharedGlobals::IdeaValue(int n) {
  // Position alone ties a number to its field: a swapped entry, or another Variant field, would
  // still compile.
  static Variant SharedGlobals::*const members[] = {
      &SharedGlobals::Idea1Value, &SharedGlobals::Idea2Value, &SharedGlobals::Idea3Value,
      &SharedGlobals::Idea4Value, &SharedGlobals::Idea5Value, &SharedGlobals::Idea6Value,
      &SharedGlobals::Idea7Value, &SharedGlobals::Idea8Value, &SharedGlobals::Idea9Value,
      &SharedGlobals::Idea10Value};
  return pick(*this, members, n);
}

Variant& SharedGlobals::IdeaText(int n) {
  static Variant SharedGlobals::*const members[] = {
      &SharedGlobals::Idea1Text, &SharedGlobals::Idea2Text, &SharedGlobals::Idea3Text,
      &SharedGlobals::Idea4Text, &SharedGlobals::Idea5Text, &SharedGlobals::Idea6Text,
      &SharedGlobals::Idea7Text, &SharedGlobals::Idea8Text, &SharedGlobals::Idea9Text,
      &SharedGlobals::Idea10Text};
  return pick(*this, members, n);
}

Variant& SharedGlobals::RelVarN(int n) {
  static Variant SharedGlobals::*const members[] = {
      &SharedGlobals::RelVar,  &SharedGlobals::RelVar2, &SharedGlobals::RelVar3,
      &SharedGlobals::RelVar4, &SharedGlobals::RelVar5, &SharedGlobals::RelVar6,
      &SharedGlobals::RelVar7, &SharedGlobals::RelVar8, &SharedGlobals::RelVar9,
      &SharedGlobals::RelVar10};
  return pick(*this, members, n);
}

Variant& SharedGlobals::TrivCat(int n) {
  static Variant SharedGlobals::*const members[] = {
      &SharedGlobals::TrivCat1, &SharedGlobals::TrivCat2, &SharedGlobals::TrivCat3};
  return pick(*this, members, n);
}

std::string& SharedGlobals::DefaultReply(int n) {
  static std::string SharedGlobals::*const members[] = {
      &SharedGlobals::DefaultReply1, &SharedGlobals::DefaultReply2, &SharedGlobals::DefaultReply3,
      &SharedGlobals::DefaultReply4, &SharedGlobals::DefaultReply5, &SharedGlobals::DefaultReply6,
      &SharedGlobals::DefaultReply7, &SharedGlobals::DefaultReply8, &SharedGlobals::DefaultReply9,
      &SharedGlobals::DefaultReply10};
  return pick(*this, members, n);
}

std::string& SharedGlobals::DefaultQReply(int n) {
  // Five entries, so 6 throws here although DefaultReply accepts it; DefaultQReplyB1 has no
  // number.
  static std::string SharedGlobals::*const members[] = {
      &SharedGlobals::DefaultQReply1, &SharedGlobals::DefaultQReply2,
      &SharedGlobals::DefaultQReply3, &SharedGlobals::DefaultQReply4,
      &SharedGlobals::DefaultQReply5};
  return pick(*this, members, n);
}
