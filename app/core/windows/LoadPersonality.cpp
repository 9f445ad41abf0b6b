// The personality chooser's face, controls and handlers.
#include "core/windows/LoadPersonality.h"

#include <QPainter>

#include "core/Globals.h"
#include "core/personality/PersonalityFiles.h"
#include "core/personality/PersonalityLoadDisplay.h"
#include "core/windows/PersonalityArtwork.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

using artwork::Font;
using artwork::Twips;

// Runs the personality chooser: picking a name shows its note, and the picture buttons load that
// personality or save the note. The constructor paints the fixed artwork once into face_ and wires
// the controls to their handlers; Form_Load fills in what changes. LoadPersonalityNote ties
// together the note box, the global note text and NoteOwner, so a later save goes to the right
// personality. The autosave timer counts its ticks in a global count, which a successful load sets
// back to zero.
LoadPersonality::LoadPersonality()
    : Form("LoadPersonality"),
      List1(this),
      Text1(this, "LoadPersonality", "Text1", true),
      Text2(this, "LoadPersonality", "Text2"),
      Image1(this, "LoadPersonality", "Image1"),
      Image2(this, "LoadPersonality", "Image2"),
      Label1(this),
      SavePersonalityTimer(this, "LoadPersonality", "SavePersonalityTimer", 60000, true) {
  setWindowTitle(QStringLiteral("Choose Personality"));
  setFixedSize(356, 339);
  List1.setGeometry(Twips(315, 645, 1875, 2340));
  List1.setFont(Font("Arial", 12, true));
  Text1.setGeometry(Twips(2385, 660, 2565, 2325));
  Text1.setFontName("Arial");
  Text1.setFontSize(9.75);
  Text1.setFontBold(true);
  Text2.setGeometry(Twips(3240, 3240, 480, 375));
  Text2.setFontName("MS Sans Serif");
  Text2.setFontSize(12);
  Text2.setFontBold(true);
  Image1.setGeometry(Twips(960, 3840, 1710, 825));
  Image2.setGeometry(Twips(2760, 3840, 1650, 810));
  Label1.setGeometry(Twips(3795, 210, 1455, 255));
  Label1.setFont(Font("Arial", 8.25, true));
  Label1.setStyleSheet(QStringLiteral("color: white"));
  for (QWidget* pointer : {static_cast<QWidget*>(&Image1), static_cast<QWidget*>(&Image2)})
    pointer->setCursor(Qt::PointingHandCursor);

  face_ = artwork::paleFace(size());
  QPainter painter(&face_);
  artwork::drawBand(painter, QRect(0, 0, 356, 36), {});
  painter.setPen(Qt::white);
  painter.setFont(Font("Arial", 14, true));
  painter.drawText(QRect(14, 0, 200, 36), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Personalities"));
  painter.setFont(Font("Arial", 8, true));
  painter.drawText(QRect(190, 14, 60, 17), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Loaded:"));
  // The panels repeat the rectangles given to List1 and Text1, two pixels wider on each side so
  // that a rim shows around the controls. Move a control and its panel together.
  artwork::drawPanel(painter, Twips(315, 645, 1875, 2340).adjusted(-2, -2, 2, 2));
  artwork::drawPanel(painter, Twips(2385, 660, 2565, 2325).adjusted(-2, -2, 2, 2));
  artwork::drawLettering(painter, QRect(21, 208, 190, 36), QStringLiteral("Save memory every"), 9,
                         true, Qt::AlignRight | Qt::AlignVCenter);
  artwork::drawLettering(painter, QRect(252, 208, 100, 36), QStringLiteral("ticks + 1 min."), 9,
                         true, Qt::AlignLeft | Qt::AlignVCenter);
  artwork::drawButtonFace(painter, Twips(960, 3840, 1710, 825).adjusted(2, 6, -2, -6),
                          QStringLiteral("Load"), 12);
  artwork::drawButtonFace(painter, Twips(2760, 3840, 1650, 810).adjusted(2, 6, -2, -6),
                          QStringLiteral("Save Note"), 12);
  painter.end();

  // Qt reports row -1 when the list has no current row, and there is no note to show for that.
  connect(&List1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) runControlHandler("LoadPersonality", "List1_Click", [this] { List1_Click(); });
  });
  Text1.onChange([this] { Text1_Change(); });
  Text2.onChange([this] { Text2_Change(); });
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  SavePersonalityTimer.onTimer([this] { SavePersonalityTimer_Timer(); });
}

void LoadPersonality::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

void LoadPersonality::Form_Load() {
  using errorreport::trySilently;
  // Stays set until Form_Unload clears it, so each load needs its unload.
  g.HoldInitiative = true;
  trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  trySilently([this] { ListPersonalities(); });
  trySilently([] { LoadPersonalityNote(g.CurrentPersonality); });
  Label1.setCaption(g.CurrentPersonality);
  Text2.setText(numbers::formatWhole(g.SavePersonalityValue));
}

void LoadPersonality::Form_Unload() { g.HoldInitiative = false; }

void LoadPersonality::ListPersonalities() {
  // Clearing and refilling can change the current row; with the signals blocked, that does not run
  // List1_Click and replace the note on show.
  const QSignalBlocker quiet(List1);
  List1.clear();
  for (const std::string& name : PersonalityNames()) List1.addItem(text1252::toQString(name));
}

void LoadPersonality::List1_Click() {
  Text1.setText({});
  if (QListWidgetItem* item = List1.currentItem())
    LoadPersonalityNote(text1252::fromQString(item->text()));
}

void LoadPersonality::Image1_Click() {
  SavePersonalityTimer.setEnabled(false);
  // The destructor turns the timer back on at every way out of this handler, including the early
  // returns for no selection, a "no" and a failed load. Autosave is off while the questions are
  // open and the load runs.
  struct Restart {
    Timer& timer;
    ~Restart() { timer.setEnabled(true); }
  } restart{SavePersonalityTimer};
  // Also guards the currentItem() call below, which gives a null pointer when nothing is selected.
  if (List1.currentRow() < 0) {
    MsgBox("Please choose a personality.");
    return;
  }
  const std::string name = text1252::fromQString(List1.currentItem()->text());
  if (MsgBox("Do you want to load " + name + "?", vbYesNo, "Load?") == vbNo) return;
  using errorreport::trySilently;
  // Saves the personality still in memory before the load replaces it. An error raised here is
  // swallowed, and the load goes on.
  trySilently([] { SavePersonality(); });
  // A memory file that cannot be read is refused: the loaded personality stays.
  if (!LoadPersonalityNamed(name)) {
    MsgBox("Personality file is missing!");
    return;
  }
  Label1.setCaption(g.CurrentPersonality);
  Text1.setText({});
  trySilently([] { LoadPersonalityNote(g.CurrentPersonality); });
  // Gives the newly loaded personality a full interval before its first autosave.
  g.SavePersonalityCount = 0;
}

// The note is saved for the personality it was shown for (the one clicked in the list or
// loaded last), never into another personality's file.
void LoadPersonality::Image2_Click() {
  // NoteOwner is empty until a note has been shown for the first time; the loaded personality
  // stands in until then.
  const std::string owner = NoteOwner.empty() ? g.CurrentPersonality : NoteOwner;
  if (MsgBox("Do you want to save the note for " + owner + " Personality?", vbYesNo,
             "Save Note?") != vbYes)
    return;
  // Writes the global text rather than reading the box, relying on Text1_Change to carry each edit
  // over.
  WritePersonalityNote(owner, g.PersonalityNoteText);
}

void LoadPersonality::Text1_Change() { g.PersonalityNoteText = Text1.Text(); }

void LoadPersonality::Text2_Change() {
  if (const auto ticks = numbers::textToInteger(Text2.Text())) {
    g.SavePersonalityValue = *ticks;
    return;
  }
  // An empty box is left empty so the user can clear it and type a new number, though the interval
  // is already 2 meanwhile. Other text that gives no number, such as "abc", is replaced by "2".
  if (!Text2.Text().empty()) Text2.setText("2");
  g.SavePersonalityValue = 2;
}

void LoadPersonality::SavePersonalityTimer_Timer() {
  ++g.SavePersonalityCount;
  // The comparison lets one extra tick pass: with a value of 2, ticks one and two return here and
  // the third saves, three minutes in at 60000 ms a tick.
  if (g.SavePersonalityCount <= g.SavePersonalityValue) return;
  g.SavePersonalityCount = 0;
  SavePersonality();
}

void LoadPersonalityNote(const std::string& name) {
  errorreport::run("Module1", "LoadPersonalityNote", [&] {
    LoadPersonality& chooser = forms::get<LoadPersonality>();
    // A personality without a note gives an empty string, so the previous one's text does not stay
    // in the box under the new owner.
    const std::string note = ReadPersonalityNote(name).value_or(std::string());
    chooser.NoteOwner = name;
    g.PersonalityNoteText = note;
    chooser.Text1.setText(note);
  });
}

void InstallPersonalityNoteFollower() {
  // The isLoaded check comes first so that a personality loaded while the chooser is not loaded
  // leaves the window and the note text alone.
  InstallLoadedPersonalityHandler([](const std::string& name) {
    if (forms::isLoaded<LoadPersonality>()) LoadPersonalityNote(name);
  });
}
