// The options window's controls, its load and its handlers.
#include "core/windows/POptions.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/Views.h"
#include "core/windows/CoreNeighbours.h"
#include "platform/ColorValue.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "platform/SpeechVoice.h"
#include "platform/Text1252.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QLineEdit>

// Lets the user change the program's settings and applies each change at once, without an OK
// button. Form_Load copies the settings in g into the controls; from then on each control's
// handler writes its value back to g and, where the engine needs it, passes it on. The voice
// lists, fonts and neighbouring windows are reached through CoreNeighbours. Closing only hides the
// window, so its controls keep their state. The voice handlers depend on the order in which
// fillVoiceLists filled the lists, because a choice is stored as a number and not as a name.
bool OptionsWindowShown() {
  // isLoaded is asked first because forms::get creates a form that does not exist yet; a mere
  // question about the window should not build it.
  return forms::isLoaded<POptions>() && forms::get<POptions>().Visible();
}

// True tells the caller that the key has been dealt with by the message and should go no further;
// false lets it through.
bool OptionsWindowTakesKey() {
  if (!OptionsWindowShown()) return false;
  MsgBox("Please close the Options Windows to continue.");
  return true;
}

// Whole thousands, rounded down: 12345 characters give "12", and a memory below 1000 gives "0".
std::string MemorySizeText(size_t memoryLength) { return std::to_string(memoryLength / 1000); }

// Turns a list position, counted from 0, into a speech version and a voice number. Version 4 modes
// come first and count from 1, version 5 voices follow and count from 0. With 3 modes, entry 0
// gives {4, 1}, entry 2 gives {4, 3} and entry 3 gives {5, 0}; with no modes, entry 0 is already
// {5, 0}. The entry must be a real list position.
VoiceChoice VoiceForEntry(int entry, int modeCount) {
  if (entry + 1 <= modeCount) return {4, entry + 1};
  return {5, entry - modeCount};
}

// The elaboration and memory options have separate frames as parents, which is how Qt keeps groups
// of sibling radio buttons apart; under one parent, choosing a memory type could clear the
// elaboration level.
POptions::POptions()
    : Form("POptions"),
      Text1(this, "POptions", "Text1"),
      Text2(this, "POptions", "Text2"),
      Combo1(this),
      Combo2(this),
      Check1(this, "POptions", "Check1", QStringLiteral("Chat with User Voice")),
      Check2(this, "POptions", "Check2", QStringLiteral("No Voices At All")),
      Check3(this, "POptions", "Check3", QStringLiteral("Phidgets ")),
      Check4(this, "POptions", "Check4", QStringLiteral("Learning On/Off")),
      Check5(this, "POptions", "Check5", QStringLiteral("Talkative")),
      Check6(this, "POptions", "Check6", QStringLiteral("AutoChat")),
      Check7(this, "POptions", "Check7", QStringLiteral("multithread")),
      Check8(this, "POptions", "Check8", QStringLiteral("Suggestible")),
      Check9(this, "POptions", "Check9", QStringLiteral("Teaching On/Off")),
      Text3(this, "POptions", "Text3"),
      ucSlider4(this),
      ElaborationFrame(this),
      Option1(&ElaborationFrame, "POptions", "Option1", QStringLiteral("1")),
      Option2(&ElaborationFrame, "POptions", "Option2", QStringLiteral("2")),
      Option5(&ElaborationFrame, "POptions", "Option5", QStringLiteral("R")),
      MemoryFrame(this),
      Option3(&MemoryFrame, "POptions", "Option3", QStringLiteral("Short")),
      Option4(&MemoryFrame, "POptions", "Option4", QStringLiteral("Long")),
      Picture1(QStringLiteral("Awareness"), this),
      Picture2(QStringLiteral("PRO"), this),
      Command1(QStringLiteral("F"), this),
      Command2(QStringLiteral("F"), this),
      Label1(this) {
  setWindowTitle(QStringLiteral("Options"));
  setFixedSize(448, 334);
  // The label rule matches captions whose heading property is set to true further down; other
  // captions keep the plain look.
  setStyleSheet(
      QStringLiteral("POptions { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
                     "#f4f6fa, stop:1 #dde3ec); }"
                     "QLabel[heading=\"true\"] { font-weight: bold; color: #2c3e5c; }"));

  // Left column: names, self-talk and the switches.
  caption("Bot's Name", 12, 12, 90);
  Text1.setGeometry(104, 10, 124, 22);
  caption("User's Name", 12, 38, 90);
  Text2.setGeometry(104, 36, 124, 22);
  Check5.setGeometry(12, 68, 100, 20);
  Check6.setGeometry(116, 68, 110, 20);
  caption("Seconds Between Comments", 12, 94, 180);
  Text3.setGeometry(194, 92, 34, 22);
  Check1.setGeometry(12, 120, 216, 20);
  Check2.setGeometry(12, 144, 216, 20);
  Check4.setGeometry(12, 168, 216, 20);
  caption("Teaching Mode", 12, 194, 100);
  Check9.setGeometry(116, 194, 120, 20);
  caption("Bot Level:", 12, 226, 70);
  Label1.setGeometry(84, 226, 140, 20);
  // The voices across the whole window, so that every voice name shows whole.
  caption("Morvek Voice", 12, 274, 90);
  Combo1.setGeometry(104, 272, 332, 22);
  caption("User Voice", 12, 300, 90);
  Combo2.setGeometry(104, 298, 332, 22);
  for (QComboBox* combo : {&Combo1, &Combo2}) {
    // Editable so that a prompt can stand in the box without being an entry. NoInsert then
    // matters: typed text added to the list would shift the positions that VoiceForEntry relies
    // on.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
  }

  // Right column: curiosity, elaboration, plug-ins and fonts.
  caption("CURIOSITY", 244, 12, 190)->setProperty("heading", true);
  caption("-", 244, 34, 10);
  ucSlider4.setGeometry(256, 32, 180, 26);
  caption("Elaborate Level", 244, 70, 190)->setProperty("heading", true);
  ElaborationFrame.setGeometry(244, 90, 190, 24);
  Option1.setGeometry(0, 0, 50, 22);
  Option2.setGeometry(60, 0, 50, 22);
  Option5.setGeometry(120, 0, 50, 22);
  caption("Plugins", 244, 124, 190)->setProperty("heading", true);
  Picture1.setGeometry(244, 146, 90, 30);
  Picture2.setGeometry(344, 146, 90, 30);
  caption("MindTweak", 344, 178, 90)->setAlignment(Qt::AlignCenter);
  Command1.setGeometry(244, 210, 24, 22);
  caption("Morvek's Chat Font", 274, 211, 160);
  Command2.setGeometry(244, 238, 24, 22);
  caption("User's Chat Font", 274, 239, 160);
  connect(&Picture1, &QPushButton::clicked, this, [] {
    errorreport::run("POptions", "Picture1_Click",
                     [] { neighbours::of<CoreNeighbours>().showDrivesEditor(); });
  });

  // Hidden controls that only the settings set.
  Check3.hide();
  Check7.hide();
  Check8.hide();
  MemoryFrame.hide();
  Option3.setGeometry(0, 0, 60, 20);
  Option4.setGeometry(0, 24, 60, 20);

  ucSlider4.setOrientation(0);
  ucSlider4.setMax(99);
  // Set before the Change signal is connected below, so this starting value does not overwrite
  // g.QuestFreq; Form_Load puts the real setting in.
  ucSlider4.setValue(10);

  Check1.onClick([this] { Check1_Click(); });
  Check2.onClick([this] { Check2_Click(); });
  Check3.onClick([this] { Check3_Click(); });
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
  connect(&ucSlider4, &ucSlider::Change, this, [this] {
    runControlHandler("POptions", "ucSlider4_Change", [this] { ucSlider4_Change(); });
  });
  // The activated signal comes from a user's choice and not from setCurrentIndex, so Form_Load can
  // clear the selection without changing the stored voice.
  connect(&Combo1, &QComboBox::activated, this,
          [this] { runControlHandler("POptions", "Combo1_Click", [this] { Combo1_Click(); }); });
  connect(&Combo2, &QComboBox::activated, this,
          [this] { runControlHandler("POptions", "Combo2_Click", [this] { Combo2_Click(); }); });
  connect(&Picture2, &QPushButton::clicked, this, [this] {
    runControlHandler("POptions", "Picture2_Click", [this] { Picture2_Click(); });
  });
  connect(&Command1, &QPushButton::clicked, this, [this] {
    runControlHandler("POptions", "Command1_Click", [this] { Command1_Click(); });
  });
  connect(&Command2, &QPushButton::clicked, this, [this] {
    runControlHandler("POptions", "Command2_Click", [this] { Command2_Click(); });
  });
}

// The window owns the label as its Qt parent. The pointer is returned so that a caller can add a
// property or an alignment, and may otherwise be ignored.
QLabel* POptions::caption(const char* text, int x, int y, int width) {
  auto* label = new QLabel(QString::fromLatin1(text), this);
  label->setGeometry(x, y, width, 20);
  return label;
}

// Fills both lists with the same names in the order VoiceForEntry expects: version 4 modes, then
// version 5 voices. Names are gathered before any is added, so an exception from either speech
// system leaves both lists empty, not half filled. Entries are appended, so the lists should be
// empty beforehand.
void POptions::fillVoiceLists() {
  auto& speech = neighbours::of<CoreNeighbours>();
  std::vector<QString> names;
  const int modes = speech.directSpeech().modeCount();
  // Modes are numbered from 1, unlike the list entries, so the loop includes modes itself.
  for (int mode = 1; mode <= modes; ++mode)
    names.push_back(text1252::toQString(speech.directSpeech().modeName(mode)));
  for (const auto& token : speech.voice().getVoices())
    names.push_back(text1252::toQString(token.description));
  for (const QString& name : names) {
    Combo1.addItem(name);
    Combo2.addItem(name);
  }
  // An open list is as wide as its longest name, however narrow the box.
  for (QComboBox* combo : {&Combo1, &Combo2}) {
    int widest = 0;
    for (const QString& name : names)
      widest = std::max(widest, combo->view()->fontMetrics().horizontalAdvance(name));
    combo->view()->setMinimumWidth(widest + 2 * combo->view()->frameWidth() + 24);
  }
}

void POptions::Form_Load() {
  // Every statement of the load is tried by itself; one that fails is skipped.
  using errorreport::trySilently;
  trySilently([this] { fillVoiceLists(); });
  // Qt selects the first item when a list is filled. Clearing that selection also clears the edit
  // text, so it has to happen before the prompts are written.
  for (QComboBox* combo : {&Combo1, &Combo2}) combo->setCurrentIndex(-1);
  Combo1.setEditText(QStringLiteral("Set Morvek's Voice Here"));
  Combo2.setEditText(QStringLiteral("Set Your Voice Here"));
  // With the cursor at the start, a prompt longer than the box shows its beginning and not its
  // end.
  for (QComboBox* combo : {&Combo1, &Combo2}) combo->lineEdit()->setCursorPosition(0);
  // Also reached when fillVoiceLists failed, since its error is swallowed and the lists stay
  // empty. The load goes on afterwards, as the other settings do not need a voice.
  if (Combo1.count() == 0 || Combo2.count() == 0)
    MsgBox("No Speech Engines Found! Please Install SAPI4 or SAPI5 voices!", 272, "Error!!");
  trySilently(
      [this] { Label1.setText(QString::fromStdString(MemorySizeText(g.MemoryText.size()))); });
  trySilently([this] {
    if (g.Learning.equals(1)) Check4.setValue(1);
  });
  // Disabled first and enabled again only for a talkative character, so AutoChat stays unavailable
  // if the setting can't be read.
  trySilently([this] { Check6.setEnabled(false); });
  trySilently([this] {
    if (g.Talkative) {
      Check5.setValue(1);
      Check6.setEnabled(true);
    }
  });
  trySilently([this] {
    if (g.LearningModeOne) Check6.setValue(1);
  });
  trySilently([this] { Check1.setValue(g.ChatWithUserVoice ? 1 : 0); });
  trySilently([this] { Check2.setValue(g.SpeechOff ? 1 : 0); });
  trySilently([this] { Text2.setText(g.UsersName.text()); });
  trySilently([this] { Text1.setText(g.BotsName.text()); });
  trySilently([this] { Text3.setText(g.SecsBtwnComments.text()); });
  trySilently([this] {
    // A value other than these three selects no option here and is left unchanged in g.
    if (g.Elaborate == "1")
      Option1.setValue(true);
    else if (g.Elaborate == "2")
      Option2.setValue(true);
    else if (g.Elaborate == "R")
      Option5.setValue(true);
  });
  trySilently([this] { ucSlider4.setValue(g.QuestFreq.toLong()); });
  trySilently([this] {
    if (g.MemoryType == "Short")
      Option3.setValue(true);
    else if (g.MemoryType == "Long")
      Option4.setValue(true);
  });
}

void POptions::Check1_Click() { g.ChatWithUserVoice = Check1.Value() == 1; }

void POptions::Check2_Click() { g.SpeechOff = Check2.Value() == 1; }

// The sensor board: setting it starts the main window's sensor timer, which then runs until
// the program ends (clearing the option leaves it running).
void POptions::Check3_Click() {
  if (Check3.Value() == 1) {
    neighbours::of<CoreNeighbours>().startSensor();
    g.SensorOption = true;
  } else {
    g.SensorOption = false;
  }
}

// Stores the character's voice and makes it the default for its speech version. The fields of the
// other version are not touched, so its last voice number is kept.
void POptions::Combo1_Click() {
  errorreport::trySilently([this] {
    // Asked again at each choice. The result is right as long as the count equals the one the list
    // was filled with; a different count would move the border between the two versions.
    const int modes = neighbours::of<CoreNeighbours>().directSpeech().modeCount();
    const VoiceChoice choice = VoiceForEntry(Combo1.currentIndex(), modes);
    if (choice.version == 4) {
      g.XSapi4Voice = choice.number;
      g.XSapiVers = 4;
      g.DefaultVoice4 = g.XSapi4Voice;
    } else {
      g.XSapi5Voice = static_cast<int16_t>(choice.number);
      g.XSapiVers = 5;
      g.DefaultVoice5 = static_cast<int>(g.XSapi5Voice);
    }
  });
}

// Works like Combo1_Click but for the user's voice, for which no default is recorded.
void POptions::Combo2_Click() {
  errorreport::trySilently([this] {
    const int modes = neighbours::of<CoreNeighbours>().directSpeech().modeCount();
    const VoiceChoice choice = VoiceForEntry(Combo2.currentIndex(), modes);
    if (choice.version == 4) {
      g.USapi4Voice = choice.number;
      g.USapiVers = 4;
    } else {
      g.USapi5Voice = choice.number;
      g.USapiVers = 5;
    }
  });
}

namespace {

// The font dialog for one side's chat text, preset from the main window's box and applied to
// the main and the chat window's box; a cancel changes nothing.
void chooseChatFont(const std::array<TextBox*, 2>& boxes) {
  // The first box of the pair supplies the starting font and colour, and both boxes receive the
  // result, so any difference between them ends here.
  TextBox& mainBox = *boxes[0];
  QFont initial(text1252::toQString(mainBox.FontName()));
  initial.setPointSizeF(mainBox.FontSize());
  initial.setBold(mainBox.FontBold());
  initial.setItalic(mainBox.FontItalic());
  const auto font = dialogs().fontDialog(initial);
  // Leaves before the colour dialog. Once a font is chosen, cancelling the colour dialog still
  // applies the font and keeps each box's colour.
  if (!font) return;
  const auto colour =
      dialogs().colorDialog(colorFromValue(static_cast<uint32_t>(mainBox.ForeColor())));
  for (TextBox* box : boxes) {
    box->setFontName(text1252::fromQString(font->family()));
    // Qt reports -1 as the point size of a font whose size was set in pixels; the box then keeps
    // its present size.
    if (font->pointSizeF() > 0) box->setFontSize(font->pointSizeF());
    box->setFontBold(font->bold());
    box->setFontItalic(font->italic());
    box->setFontUnderline(font->underline());
    box->setFontStrikethru(font->strikeOut());
    if (colour) box->setForeColor(static_cast<int32_t>(valueFromColor(*colour)));
  }
}

}  // namespace

void POptions::Command1_Click() {
  errorreport::trySilently([] { chooseChatFont(neighbours::of<CoreNeighbours>().replyBoxes()); });
}

void POptions::Command2_Click() {
  errorreport::trySilently([] { chooseChatFont(neighbours::of<CoreNeighbours>().inputBoxes()); });
}

void POptions::closeEvent(QCloseEvent* event) {
  // Refusing the close and hiding instead keeps the form loaded, so the next opening finds the
  // controls as they were. The self-talk timer is started again for a talkative character.
  event->ignore();
  if (g.Talkative) views::settings().setSelfTalk(true);
  hide();
}

// g.Learning holds the user's own choice. Check6_Click reads it later to decide whether the engine
// may learn again when AutoChat ends.
void POptions::Check4_Click() {
  if (Check4.Value() == 1) {
    g.Learning = 1;
    if (g.UseCPPEngine) engine::LearningEnable();
  } else {
    g.Learning = 0;
    if (g.UseCPPEngine) engine::LearningDisable();
  }
}

// Starts or stops the character's self-talk and sets whose turn it is. Switching off also ends
// AutoChat mode, which makes sense only while the character talks by itself.
void POptions::Check5_Click() {
  if (Check5.Value() == 1) {
    g.Talkative = true;
    views::settings().setSelfTalk(true);
    if (g.LearningModeOne) {
      engine::LearningDisable();
      // The turn passes to the other side: "User" becomes "Morvek" and the reverse, and any other
      // value stays. The else is needed, since two separate tests would turn "User" into "Morvek"
      // and straight back.
      if (g.Speaker == "User")
        g.Speaker = "Morvek";
      else if (g.Speaker == "Morvek")
        g.Speaker = "User";
    } else {
      g.Speaker = "User";
    }
  } else {
    g.Talkative = false;
    views::settings().setSelfTalk(false);
    g.Speaker = "Morvek";
    g.LearningModeOne = false;
  }
  Check6.setEnabled(Check5.Value() == 1);
}

void POptions::Check6_Click() {
  if (Check6.Value() == 1) {
    g.LearningModeOne = true;
    // Stops the engine from learning during AutoChat but leaves g.Learning alone, so the user's
    // choice is not lost.
    engine::LearningDisable();
  } else {
    g.LearningModeOne = false;
    // Learning comes back only if it was switched on before; a user who had turned it off does not
    // get it back by leaving AutoChat.
    if (g.Learning.equals(1)) engine::LearningEnable();
  }
}

void POptions::Check7_Click() {
  if (Check7.Value() == 1)
    engine::MultiThreadEnable();
  else
    engine::MultiThreadDisable();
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

// These strings are compared elsewhere exactly as written: PopulateReplaceMem accepts "1", "2" and
// "R" and ignores other values, so a new level has to be added there too.
void POptions::Option1_Click() { g.Elaborate = "1"; }
void POptions::Option2_Click() { g.Elaborate = "2"; }
void POptions::Option5_Click() { g.Elaborate = "R"; }

void POptions::Picture2_Click() { neighbours::of<CoreNeighbours>().showTuningWindow(); }

void POptions::Option3_Click() {
  g.MemoryType = "Short";
  // The engine is given the code "shrt", not the "Short" kept in g and tested by Form_Load; the
  // two spellings must not be mixed.
  if (g.UseCPPEngine) engine::SetMemoryType("shrt");
}

void POptions::Option4_Click() {
  g.MemoryType = "Long";
  if (g.UseCPPEngine) engine::SetMemoryType("long");
}

// Runs on each change of the text, so g and the engine follow the name while it is being typed,
// including an empty name when the box is cleared.
void POptions::Text1_Change() {
  g.BotsName = Text1.Text();
  if (g.UseCPPEngine) engine::SetBotsName(Text1.Text());
}

void POptions::Text2_Change() {
  g.UsersName = Text2.Text();
  if (g.UseCPPEngine) engine::SetUsersName(Text2.Text());
}

void POptions::Text3_Change() {
  if (const auto seconds = numbers::textToInteger(Text3.Text())) {
    g.SecsBtwnComments = *seconds;
    return;
  }
  // An empty box is left empty so that the user can delete the old number and type a new one;
  // other text that is not a number is replaced by "8". The setting becomes 8 either way. If
  // setText reports a change, the nested call reads 8 and stores the same value.
  if (!Text3.Text().empty()) Text3.setText("8");
  g.SecsBtwnComments = 8;
}

void POptions::ucSlider4_Change() {
  g.QuestFreq = ucSlider4.Value();
  // The narrowing to 16 bits loses nothing, since the slider's maximum is set to 99.
  if (g.UseCPPEngine) engine::ChangeQuestionFrequencyValue(static_cast<int16_t>(ucSlider4.Value()));
}
