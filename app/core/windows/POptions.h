// The options window: the conversation switches, the two names, the idle seconds, the
// question-frequency slider, the elaboration mode and the memory priority. Its controls are
// also the road by which stored settings reach the globals and the engine at start-up: setting
// a control runs its handler as a user's change would.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "controls/ucSlider.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class POptions : public Form {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  auto& botNameBox() { return Text1; }
  auto& idleSecondsBox() { return Text3; }
  auto& learningBox() { return Check4; }
  auto& longMemoryOption() { return Option4; }
  auto& memorySizeLabel() { return Label1; }
  auto& multithreadBox() { return Check7; }
  auto& questionSlider() { return ucSlider4; }
  auto& replyModeOne() { return Option1; }
  auto& replyModeRandom() { return Option5; }
  auto& replyModeTwo() { return Option2; }
  auto& shortMemoryOption() { return Option3; }
  auto& suggestibleBox() { return Check8; }
  auto& talkativeBox() { return Check5; }
  auto& teachingBox() { return Check9; }
  auto& userNameBox() { return Text2; }
  auto& userVoiceBox() { return Check1; }

  POptions();
  void Form_Load() override;

  TextBox Text1;       // the character's name
  TextBox Text2;       // the user's name
  QComboBox Combo1;    // the character's voice: every first-kind mode, then every second-kind voice
  QComboBox Combo2;    // the user's voice, the same list
  CheckBox Check1;     // read the user's lines aloud
  CheckBox Check2;     // no voices at all
  CheckBox Check3;     // the sensor board (hidden)
  CheckBox Check4;     // learning
  CheckBox Check5;     // talkative
  CheckBox Check6;     // AutoChat
  CheckBox Check7;     // multithread (hidden, never ticked by the program)
  CheckBox Check8;     // suggestible (hidden)
  CheckBox Check9;     // teaching
  TextBox Text3;       // seconds between comments
  ucSlider ucSlider4;  // question frequency, 0 to 99
  QWidget ElaborationFrame;
  OptionButton Option1, Option2, Option5;  // elaboration "1", "2", "R"
  QWidget MemoryFrame;                     // hidden
  OptionButton Option3, Option4;           // memory priority "Short", "Long"
  QPushButton Picture1;                    // opens the drives editor
  QPushButton Picture2;                    // opens the reply-tuning editor
  QPushButton Command1;                    // the character's chat font
  QPushButton Command2;                    // the user's chat font
  QLabel Label1;                           // memory size, thousands of characters

  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Combo1_Click();
  void Combo2_Click();
  void Command1_Click();
  void Command2_Click();
  void Check4_Click();
  void Check5_Click();
  void Check6_Click();
  void Check7_Click();
  void Check8_Click();
  void Check9_Click();
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void Option5_Click();
  void Picture2_Click();
  void Text1_Change();
  void Text2_Change();
  void Text3_Change();
  void ucSlider4_Change();

 protected:
  // A close request hides the window (it lives for the whole run) and lets the self-talk go on.
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* caption(const char* text, int x, int y, int width);
  void fillVoiceLists();
};

// Whether the options window is open (a window never opened counts as closed).
bool OptionsWindowShown();
// While the options window is open it takes every key released in an input box of the console,
// the chat window or the full screen: the request to close it shows, and this is true.
bool OptionsWindowTakesKey();

// The memory size shown as "Bot Level": whole thousands of characters.
std::string MemorySizeText(size_t memoryLength);

// A voice list entry as the speaking code numbers it: all first-kind modes first, numbered
// from 1, then the second-kind voices, numbered from 0.
struct VoiceChoice {
  int version = 0;  // 4 or 5
  int number = 0;   // mode from 1 or voice from 0
};
VoiceChoice VoiceForEntry(int entry, int modeCount);
