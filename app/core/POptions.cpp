// The options window's controls, its load and its handlers.
#include "core/POptions.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "shell/MainInterface.h"

// Shows the program's settings and applies a change as soon as it is made. Form_Load copies the
// globals in g into the controls; the handlers wired here carry changes the other way, and several
// also pass them to the engine. Check7 is the exception that stores nothing in g and tells only
// the engine. Talkative, AutoChat and Learning depend on one another, so Check4_Click,
// Check5_Click and Check6_Click have to be changed together.
POptions::POptions()
    : Form("POptions"),
      Check1(this, "POptions", "Check1", QStringLiteral("Read my lines aloud")),
      Check4(this, "POptions", "Check4", QStringLiteral("Learning")),
      Check5(this, "POptions", "Check5", QStringLiteral("Talkative")),
      Check6(this, "POptions", "Check6", QStringLiteral("AutoChat")),
      Check7(this, "POptions", "Check7", QStringLiteral("multithread")),
      Check8(this, "POptions", "Check8", QStringLiteral("Suggestible")),
      Check9(this, "POptions", "Check9", QStringLiteral("Teaching")),
      Text1(this, "POptions", "Text1"),
      Text2(this, "POptions", "Text2"),
      Text3(this, "POptions", "Text3"),
      ucSlider4(this),
      ElaborationFrame(this),
      Option1(&ElaborationFrame, "POptions", "Option1", QStringLiteral("1")),
      Option2(&ElaborationFrame, "POptions", "Option2", QStringLiteral("2")),
      Option5(&ElaborationFrame, "POptions", "Option5", QStringLiteral("R")),
      MemoryFrame(this),
      Option3(&MemoryFrame, "POptions", "Option3", QStringLiteral("Short")),
      Option4(&MemoryFrame, "POptions", "Option4", QStringLiteral("Long")),
      Label1(this) {
  setWindowTitle(QStringLiteral("Options"));
  resize(420, 330);
  Text1.setGeometry(10, 10, 190, 24);
  Text2.setGeometry(210, 10, 190, 24);
  Text3.setGeometry(10, 42, 60, 24);
  Check1.setGeometry(10, 74, 190, 20);
  Check4.setGeometry(10, 98, 190, 20);
  Check5.setGeometry(10, 122, 190, 20);
  Check6.setGeometry(30, 146, 170, 20);
  Check9.setGeometry(10, 170, 190, 20);
  ucSlider4.setGeometry(210, 42, 190, 30);
  ElaborationFrame.setGeometry(210, 80, 190, 80);
  Label1.setGeometry(210, 170, 190, 20);
  // These positions count from the corner of ElaborationFrame, which the three options get as
  // their parent, so 0, 0 is the frame's corner and not the window's.
  Option1.setGeometry(0, 0, 60, 20);
  Option2.setGeometry(0, 24, 60, 20);
  Option5.setGeometry(0, 48, 60, 20);
  // Hidden controls that only the settings set.
  Check7.hide();
  Check8.hide();
  MemoryFrame.hide();
  Option3.setGeometry(0, 0, 60, 20);
  Option4.setGeometry(0, 24, 60, 20);

  ucSlider4.setMax(99);
  ucSlider4.setValue(10);

  Check1.onClick([this] { Check1_Click(); });
  Check4.onClick([this] { Check4_Click(); });
  Check5.onClick([this] { Check5_Click(); });
  Check6.onClick([this] { Check6_Click(); });
  Check7.onClick([this] { Check7_Click(); });
  Check8.onClick([this] { Check8_Click(); });
  Check9.onClick([this] { Check9_Click(); });
  Option1.onClick([this] { Option1_Click(); });
  Option2.onClick([this] { Option2_Click(); });
  Option3.onClick([this] { Option3_Click(); });
  Option4.onClick([this] { Option4_Click(); });
  Option5.onClick([this] { Option5_Click(); });
  Text1.onChange([this] { Text1_Change(); });
  Text2.onChange([this] { Text2_Change(); });
  Text3.onChange([this] { Text3_Change(); });
  // Connected after the starting value of 10 is set above, so that first value does not run the
  // handler and overwrite g.QuestFreq.
  connect(&ucSlider4, &ucSlider::Change, this, [this] {
    runControlHandler("POptions", "ucSlider4_Change", [this] { ucSlider4_Change(); });
  });
}

void POptions::Form_Load() {
  // Every statement of the load is tried by itself; one that fails is skipped.
  using errorreport::trySilently;
  trySilently([this] { if (g.Learning.equals(1)) Check4.setValue(1); });
  // AutoChat is disabled first and enabled by the next step only when Talkative is set, the same
  // rule that Check5_Click keeps.
  trySilently([this] { Check6.setEnabled(false); });
  trySilently([this] {
    if (g.Talkative) {
      Check5.setValue(1);
      Check6.setEnabled(true);
    }
  });
  trySilently([this] { if (g.LearningModeOne) Check6.setValue(1); });
  trySilently([this] { Check1.setValue(g.ChatWithUserVoice ? 1 : 0); });
  trySilently([this] { Text2.setText(g.UsersName.text()); });
  trySilently([this] { Text1.setText(g.BotsName.text()); });
  trySilently([this] { Text3.setText(g.SecsBtwnComments.text()); });
  trySilently([this] {
    // A value other than "1", "2" or "R" selects nothing and leaves the options as they are.
    if (g.Elaborate == "1") Option1.setValue(true);
    else if (g.Elaborate == "2") Option2.setValue(true);
    else if (g.Elaborate == "R") Option5.setValue(true);
  });
  trySilently([this] { ucSlider4.setValue(g.QuestFreq.toLong()); });
  trySilently([this] {
    if (g.MemoryType == "Short") Option3.setValue(true);
    else if (g.MemoryType == "Long") Option4.setValue(true);
  });
}

void POptions::Check1_Click() { g.ChatWithUserVoice = Check1.Value() == 1; }

void POptions::Check4_Click() {
  if (Check4.Value() == 1) {
    // The choice is stored whether or not the engine is in use, because Check6_Click reads it
    // later to decide if learning comes back.
    g.Learning = 1;
    if (g.UseCPPEngine) engine::LearningEnable();
  } else {
    g.Learning = 0;
    if (g.UseCPPEngine) engine::LearningDisable();
  }
}

void POptions::Check5_Click() {
  auto& main = forms::get<MainInterface>();
  if (Check5.Value() == 1) {
    g.Talkative = true;
    main.Timer3.setEnabled(true);
    if (g.LearningModeOne) {
      engine::LearningDisable();
      // Swaps the two speakers. The else matters: with two separate tests "User" would become
      // "Morvek" and at once turn back into "User". Another speaker name is left alone.
      if (g.Speaker == "User") g.Speaker = "Morvek";
      else if (g.Speaker == "Morvek") g.Speaker = "User";
    } else {
      g.Speaker = "User";
    }
  } else {
    g.Talkative = false;
    main.Timer3.setEnabled(false);
    g.Speaker = "Morvek";
    // AutoChat cannot outlast Talkative, so its flag is cleared here along with it.
    g.LearningModeOne = false;
  }
  Check6.setEnabled(Check5.Value() == 1);
}

// AutoChat holds the engine's learning off while it is on. It leaves g.Learning untouched, so
// switching it off can restore the user's choice: with g.Learning at 1 the engine learns again,
// with 0 it stays off.
void POptions::Check6_Click() {
  if (Check6.Value() == 1) {
    g.LearningModeOne = true;
    engine::LearningDisable();
  } else {
    g.LearningModeOne = false;
    if (g.Learning.equals(1)) engine::LearningEnable();
  }
}

void POptions::Check7_Click() {
  if (Check7.Value() == 1) engine::MultiThreadEnable();
  else engine::MultiThreadDisable();
}

void POptions::Check8_Click() {
  if (Check8.Value() == 1) {
    g.Suggestible = true;
    engine::SuggestibleOn();
  } else {
    g.Suggestible = false;
    engine::SuggestibleOff();
  }
}

void POptions::Check9_Click() { g.Teaching = Check9.Value() == 1; }

void POptions::Option1_Click() { g.Elaborate = "1"; }
void POptions::Option2_Click() { g.Elaborate = "2"; }
void POptions::Option5_Click() { g.Elaborate = "R"; }

void POptions::Option3_Click() {
  // The setting has two spellings: g must hold "Short", which Form_Load compares with, while the
  // engine is given the four-letter "shrt".
  g.MemoryType = "Short";
  if (g.UseCPPEngine) engine::SetMemoryType("shrt");
}

void POptions::Option4_Click() {
  g.MemoryType = "Long";
  if (g.UseCPPEngine) engine::SetMemoryType("long");
}

void POptions::Text1_Change() {
  g.BotsName = Text1.Text();
  if (g.UseCPPEngine) engine::SetBotsName(Text1.Text());
}

void POptions::Text2_Change() {
  g.UsersName = Text2.Text();
  if (g.UseCPPEngine) engine::SetUsersName(Text2.Text());
}

void POptions::Text3_Change() {
  // A readable number is stored as it is, with no range check here.
  if (const auto seconds = numbers::textToInteger(Text3.Text())) {
    g.SecsBtwnComments = *seconds;
    return;
  }
  // Text such as "abc" is replaced by "8", while an emptied box stays empty for typing; both store
  // 8. Should setText raise the change handler again, "8" is readable and stores the same value.
  if (!Text3.Text().empty()) Text3.setText("8");
  g.SecsBtwnComments = 8;
}

void POptions::ucSlider4_Change() {
  g.QuestFreq = ucSlider4.Value();
  // The constructor limits the slider to 99, so the narrowing to int16_t loses nothing.
  if (g.UseCPPEngine) engine::ChangeQuestionFrequencyValue(static_cast<int16_t>(ucSlider4.Value()));
}
