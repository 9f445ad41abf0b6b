// Views that record what the logic asks of the windows, for tests that run the logic without
// a window.
#pragma once

#include <string>
#include <vector>

#include "core/Views.h"

// Each call is logged as "name;" in `calls` ("name:argument;" where it takes one); the input
// boxes are the two texts of `typed`, and every outcome shown is kept in `outcomes`.
class RecordingTurnView : public TurnView {
 public:
  void armTurn(TurnInput box, bool on) override {
    calls += std::string("armTurn:") + name(box) + (on ? ":on;" : ":off;");
  }
  void showThinking() override { calls += "showThinking;"; }
  std::string takeTypedLine(TurnInput box, bool keep) override {
    calls += std::string("takeTypedLine:") + name(box) + (keep ? ":keep;" : ";");
    const std::string line = typed[index(box)];
    if (!keep) typed[index(box)].clear();
    return line;
  }
  void speakUserLine(TurnInput box) override {
    calls += std::string("speakUserLine:") + name(box) + ";";
    typed[index(box)].clear();
  }
  void showTurn(const TurnOutcome& outcome) override {
    calls += "showTurn;";
    outcomes.push_back(outcome);
  }

  std::string calls;
  std::string typed[2];
  std::vector<TurnOutcome> outcomes;

 private:
  static int index(TurnInput box) { return box == TurnInput::Console ? 0 : 1; }
  static const char* name(TurnInput box) { return box == TurnInput::Console ? "console" : "chat"; }
};

// The settings view: each control the reader sets is logged as "name:value;"; the fonts read
// back are `reply` and `input`.
class RecordingSettingsView : public SettingsView {
 public:
  void setSceneSoundSwitch(bool on) override { log("sound", on); }
  void setAutoTriggerSwitch(bool on) override { log("autoTrigger", on); }
  void checkLearning() override { calls += "learning;"; }
  void checkTeaching() override { calls += "teaching;"; }
  void checkUserVoice() override { calls += "userVoice;"; }
  void checkTalkative() override { calls += "talkative;"; }
  void checkSuggestible() override { calls += "suggestible;"; }
  void showUserName(const std::string& name) override { log("user", name); }
  void showBotName(const std::string& name) override { log("bot", name); }
  void showIdleSeconds(const std::string& seconds) override { log("idle", seconds); }
  void chooseReplyMode(char mode) override { log("mode", std::string(1, mode)); }
  void setQuestionFrequency(int frequency) override { log("questions", frequency); }
  void chooseMemoryPriority(bool shortMemory) override { log("short", shortMemory); }
  void setSelfTalk(bool on) override { log("selfTalk", on); }
  void setReplyFontName(const std::string& name) override { log("replyFont", name); }
  void setReplyFontSize(double size) override { log("replySize", size); }
  void setMainReplyFontSize(double size) override { log("mainReplySize", size); }
  void setInputFontColor(int32_t colour) override { log("inputColour", colour); }
  void setLibraryMultiplier(int value) override { log("library", value); }
  void showAutosaveMinutes(const std::string& minutes) override { log("autosave", minutes); }
  void setWordWeightSlider(int value) override { log("weight", value); }
  BoxFont replyFont() override { return reply; }
  BoxFont inputFont() override { return input; }

  std::string calls;
  BoxFont reply, input;

 private:
  void log(const char* name, const std::string& value) {
    calls += std::string(name) + ":" + value + ";";
  }
  void log(const char* name, bool value) { log(name, std::string(value ? "on" : "off")); }
  void log(const char* name, double value) { log(name, std::to_string(static_cast<int>(value))); }
  void log(const char* name, int value) { log(name, std::to_string(value)); }
};

// The reply view: each call logged as in the turn view.
class RecordingReplyView : public ReplyView {
 public:
  void sayReply() override { calls += "sayReply;"; }
  void showReply(const std::string& text) override { calls += "showReply:" + text + ";"; }
  void showReplyInChatWindow(const std::string& text) override {
    calls += "showReplyInChatWindow:" + text + ";";
  }
  void unlockInput() override { calls += "unlockInput;"; }
  void unlockConsoleInput() override { calls += "unlockConsoleInput;"; }

  std::string calls;
};

// Installs a turn view for the life of the object.
class InstalledTurnView {
 public:
  explicit InstalledTurnView(TurnView& view) { views::install(&view, nullptr, nullptr, nullptr); }
  ~InstalledTurnView() { views::install(nullptr, nullptr, nullptr, nullptr); }
};
