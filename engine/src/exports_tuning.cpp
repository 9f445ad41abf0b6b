// Exports that set the tuning values, drives, names, default replies and switches.
#include <cstdint>

#include "export_boundary.h"
#include "host_services.h"
#include "state.h"
#include "tuning.h"
#include "xarocore.h"

using namespace xaro;

// A setter that reads its 16-bit number once and stores it (converted to the variable's type).
#define XARO_NUMBER_SETTER(name, target)                     \
  XARO_API void name(const int16_t* value) {                 \
    Guarded(#name, [&] { target = NumberArgument(value); }); \
  }

// A setter that copies its text.
#define XARO_TEXT_SETTER(name, target)                          \
  XARO_API void name(const char* text) {                        \
    Guarded(#name, [&] { target.assign(TextArgument(text)); }); \
  }

// The value and word setters of one high-relevance slot.
#define XARO_HIGH_REL_SETTERS(n)                            \
  XARO_NUMBER_SETTER(SetHighRelValue##n, g.highRelValue[n]) \
  XARO_TEXT_SETTER(SetHighRelWord##n, g.highRelWord[n])

// The value and text setters of idea n.
#define XARO_IDEA_SETTERS(n)                            \
  XARO_NUMBER_SETTER(SetIdea##n##Value, g.ideaValue[n]) \
  XARO_TEXT_SETTER(SetIdea##n##Text, g.ideaText[n])

// A switch export that sets a flag to a fixed value.
#define XARO_SWITCH(name, target, value) \
  XARO_API void name(void) { target = value; }

extern "C" {

// These setters take a pointer to a 16-bit number, so the values they can receive run from -32768
// to 32767. The macro stores the number without clamping it. The high-relevance slots count from 0
// and the ideas from 1: XARO_IDEA_SETTERS(3) makes SetIdea3Value and SetIdea3Text, which fill
// index 3 of their arrays. The index is also pasted into the export's name, so it has to be a
// literal number.
XARO_NUMBER_SETTER(ChangeMinimumRelevance, g.minimumRelevance)
XARO_NUMBER_SETTER(ChangeMaximumRelevance, g.masterRelevance)
XARO_NUMBER_SETTER(ChangeRelatedWordValue, g.relatedWordValue)
XARO_NUMBER_SETTER(ChangeSameWordValue, g.sameWordValue)
XARO_NUMBER_SETTER(ChangeQuestionFrequencyValue, g.questionFrequency)
XARO_NUMBER_SETTER(ChangeScopeValue, g.scopeValue)
XARO_NUMBER_SETTER(ChangeTrivial1Value, g.trivialValue1)
XARO_NUMBER_SETTER(ChangeTrivial2Value, g.trivialValue2)
XARO_NUMBER_SETTER(ChangeTrivial3Value, g.trivialValue3)
XARO_NUMBER_SETTER(SetFractalRelType, g.fractalRelType)
XARO_NUMBER_SETTER(SetWW3Multiplier, g.ww3Multiplier)
XARO_NUMBER_SETTER(SetWW3MultiplierB, g.ww3MultiplierB)
XARO_HIGH_REL_SETTERS(0)
XARO_HIGH_REL_SETTERS(1)
XARO_HIGH_REL_SETTERS(2)
XARO_HIGH_REL_SETTERS(3)
XARO_HIGH_REL_SETTERS(4)

XARO_NUMBER_SETTER(SetLoveValue, g.loveValue)
XARO_NUMBER_SETTER(SetEgoValue, g.egoValue)
XARO_NUMBER_SETTER(SetHornyValue, g.hornyValue)
XARO_IDEA_SETTERS(1)
XARO_IDEA_SETTERS(2)
XARO_IDEA_SETTERS(3)
XARO_IDEA_SETTERS(4)
XARO_IDEA_SETTERS(5)
XARO_IDEA_SETTERS(6)
XARO_IDEA_SETTERS(7)
XARO_IDEA_SETTERS(8)
XARO_IDEA_SETTERS(9)
XARO_IDEA_SETTERS(10)

XARO_API void SetIndependence(const int16_t* value) {
  // Goes through SetIndependenceValue instead of the setter macro, and GetIndependence reads
  // through IndependenceValue, so neither export touches the stored form itself.
  Guarded("SetIndependence", [&] { SetIndependenceValue(NumberArgument(value)); });
}

XARO_API int32_t GetIndependence(void) { return Guarded("GetIndependence", IndependenceValue); }

// The setters copy the caller's text, so its buffer may be reused after the call. A new user's
// name can invalidate a pointer that GetUsersName returned earlier. The reply setters use the
// number in their name as the index, the same as the getters GetDefaultReply1 and onwards.
XARO_TEXT_SETTER(SetUsersName, g.usersName)
XARO_TEXT_SETTER(SetBotsName, g.botsName)
XARO_TEXT_SETTER(SetDefaultReply1, g.defaultReply[1])
XARO_TEXT_SETTER(SetDefaultReply2, g.defaultReply[2])
XARO_TEXT_SETTER(SetDefaultReply3, g.defaultReply[3])
XARO_TEXT_SETTER(SetDefaultReply4, g.defaultReply[4])
XARO_TEXT_SETTER(SetDefaultReply5, g.defaultReply[5])
XARO_TEXT_SETTER(SetDefaultReply6, g.defaultReply[6])
XARO_TEXT_SETTER(SetDefaultReply7, g.defaultReply[7])
XARO_TEXT_SETTER(SetDefaultReply8, g.defaultReply[8])
XARO_TEXT_SETTER(SetDefaultReply9, g.defaultReply[9])
XARO_TEXT_SETTER(SetDefaultReply10, g.defaultReply[10])
XARO_TEXT_SETTER(SetDefaultQReply1, g.defaultQReply[1])
XARO_TEXT_SETTER(SetDefaultQReply2, g.defaultQReply[2])
XARO_TEXT_SETTER(SetDefaultQReply3, g.defaultQReply[3])
XARO_TEXT_SETTER(SetDefaultQReply4, g.defaultQReply[4])
XARO_TEXT_SETTER(SetDefaultQReply5, g.defaultQReply[5])

XARO_API void SetMemoryType(const char* code) {
  // Takes a text code, not a number; the translation is left to SetMemoryTypeFromCode, and
  // GetMemoryType goes the other way with MemoryTypeCode.
  Guarded("SetMemoryType", [&] { SetMemoryTypeFromCode(TextArgument(code)); });
}

XARO_API int32_t GetMemoryType(char* buffer, int32_t capacity) {
  return Guarded("GetMemoryType", [&]() -> int32_t {
    // Held in a local so that the test for empty and the copy see the same value.
    const std::string code = MemoryTypeCode();
    // With an empty code the result is 0 and the caller's buffer is left as it was, without even a
    // closing zero, so a caller must check the result before reading the buffer.
    return code.empty() ? 0 : CopyToBuffer(code, buffer, capacity);
  });
}

// Each enabling and disabling pair writes 1 and 0 to one shared flag, so the last call wins and
// repeating a call changes nothing. GoFig has no partner in this list. WordWeightsEnabled below
// reports 1 only when its flag is exactly 1.
XARO_SWITCH(LearningEnable, g.learningOn, 1)
XARO_SWITCH(LearningDisable, g.learningOn, 0)
XARO_SWITCH(LearningMeYouExcludeEnable, g.learningMeYouExclude, 1)
XARO_SWITCH(LearningMeYouExcludeDisable, g.learningMeYouExclude, 0)
XARO_SWITCH(WordWeightsEnable, g.wordWeightsOn, 1)
XARO_SWITCH(WordWeightsDisable, g.wordWeightsOn, 0)
XARO_SWITCH(SuggestibleOn, g.suggestible, 1)
XARO_SWITCH(SuggestibleOff, g.suggestible, 0)
XARO_SWITCH(IdeasOnlyEnable, g.ideasOnly, 1)
XARO_SWITCH(IdeasOnlyDisable, g.ideasOnly, 0)
XARO_SWITCH(MultiThreadEnable, g.multiThread, 1)
XARO_SWITCH(MultiThreadDisable, g.multiThread, 0)
XARO_SWITCH(GoFig, g.goFig, 1)

XARO_API int32_t WordWeightsEnabled(void) { return g.wordWeightsOn == 1 ? 1 : 0; }

XARO_API void SetSkipSortMessages(const int16_t* value) {
  Guarded("SetSkipSortMessages", [&] {
    // Read once into a local, so both tests below judge the same number even if the caller's
    // variable changes in between.
    const int16_t number = NumberArgument(value);
    // Only 1 and 0 have an effect. Another number, such as 2, leaves the flag at its last value
    // and shows no box.
    if (number == 1) {
      g.skipSortMessages = 1;
      // The flag is set before this call, so it already holds 1 when the box appears. Clearing the
      // flag shows nothing.
      ShowMessageBox("1", "hi1", kBoxOk);
    } else if (number == 0) {
      g.skipSortMessages = 0;
    }
  });
}

}  // extern "C"
