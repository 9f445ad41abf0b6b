// Views that record what the logic asks of the windows, for tests that run the logic without
// a window.
#pragma once

#include <string>

#include "core/Views.h"

// Each call is logged as "name;" in `calls` ("name:argument;" where it takes one); the input
// boxes are the two texts of `typed`, the chat log the text it was last shown.
class RecordingTurnView : public TurnView {
 public:
  bool optionsWindowShown() override { return optionsShown; }
  std::string typedLine(TurnInput box) override { return typed[index(box)]; }
  void clearTypedLine(TurnInput box) override {
    typed[index(box)].clear();
    calls += std::string("clearTypedLine:") + name(box) + ";";
  }
  void setTurnTimer(TurnInput box, bool on) override {
    calls += std::string("turnTimer:") + name(box) + (on ? ":on;" : ":off;");
  }
  void startResponseTimers() override { calls += "startResponseTimers;"; }
  void stopResponseTimer() override { calls += "stopResponseTimer;"; }
  void showThinking() override { calls += "showThinking;"; }
  void clearThinkingPictures() override { calls += "clearThinkingPictures;"; }
  void setSelfTalk(bool on) override { calls += on ? "selfTalk:on;" : "selfTalk:off;"; }
  bool blinking() override { return blink; }
  void openReplyCorrection() override { calls += "openReplyCorrection;"; }
  void unlockInput() override { calls += "unlockInput;"; }
  void unlockConsoleInput() override { calls += "unlockConsoleInput;"; }
  void speakUserLine() override { calls += "speakUserLine;"; }
  void publishReply() override { calls += "publishReply;"; }
  void speakReply() override { calls += "speakReply;"; }
  void showReply(const std::string& text) override { calls += "showReply:" + text + ";"; }
  bool triggerHeld() override { return held; }
  void animateTriggerPicture() override { calls += "animateTriggerPicture;"; }
  void showStillTriggerPicture() override { calls += "showStillTriggerPicture;"; }
  void showChatLog(const std::string& transcript) override { log = transcript; }
  void showUserName(const std::string& name) override { calls += "showUserName:" + name + ";"; }

  std::string calls;
  std::string log;
  std::string typed[2];
  bool held = false;
  bool optionsShown = false;
  bool blink = false;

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
  void startSelfTalk() override { calls += "selfTalk;"; }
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

// Installs a turn view for the life of the object.
class InstalledTurnView {
 public:
  explicit InstalledTurnView(TurnView& view) { views::install(&view, nullptr, nullptr, nullptr); }
  ~InstalledTurnView() { views::install(nullptr, nullptr, nullptr, nullptr); }
};
