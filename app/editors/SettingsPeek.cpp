// The settings peek text from the shared state.
#include "editors/SettingsPeek.h"

#include "core/Globals.h"
#include "platform/Numbers.h"

namespace settingspeek {

namespace {
std::string YesNo(bool on) { return on ? "True" : "False"; }
}  // namespace

std::string PeekText() {
  std::string text;
  // Appends to `text` by reference, so the order of the calls below is the order of the lines
  // shown.
  const auto line = [&](const std::string& name, const std::string& value) {
    text += name + " = " + value + "\r\n";
  };
  line("DizevirEdod", YesNo(g.DizevirEdodOn));
  line("DizevirEdod Multiplier", numbers::formatWhole(g.ECValue));
  line("MinimumRelevance", g.RelVar.text());
  line("StayOnTopic", g.RelVar3.text());
  line("RelatedValue", g.RelVar10.text());
  line("Scope", g.Scope.text());
  line("Independence", g.Independence.text());
  line("WordWeights", YesNo(g.WordWeightsOn));
  line("Curiosity", g.QuestFreq.text());
  // Both tests can fail: a level of 2 matches neither, and the text then goes from "Curiosity"
  // straight to "TALKATIVE".
  if (g.Learning.equals(1)) line("Learning", "ON");
  if (g.Learning.equals(0)) line("Learning", "OFF");
  line("TALKATIVE", YesNo(g.Talkative));
  line("ElaborateLevel", g.Elaborate);
  // Appended directly, because `line` would put " = " into the separating line.
  text += "\r\n";
  line("LAST RELEVANCE", g.LastRelevanceText);
  return text;
}

}  // namespace settingspeek
