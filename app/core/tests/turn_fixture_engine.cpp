// Turn n's final reply is "Rn?." (n from 1 after each reset), "Rn!." for a line holding "!".
// A recording stand-in for the engine library, for the turn's branches the real engine cannot
// be steered into (a default reply on the first or the second call of a mode-2 turn): every
// export the turn calls, a log of the calls, scripted default flags and a scripted failure;
// also the drive and tuning setters, for the editors' tests.
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::string g_log;
std::string g_last;
std::deque<int> g_defaults;
int g_lastDefault = 0;
int g_turns = 0;

int32_t copyOut(const std::string& text, char* buffer, int32_t size) {
  if (buffer && size > 0) {
    const size_t n = std::min<size_t>(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
  return static_cast<int32_t>(text.size());
}
void note(const std::string& call) { g_log += call + ";"; }
}  // namespace

EXPORT void SetHostMessageBox(void (*)(const char*, const char*, int32_t)) {}
EXPORT void SetHostMessagePump(void (*)()) {}

// The test's controls: the call log, the default flags of the next turns ("0"/"1" each) and a
// missing export stands for a failing engine.
EXPORT int32_t FixtureLog(char* buffer, int32_t size) { return copyOut(g_log, buffer, size); }
EXPORT void FixtureReset(const char* defaults) {
  g_log.clear();
  g_defaults.clear();
  g_turns = 0;
  for (const char* c = defaults; *c; ++c) g_defaults.push_back(*c == '1');
}

EXPORT void DeliverMessage(const char* line) {
  note(std::string("Deliver:") + line);
  g_last = line;
  ++g_turns;
  g_lastDefault = 0;
  if (!g_defaults.empty()) {
    g_lastDefault = g_defaults.front();
    g_defaults.pop_front();
  }
}
EXPORT int32_t GetFinalOutMessage(char* buffer, int32_t size) {
  // A line that exclaims gets a reply that does too.
  const char* mark = g_last.find('!') != std::string::npos ? "!." : "?.";
  return copyOut("R" + std::to_string(g_turns) + mark, buffer, size);
}
EXPORT int32_t GetRawOutMessage(char* buffer, int32_t size) {
  return copyOut(g_last, buffer, size);
}
EXPORT void NiallRemove() { note("NiallRemove"); }
EXPORT int32_t LastReplyWasDefault() { return g_lastDefault; }
EXPORT int32_t GetLastRelevance(char* buffer, int32_t size) {
  return copyOut("12.500000", buffer, size);
}
EXPORT int32_t ChangeYouMy(char* buffer, int32_t size) {
  std::string text(buffer);
  return copyOut("<" + text + ">", buffer, size);
}
EXPORT int32_t SwitchYouMe(char* buffer, int32_t size) {
  std::string text(buffer);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return copyOut(text, buffer, size);
}
EXPORT void ForceReturn() { note("ForceReturn"); }
EXPORT int32_t IsVoskActive() { return 0; }
EXPORT void LearningEnable() { note("LearningEnable"); }
EXPORT void LearningDisable() { note("LearningDisable"); }
EXPORT void SetHighRelWord0(const char* w) { note(std::string("HR0:") + w); }
EXPORT void SetHighRelWord1(const char* w) { note(std::string("HR1:") + w); }
EXPORT void SetHighRelWord2(const char* w) { note(std::string("HR2:") + w); }
EXPORT void SetHighRelWord3(const char* w) { note(std::string("HR3:") + w); }
EXPORT void SetHighRelWord4(const char* w) { note(std::string("HR4:") + w); }
EXPORT void SetBotsName(const char* name) { note(std::string("Bots:") + name); }
EXPORT void SetUsersName(const char* name) { note(std::string("Users:") + name); }
EXPORT void SuggestibleOn() { note("SuggestibleOn"); }
EXPORT void SuggestibleOff() { note("SuggestibleOff"); }
EXPORT void SetMemoryType(const char* type) { note(std::string("Memory:") + type); }
EXPORT void ChangeQuestionFrequencyValue(const int16_t* value) {
  note("QuestFreq:" + std::to_string(*value));
}
EXPORT void MultiThreadEnable() { note("MultiThreadEnable"); }
EXPORT void MultiThreadDisable() { note("MultiThreadDisable"); }

// The drive set: levels as "Love:7", "Idea3:5"; idea texts as "Idea3Text:walks".
#define LEVEL_EXPORT(name, tag) \
  EXPORT void name(const int16_t* value) { note(std::string(tag ":") + std::to_string(*value)); }
#define TEXT_EXPORT(name, tag) \
  EXPORT void name(const char* text) { note(std::string(tag ":") + (text ? text : "")); }
LEVEL_EXPORT(SetLoveValue, "Love")
LEVEL_EXPORT(SetEgoValue, "Ego")
LEVEL_EXPORT(SetHornyValue, "Horny")
LEVEL_EXPORT(SetIdea1Value, "Idea1")
LEVEL_EXPORT(SetIdea2Value, "Idea2")
LEVEL_EXPORT(SetIdea3Value, "Idea3")
LEVEL_EXPORT(SetIdea4Value, "Idea4")
LEVEL_EXPORT(SetIdea5Value, "Idea5")
LEVEL_EXPORT(SetIdea6Value, "Idea6")
LEVEL_EXPORT(SetIdea7Value, "Idea7")
LEVEL_EXPORT(SetIdea8Value, "Idea8")
LEVEL_EXPORT(SetIdea9Value, "Idea9")
LEVEL_EXPORT(SetIdea10Value, "Idea10")
TEXT_EXPORT(SetIdea1Text, "Idea1Text")
TEXT_EXPORT(SetIdea2Text, "Idea2Text")
TEXT_EXPORT(SetIdea3Text, "Idea3Text")
TEXT_EXPORT(SetIdea4Text, "Idea4Text")
TEXT_EXPORT(SetIdea5Text, "Idea5Text")
TEXT_EXPORT(SetIdea6Text, "Idea6Text")
TEXT_EXPORT(SetIdea7Text, "Idea7Text")
TEXT_EXPORT(SetIdea8Text, "Idea8Text")
TEXT_EXPORT(SetIdea9Text, "Idea9Text")
TEXT_EXPORT(SetIdea10Text, "Idea10Text")
EXPORT void IdeasOnlyEnable() { note("IdeasOnlyEnable"); }
EXPORT void IdeasOnlyDisable() { note("IdeasOnlyDisable"); }

// The reply-tuning setters: "MinRel:40", "WordWeightsOn"; the record number is the turn count.
LEVEL_EXPORT(ChangeMinimumRelevance, "MinRel")
LEVEL_EXPORT(ChangeMaximumRelevance, "MaxRel")
LEVEL_EXPORT(ChangeRelatedWordValue, "Related")
LEVEL_EXPORT(ChangeSameWordValue, "SameWord")
LEVEL_EXPORT(ChangeScopeValue, "Scope")
LEVEL_EXPORT(SetIndependence, "Independence")
LEVEL_EXPORT(SetFractalRelType, "RelType")
// The word-relations library: "WW3:" and the library text, "WW3Mult:3".
TEXT_EXPORT(LoadWW3, "WW3")
LEVEL_EXPORT(SetWW3Multiplier, "WW3Mult")
EXPORT void WordWeightsEnable() { note("WordWeightsOn"); }
EXPORT void WordWeightsDisable() { note("WordWeightsOff"); }
EXPORT int32_t GetRecNumber(char* buffer, int32_t size) {
  return copyOut(std::to_string(g_turns), buffer, size);
}

// The trivial-word lists: "Trivs1:" and the whole list text.
TEXT_EXPORT(SetTrivs1, "Trivs1")
TEXT_EXPORT(SetTrivs2, "Trivs2")
TEXT_EXPORT(SetTrivs3, "Trivs3")
