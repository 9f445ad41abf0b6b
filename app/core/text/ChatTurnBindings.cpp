// The bindings. The names are general values in the globals; the responders work on their
// texts, and a user's name that a responder changed is written back.
#include "core/text/ChatTurnBindings.h"

#include "core/Globals.h"
#include "core/TextFunctions.h"
#include "core/TrivialWords.h"
#include "core/Views.h"
#include "core/text/DreamTextFixes.h"
#include "core/text/PronounSwapper.h"
#include "core/text/ScriptedResponders.h"
#include "core/text/SpellCheckInput.h"
#include "core/text/WordFlags.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

// Runs one responder on a context built from the globals and stores its changes afterwards. The
// return type is deduced, so the same wrapper serves the void responders and the chain that
// returns an optional reply.
template <typename Respond>
auto OnProgramValues(Respond respond) {
  std::string usersName = g.UsersName.text();
  const std::string nameBefore = usersName;
  const std::string botsName = g.BotsName.text();
  // Anything but 1 counts as 0 here, and finish writes nothing but 1. A responder can therefore
  // switch the flag on, but setting the local back to 0 leaves the global as it was.
  int mindTweakShown = g.MindTweakActivated.equals(1) ? 1 : 0;
  // The values are matched to the members by position, so their order has to follow that of
  // ResponderContext.
  ResponderContext turn{g.InMessage,
                        g.InMessagePlain,
                        g.OutMessage,
                        g.PreviousReply,
                        g.LastOutMessage,
                        usersName,
                        botsName,
                        g.GreetingGiven,
                        g.MemoryText,
                        g.Teaching,
                        g.ISayRules.ISayTable,
                        g.ISayRules.USayTable,
                        g.LastISayReply,
                        mindTweakShown,
                        [] { return static_cast<double>(Rnd()); },
                        [] { return static_cast<int>(SecondsSinceMidnight()); },
                        [](const std::string& name) { views::settings().showUserName(name); },
                        IsTrivialWord};
  // Has to run after the responder, since it compares the local values that the responder may have
  // changed through the context. If the responder throws, neither value is stored.
  const auto finish = [&] {
    if (usersName != nameBefore) g.UsersName = usersName;
    if (mindTweakShown == 1) g.MindTweakActivated = 1;
  };
  // A void result cannot be held in a variable, so it needs its own branch. The other branch keeps
  // the result while finish runs, then returns it. The decltype only asks for the type and does
  // not call the responder.
  if constexpr (std::is_void_v<decltype(respond(turn))>) {
    respond(turn);
    finish();
  } else {
    auto result = respond(turn);
    finish();
    return result;
  }
}

}  // namespace

// The inner call passes a context and so picks the overload that takes one; it does not call this
// function again. The seven wrappers below work the same way.
void ISayUSay2() {
  OnProgramValues([](ResponderContext& turn) { ISayUSay2(turn); });
}
void MyNameIs() {
  OnProgramValues([](ResponderContext& turn) { MyNameIs(turn); });
}
void Hellos() {
  OnProgramValues([](ResponderContext& turn) { Hellos(turn); });
}
void ByeBye() {
  OnProgramValues([](ResponderContext& turn) { ByeBye(turn); });
}
void HowAreYous() {
  OnProgramValues([](ResponderContext& turn) { HowAreYous(turn); });
}
void WhatIsMyName() {
  OnProgramValues([](ResponderContext& turn) { WhatIsMyName(turn); });
}
void IDontKnowThatWord() {
  OnProgramValues([](ResponderContext& turn) { IDontKnowThatWord(turn); });
}
void Greets() {
  OnProgramValues([](ResponderContext& turn) { Greets(turn); });
}

// The whole chain shares one context: the names are read once before it and stored once after it.
// If checkSequenceTurn is called, it runs before that store, so a name changed in the context may
// not be in g.UsersName yet.
std::optional<std::string> OfferToResponders(const std::function<void()>& checkSequenceTurn) {
  return OnProgramValues(
      [&](ResponderContext& turn) { return OfferToResponders(turn, checkSequenceTurn); });
}

void SpellCheckInMessage() { SpellCheckInMessage(g.InMessage, g.Spelling); }

const PartOfSpeechDictionary& ProgramDictionary() { return ProgramDictionary(g.DictionaryText); }

std::optional<std::string> GetWordFlags(std::string_view word) {
  return GetWordFlags(word, ProgramDictionary());
}

void ChangeYourForMyEtc(std::string& text) { ChangeYourForMyEtc(text, ProgramDictionary()); }

void ParseTriv(std::string_view text, int listNumber) {
  ParseTriv(text, listNumber, g.TrivialArray1, g.TrivialArray2, g.TrivialArray3);
}

// Compares whole entries, lowered on both sides, and skips entries that are not set. A word in
// none of the lists costs a pass through all three.
bool IsTrivialWord(std::string_view word) {
  const std::string lowered = LCase(word);
  for (const TrivialArray* list : {&g.TrivialArray1, &g.TrivialArray2, &g.TrivialArray3})
    for (const auto& entry : *list)
      if (entry && LCase(*entry) == lowered) return true;
  return false;
}

std::string ChangeYouForUser(std::string_view text) {
  return ChangeYouForUser(text, g.UsersName.text());
}
