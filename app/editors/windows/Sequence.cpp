// The sequencer window: its face, its controls and their handlers.
#include "editors/windows/Sequence.h"

#include <QCloseEvent>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/DataFolder.h"
#include "core/turn/TurnDriver.h"
#include "core/windows/PersonalityArtwork.h"
#include "editors/SequenceFile.h"
#include "editors/Sequencer.h"
#include "editors/windows/Awareness.h"
#include "editors/windows/SeqSaveProf.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"
#include "presentation/SceneLoader.h"

namespace {

// Shows the sequencer's schedule as 20 rows and passes every edit on to sequencerState(), which
// the window shares with the code that runs the schedule. Everything turns on the box number:
// FieldOf translates it into an entry and a column, and the click, change, picker and load
// handlers use that to find the field to write. Form_Load fills lists and boxes from the files and
// the state; the command buttons then move whole schedules between state and file. Setting a turn
// box's text can run its change handler, which also writes the state, so code that sets boxes
// stores the fields afterwards. InstallSequencer connects the sequencer to the chat turn, apart
// from any window.
constexpr const char* kWindow = "Sequence";
constexpr int kClientWidth = 658;
constexpr int kClientHeight = 520;
// The tops of the 20 rows, in pixels.
constexpr int kRowTops[kSequenceEntries] = {65,  87,  108, 129, 151, 173, 193, 214, 236, 258,
                                            279, 300, 321, 343, 364, 385, 405, 427, 448, 469};

// What a step box shows: entry and column.
enum class Column { Profile, Turns, Scene };
// The place of one step box in the schedule; entry counts from 1, as the rows do.
struct Field {
  Column column;
  int entry;
};
// Profile and turn boxes are numbered from the top row down, scene boxes from the bottom row up.
// Box 25 is the turn count of entry 5; box 60 is the scene of entry 1 and box 41 that of entry 20.
// There is no range check, so box must be 1 to 60.
Field FieldOf(int box) {
  if (box <= 20) return {Column::Profile, box};
  if (box <= 40) return {Column::Turns, box - 20};
  return {Column::Scene, 61 - box};
}

// The picker's face: "set" in white lower-case letters on dark purple, in a magenta edge.
QPixmap PickerPicture(QSize size) {
  QPixmap picture(size);
  picture.fill(QColor(67, 19, 103));
  QPainter painter(&picture);
  painter.setPen(QColor(249, 24, 204));
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
  // rectangle is shrunk by one to keep the right and bottom edges inside the picture.
  painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  painter.setPen(Qt::white);
  painter.setFont(artwork::Font("Arial", 7, true));
  painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("set"));
  return picture;
}

// The face behind the controls, with every label the user reads.
QPixmap Face(QSize size) {
  QPixmap face = artwork::paleFace(size);
  QPainter painter(&face);
  const auto label = [&](QRect area, const char* text, int flags = Qt::AlignLeft) {
    artwork::drawLettering(painter, area, QString::fromLatin1(text), 8, true,
                           flags | Qt::AlignVCenter);
  };
  label({38, 17, 60, 19}, "On / Off");
  label({150, 17, 120, 24}, "End Behavior", Qt::AlignRight);
  label({290, 17, 36, 24}, "Loop");
  label({348, 17, 40, 24}, "End");
  label({123, 45, 83, 18}, "Profile", Qt::AlignHCenter);
  label({220, 45, 45, 18}, "Turns", Qt::AlignHCenter);
  label({283, 45, 83, 18}, "Scene", Qt::AlignHCenter);
  label({6, 45, 81, 18}, "Profiles", Qt::AlignHCenter);
  label({401, 45, 94, 18}, "Scenes", Qt::AlignHCenter);
  label({522, 45, 96, 18}, "Sequences", Qt::AlignHCenter);
  return face;
}

}  // namespace

Sequence::Sequence() : Form(kWindow), List1(this), List2(this), List3(this) {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("Awareness Sequencer"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The size is fixed before the face is made, because Face paints a picture of exactly size().
  setFixedSize(kClientWidth, kClientHeight);
  face_ = Face(size());

  TextBox* boxes[] = {
      &Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10,
      &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20,
      &Text21, &Text22, &Text23, &Text24, &Text25, &Text26, &Text27, &Text28, &Text29, &Text30,
      &Text31, &Text32, &Text33, &Text34, &Text35, &Text36, &Text37, &Text38, &Text39, &Text40,
      &Text41, &Text42, &Text43, &Text44, &Text45, &Text46, &Text47, &Text48, &Text49, &Text50,
      &Text51, &Text52, &Text53, &Text54, &Text55, &Text56, &Text57, &Text58, &Text59, &Text60};
  PictureImage* pickers[] = {&Picture1,  &Picture2,  &Picture3,  &Picture4,  &Picture5,  &Picture6,
                             &Picture7,  &Picture8,  &Picture9,  &Picture10, &Picture11, &Picture12,
                             &Picture13, &Picture14, &Picture15, &Picture16, &Picture17, &Picture18,
                             &Picture19, &Picture20, &Picture21, &Picture22, &Picture23, &Picture24,
                             &Picture25, &Picture26, &Picture27, &Picture28, &Picture29, &Picture30,
                             &Picture31, &Picture32, &Picture33, &Picture34, &Picture35, &Picture36,
                             &Picture37, &Picture38, &Picture39, &Picture40};
  // StepBox and Picker read these arrays, so both must be filled before the loops below. The order
  // matters as well: slot n-1 has to hold Text<n> or Picture<n>, or FieldOf would point to the
  // wrong entry.
  std::copy(std::begin(boxes), std::end(boxes), boxes_.begin());
  std::copy(std::begin(pickers), std::end(pickers), pickers_.begin());

  const QPixmap picker = PickerPicture(QSize(30, 19));
  for (int row = 1; row <= kSequenceEntries; ++row) {
    const int top = kRowTops[row - 1];
    Picker(row).setGeometry(90, top, 30, 19);
    StepBox(row).setGeometry(123, top, 83, 21);
    StepBox(20 + row).setGeometry(231, top, 23, 21);
    // The scene column runs backwards, in step with FieldOf: row 1 gets box 60 and picker 40, row
    // 20 gets box 41 and picker 21.
    StepBox(61 - row).setGeometry(283, top, 83, 21);
    Picker(41 - row).setGeometry(368, top, 30, 19);
  }
  for (int n = 1; n <= 60; ++n) {
    TextBox& box = StepBox(n);
    box.setFontSize(8);
    // Names come from the pickers and Load only; the user types the turn counts.
    if (FieldOf(n).column != Column::Turns) box.setLocked(true);
    // The filter goes on the inner editor, the object that eventFilter compares with to learn
    // which box was clicked.
    box.editor()->installEventFilter(this);
    if (FieldOf(n).column == Column::Turns) box.onChange([this, n] { Text_Change(n); });
  }
  for (int n = 1; n <= 40; ++n) {
    Picker(n).setPicture(picker);
    Picker(n).setCursor(Qt::PointingHandCursor);
    // The number is captured by value, since the handler outlives the loop.
    Picker(n).onClick([this, n] { Picture_Click(n); });
  }

  Check1.setGeometry(18, 17, 16, 19);
  Option1.setGeometry(274, 22, 13, 14);
  Option2.setGeometry(330, 17, 15, 21);
  Check1.onClick([this] { Check1_Click(); });
  Option1.onClick([this] { Option1_Click(); });
  Option2.onClick([this] { Option2_Click(); });

  List1.setGeometry(6, 66, 81, 420);
  List2.setGeometry(401, 65, 94, 420);
  List3.setGeometry(522, 65, 96, 160);
  // The lists' names in the small type of the step boxes, so a name such as "Nature Lover"
  // shows whole in the narrow columns.
  for (QListWidget* list : {&List1, &List2, &List3}) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFont(artwork::Font("Arial", 8.25));
  }

  struct Button {
    PictureImage* button;
    QRect place;
    const char* caption;
    void (Sequence::*handler)();
  };
  const Button buttons[] = {
      {&Image1, QRect(548, 237, 74, 20), "Load", &Sequence::Image1_Click},
      {&Image2, QRect(547, 260, 74, 20), "Save", &Sequence::Image2_Click},
      {&Image3, QRect(547, 284, 74, 20), "Save As", &Sequence::Image3_Click},
      {&Image4, QRect(548, 307, 74, 20), "Delete", &Sequence::Image4_Click},
      {&Image5, QRect(426, 17, 74, 20), "Clear", &Sequence::Image5_Click},
  };
  for (const auto& [button, place, caption, handler] : buttons) {
    button->setGeometry(place);
    button->setPicture(artwork::buttonPicture(place.size(), QString::fromLatin1(caption), 8));
    button->setCursor(Qt::PointingHandCursor);
    // The init-capture copies the member pointer: a structured binding cannot be captured directly
    // in C++17, and the buttons array is gone once the constructor returns.
    button->onClick([this, click = handler] { (this->*click)(); });
  }
}

void Sequence::Form_Load() {
  SequencerState& state = sequencerState();
  // Every step that fails is skipped: the window always opens.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] { listNames(); });
  // The three loops share one guard, so a failure in one of them also skips the boxes that would
  // follow.
  errorreport::trySilently([&] {
    for (int n = 1; n <= 20; ++n) StepBox(n).setText(state.entry(n).StepProfile);
    for (int n = 1; n <= 20; ++n) StepBox(20 + n).setText(state.entry(n).StepTurns.text());
    for (int box = 41; box <= 60; ++box) StepBox(box).setText(state.entry(61 - box).StepScene);
  });
  // The switch's handler ignores this setting: the window is not shown yet.
  Check1.setValue(state.SequencerOn ? 1 : 0);
  // Should setting a button run its click handler, the handler only stores the value the state
  // already has.
  if (state.SequenceLoops)
    Option1.setValue(true);
  else
    Option2.setValue(true);
}

// The lists are emptied first, so that calling this again does not double the names. Each file is
// read on its own, and one that fails leaves just its own list empty.
void Sequence::listNames() {
  for (QListWidget* list : {&List1, &List2, &List3}) list->clear();
  const auto add = [](QListWidget& list, const std::vector<std::string>& names) {
    for (const std::string& name : names) list.addItem(text1252::toQString(name));
  };
  if (const auto profiles = driveprofiles::ReadProfileFile(); !profiles.failure)
    add(List1, sequencefile::RecordNames(profiles.text));
  // Ordinary files only: folders and hidden files are not listed.
  const QDir scenes(DataPath("Scenes\\"));
  for (const QString& file : scenes.entryList({QStringLiteral("*.scn*")}, QDir::Files, QDir::Name))
    List2.addItem(file.left(file.size() - 4));
  if (const auto schedules = sequencefile::ReadSequenceFile(); !schedules.failure)
    add(List3, sequencefile::RecordNames(schedules.text));
}

void Sequence::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

// Closing unloads the window; nothing is asked or saved, the schedule stays in the state.
void Sequence::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

// Treats a left-button release in a step box as a click on it. The event is then passed on to the
// base class and not swallowed here. The type is tested before the cast, which holds only for
// mouse events.
bool Sequence::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (int n = 1; n <= 60; ++n)
      if (StepBox(n).editor() == watched) {
        // The name tells an error report which box was clicked: n = 7 gives "Text7_Click".
        const std::string procedure = "Text" + std::to_string(n) + "_Click";
        errorreport::run(kWindow, procedure, [this, n] { Text_Click(n); });
        break;
      }
  }
  return Form::eventFilter(watched, event);
}

// One click empties the box and its field. For the locked profile and scene boxes this is the only
// way to empty a single step.
void Sequence::Text_Click(int n) {
  // Emptying a turn box that held text runs its change handling, which stores 3; the click
  // then leaves the count empty.
  StepBox(n).setText("");
  SequenceEntry& entry = sequencerState().entry(FieldOf(n).entry);
  switch (FieldOf(n).column) {
    case Column::Profile: entry.StepProfile.clear(); break;
    case Column::Turns: entry.StepTurns = std::string(); break;
    case Column::Scene: entry.StepScene.clear(); break;
  }
}

// TurnBoxChanged receives the entry and the typed text, and returns a text only when the box
// should show something else. Because setText can run this handler again, the returned text must
// be one that it then leaves alone, or the two would go on calling each other.
void Sequence::Text_Change(int n) {
  TextBox& box = StepBox(n);
  if (const auto shown = TurnBoxChanged(FieldOf(n).entry, box.Text())) box.setText(*shown);
}

// Pickers 1 to 20 take the name selected in List1, pickers 21 to 40 the one in List2. Scene
// pickers are 20 below their box: picker 40 fills box 60, the scene of entry 1, and picker 21
// fills box 41, that of entry 20.
void Sequence::Picture_Click(int n) {
  QListWidget& list = n <= 20 ? List1 : List2;
  const auto selected = list.selectedItems();
  const std::string name =
      selected.isEmpty() ? "" : text1252::fromQString(selected.front()->text());
  // With nothing selected, the box and its entry keep what they had.
  if (name.empty()) return;
  const int box = n <= 20 ? n : n + 20;
  StepBox(box).setText(name);
  SequenceEntry& entry = sequencerState().entry(FieldOf(box).entry);
  (n <= 20 ? entry.StepProfile : entry.StepScene) = name;
}

void Sequence::Check1_Click() {
  if (!isVisible()) return;
  if (Check1.Value() != 1) {
    SwitchSequencerOff();
    return;
  }
  // A refused start takes the tick back, so the box does not show a sequencer that is off as on.
  if (!SwitchSequencerOn()) Check1.setValue(0);
}

void Sequence::Option1_Click() { sequencerState().SequenceLoops = true; }
void Sequence::Option2_Click() { sequencerState().SequenceLoops = false; }

std::string Sequence::SelectedSchedule() const {
  const auto selected = List3.selectedItems();
  return selected.isEmpty() ? std::string() : text1252::fromQString(selected.front()->text());
}

// Load: the selected schedule into the boxes and the state; nothing else changes.
void Sequence::Image1_Click() {
  errorreport::trySilently([this] {
    const auto file = sequencefile::ReadSequenceFile();
    if (file.failure) return;
    const auto fields = sequencefile::ScheduleFields(file.text, SelectedSchedule());
    // Leaving here keeps the boxes and the state as they were when no fields come back for the
    // selected name.
    if (!fields) return;
    SequencerState& state = sequencerState();
    for (int field = 1; field <= 60; ++field) {
      // Profiles and counts in box order; the scenes of entries 1 to 20 in boxes 60 down to 41.
      const int box = field <= 40 ? field : 101 - field;
      TextBox& shown = StepBox(box);
      // The box is set first and the field is then stored from what the box shows, so a count that
      // the change handler replaced reaches the state in its replaced form. Field 45, for
      // instance, goes to box 56 and so to the scene of entry 5.
      shown.setText((*fields)[field - 1]);
      SequenceEntry& entry = state.entry(FieldOf(box).entry);
      switch (FieldOf(box).column) {
        case Column::Profile: entry.StepProfile = shown.Text(); break;
        case Column::Turns: entry.StepTurns = shown.Text(); break;
        case Column::Scene: entry.StepScene = shown.Text(); break;
      }
    }
    // Index 60 is the 61st field, after the 60 step fields. If it yields no choice, the buttons
    // and the state keep the present one.
    if (const auto loops = sequencefile::LoopChoice((*fields)[60])) {
      state.SequenceLoops = *loops;
      (*loops ? Option1 : Option2).setValue(true);
    }
  });
}

// Save: the schedule the state holds over the selected record. A file that exists but cannot
// be read is never rewritten, and a save that does not reach the file says so.
void Sequence::Image2_Click() {
  errorreport::run(kWindow, "Image2_Click", [this] {
    const auto file = sequencefile::ReadSequenceFile();
    if (file.failure) throw RuntimeError(file.failure->number, file.failure->description);
    const std::string text =
        sequencefile::WithScheduleOverwritten(file.text, SelectedSchedule(), sequencerState());
    if (const auto failure = sequencefile::WriteSequenceFile(text))
      throw RuntimeError(failure->number, failure->description);
  });
}

void Sequence::Image3_Click() {
  // This only opens the naming window; SeqSaveProf writes the record and adds the name to List3
  // itself.
  errorreport::run(kWindow, "Image3_Click", [] { forms::get<SeqSaveProf>().Show(); });
}

// Delete: the selected entry leaves the list whatever the file holds; its record (and every
// identical copy) leaves the file.
void Sequence::Image4_Click() {
  // Kept outside the first step, because the list item is deleted there and the file step still
  // needs its name.
  std::string name;
  errorreport::run(kWindow, "Image4_Click", [&] {
    name = SelectedSchedule();
    if (name.empty()) return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete List3.takeItem(List3.row(List3.selectedItems().front()));
  });
  if (name.empty()) return;
  errorreport::trySilently([&] {
    const auto file = sequencefile::ReadSequenceFile();
    if (file.failure) return;
    // Without a resulting text the file is not written at all.
    if (const auto text = sequencefile::WithScheduleRemoved(file.text, name))
      sequencefile::WriteSequenceFile(*text);
  });
}

// Clear: every box and every field empty; the switch, the end choice and the files stay.
void Sequence::Image5_Click() {
  errorreport::run(kWindow, "Image5_Click", [this] {
    // The boxes go first: emptying a turn box that held text makes its change handler store 3, and
    // the loops over the fields then wipe that out. In the other order those counts would stay at
    // 3.
    for (int n = 1; n <= 60; ++n) StepBox(n).setText("");
    SequencerState& state = sequencerState();
    for (SequenceEntry& entry : state.SequenceSteps) entry.StepProfile.clear();
    for (SequenceEntry& entry : state.SequenceSteps) entry.StepTurns = std::string();
    for (SequenceEntry& entry : state.SequenceSteps) entry.StepScene.clear();
  });
}

// The hooks are assigned, not added to a list, so a second call just sets the same functions
// again. The sequencer reaches the profile and scene loads through sequencerServices(), while the
// chat turn reaches the sequencer through ProgramTurnHooks().
void InstallSequencer() {
  sequencerServices().LoadAwareProf = [](const std::string& name) { LoadAwareProf(name); };
  sequencerServices().LoadScene = [] { LoadScene(); };
  ProgramTurnHooks().CheckSequenceTurn = [] { CheckSequenceTurn(); };
  ProgramTurnHooks().SequenceLoadScene = [] { SequenceLoadScene(); };
}
