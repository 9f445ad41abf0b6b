// The drives editor window: its face, its controls and their handlers.
#include "editors/windows/Awareness.h"

#include <QCloseEvent>
#include <QPainter>

#include "core/Globals.h"
#include "core/windows/PersonalityArtwork.h"
#include "editors/DriveProfiles.h"
#include "editors/windows/SaveProfile.h"
#include "editors/windows/Sequence.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Random.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

using artwork::Twips;

namespace {

constexpr const char* kWindow = "Awareness";
// The designed client area is 6360 twips wide; the right-hand buttons reach 6420, so the
// window is a few pixels wider than designed to show them whole.
constexpr int kClientWidth = 430;
// The lowest control, Text12, ends at 6855 + 285 = 7140 twips. At 15 twips a pixel (96 dpi) that
// is 476 pixels, so 12 remain below it.
constexpr int kClientHeight = 488;

const char* const kIdeasOnlyHelp =
    "Selecting this options will bypass ALL other Awareness modifications. This Option works "
    "great with the Sequencer - especially with AutoChat on.";

// One frame of the random-mode animation: three small slider knobs at heights that differ
// from frame to frame.
QPixmap AnimationFrame(QSize size, int frame) {
  // `frame` must be 0 to 3, since it indexes kHeights directly. The table holds percentages down
  // the rail: in a picture 100 pixels high the rail runs from 8 to 92, so a knob at 60 is centred
  // on y = 8 + 84 * 60 / 100 = 58. The three rails stand at a quarter, a half and three quarters
  // of the width.
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  artwork::drawPanel(painter, picture.rect().adjusted(1, 1, -2, -2));
  static constexpr int kHeights[4][3] = {{10, 60, 35}, {40, 20, 70}, {75, 45, 15}, {30, 80, 55}};
  for (int rail = 0; rail < 3; ++rail) {
    const int x = size.width() * (rail + 1) / 4;
    const int top = 8, bottom = size.height() - 8;
    painter.setPen(QPen(artwork::kPurple, 2));
    painter.drawLine(x, top, x, bottom);
    const int y = top + (bottom - top) * kHeights[frame][rail] / 100;
    painter.setPen(QPen(artwork::kPurple.darker(140), 1));
    painter.setBrush(artwork::kBand.lighter(130));
    painter.drawRoundedRect(QRectF(x - 6, y - 4, 12, 8), 2, 2);
  }
  return picture;
}

}  // namespace

// `sliders_` and `behaveBoxes_` are indexed by drive number and must keep the same order: 0 to 9
// are the idea rows, then come the Ego, Love and Libido controls, so entry 10 is ucSlider2 with
// Check3 and entry 11 is ucSlider1 with Check4. `ideaBoxes_` holds idea 1 at index 0. The body
// places the controls first, because the button pictures and the face are made from their sizes
// and positions, and connects the handlers after the starting texts are set.
Awareness::Awareness()
    : Form(kWindow),
      ucSlider1(this),
      ucSlider2(this),
      ucSlider3(this),
      ucSlider4(this),
      ucSlider5(this),
      ucSlider6(this),
      ucSlider7(this),
      ucSlider8(this),
      ucSlider9(this),
      ucSlider10(this),
      ucSlider11(this),
      ucSlider12(this),
      ucSlider13(this),
      Check2(this, kWindow, "Check2"),
      Check3(this, kWindow, "Check3"),
      Check4(this, kWindow, "Check4"),
      Check5(this, kWindow, "Check5"),
      Check6(this, kWindow, "Check6"),
      Check7(this, kWindow, "Check7"),
      Check8(this, kWindow, "Check8"),
      Check9(this, kWindow, "Check9"),
      Check10(this, kWindow, "Check10"),
      Check11(this, kWindow, "Check11"),
      Check12(this, kWindow, "Check12"),
      Check13(this, kWindow, "Check13"),
      Check14(this, kWindow, "Check14"),
      Check1(this, kWindow, "Check1"),
      Check16(this, kWindow, "Check16"),
      Check19(this, kWindow, "Check19"),
      Text1(this, kWindow, "Text1"),
      Text2(this, kWindow, "Text2"),
      Text3(this, kWindow, "Text3"),
      Text4(this, kWindow, "Text4"),
      Text5(this, kWindow, "Text5"),
      Text6(this, kWindow, "Text6"),
      Text7(this, kWindow, "Text7"),
      Text8(this, kWindow, "Text8"),
      Text9(this, kWindow, "Text9"),
      Text10(this, kWindow, "Text10"),
      Text11(this, kWindow, "Text11"),
      Text12(this, kWindow, "Text12"),
      List1(this),
      Picture1(this, kWindow, "Picture1"),
      Picture2(this, kWindow, "Picture2"),
      Picture3(this, kWindow, "Picture3"),
      Picture4(this, kWindow, "Picture4"),
      Picture5(this, kWindow, "Picture5"),
      Picture6(this, kWindow, "Picture6"),
      Picture7(this, kWindow, "Picture7"),
      Picture8(this, kWindow, "Picture8"),
      Picture9(this, kWindow, "Picture9"),
      Picture10(this, kWindow, "Picture10"),
      Picture22(this, kWindow, "Picture22"),
      Picture23(this, kWindow, "Picture23"),
      Timer1(this, kWindow, "Timer1", 100, false),
      sliders_{&ucSlider4, &ucSlider5,  &ucSlider6,  &ucSlider7,  &ucSlider8,
               &ucSlider9, &ucSlider10, &ucSlider11, &ucSlider12, &ucSlider13,
               &ucSlider2, &ucSlider1,  &ucSlider3},
      behaveBoxes_{&Check5,  &Check6,  &Check7,  &Check8, &Check9, &Check10, &Check11,
                   &Check12, &Check13, &Check14, &Check3, &Check4, &Check2},
      ideaBoxes_{&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10} {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("Awareness"));
  // There is no maximize button, in keeping with the fixed size: the layout and the face are made
  // for one client area.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);

  // The three drive sliders with their behave boxes under them.
  ucSlider1.setGeometry(Twips(120, 1635, 1755, 390));
  ucSlider2.setGeometry(Twips(2120, 1635, 1755, 390));
  ucSlider3.setGeometry(Twips(4140, 1635, 1755, 390));
  Check4.setGeometry(Twips(870, 2190, 200, 200));
  Check3.setGeometry(Twips(2940, 2190, 200, 200));
  Check2.setGeometry(Twips(4935, 2190, 200, 200));
  // The idea rows: text box, slider, behave box.
  static constexpr int kTextTops[10] = {3060, 3420, 3780, 4160, 4540, 4920, 5280, 5640, 6040, 6400};
  static constexpr int kSliderTops[10] = {3080, 3440, 3800, 4180, 4580,
                                          4920, 5300, 5660, 6040, 6400};
  static constexpr int kBoxTops[10] = {3120, 3480, 3840, 4230, 4605, 4965, 5340, 5700, 6085, 6450};
  // Index n is drive n and idea n + 1. The rows are not evenly spaced, so the tops come from
  // tables, and two controls are set off sideways by a few twips.
  for (int n = 0; n < 10; ++n) {
    ideaBoxes_[n]->setGeometry(Twips(n == 6 ? 105 : 120, kTextTops[n], 1455, 285));
    sliders_[n]->setGeometry(Twips(n == 1 ? 1665 : 1660, kSliderTops[n], 1755, 270));
    behaveBoxes_[n]->setGeometry(Twips(3600, kBoxTops[n], 200, 200));
  }
  for (ucSlider* slider : sliders_) {
    slider->setOrientation(0);
    slider->setBackColor(0xF8ECF4);  // the pale face behind the rails
  }

  List1.setGeometry(Twips(3960, 3060, 1455, 2985));
  // SelectedProfile and the delete button look at the first selected item alone, which relies on
  // there being at most one.
  List1.setSelectionMode(QAbstractItemView::SingleSelection);
  Picture7.setGeometry(Twips(5400, 3075, 1020, 330));
  Picture8.setGeometry(Twips(5400, 3440, 1000, 280));
  Picture9.setGeometry(Twips(5430, 3735, 930, 250));
  Picture10.setGeometry(Twips(5420, 4540, 930, 270));
  Picture6.setGeometry(Twips(5360, 5140, 1060, 365));
  Picture1.setGeometry(Twips(5460, 5480, 920, 950));
  Check1.setGeometry(Twips(4080, 6360, 200, 200));
  Text11.setGeometry(Twips(5320, 6440, 340, 285));
  Check19.setGeometry(Twips(240, 6885, 200, 200));
  Picture23.setGeometry(Twips(1635, 6795, 1305, 330));
  Picture22.setGeometry(Twips(3165, 6825, 255, 270));
  Check16.setGeometry(Twips(3990, 6870, 200, 200));
  Text12.setGeometry(Twips(5940, 6855, 390, 285));
  for (TextBox* box : {&Text11, &Text12}) box->setFontSize(7.5);

  const std::pair<PictureImage*, const char*> buttons[] = {
      {&Picture7, "Load"},    {&Picture8, "Save"},   {&Picture9, "Save As"},
      {&Picture10, "Delete"}, {&Picture6, "Random"}, {&Picture23, "Sequencer"},
      {&Picture22, "?"}};
  for (const auto& [button, caption] : buttons) {
    // The picture is drawn at the button's present size, so the geometry has to be set before this
    // loop.
    button->setPicture(artwork::buttonPicture(button->size(), QString::fromLatin1(caption), 8));
    button->setCursor(Qt::PointingHandCursor);
  }
  PictureImage* frames[] = {&Picture2, &Picture3, &Picture4, &Picture5};
  for (int frame = 0; frame < 4; ++frame) {
    // The four frame controls stay hidden and serve as a store of pictures. Their pictures are
    // made at the size of Picture1, not their own, because ShowFrame displays them there.
    frames[frame]->setGeometry(
        Twips(frame == 3 ? 5160 : 1560 + 1320 * frame, frame == 3 ? 720 : 120, 1215, 495));
    frames[frame]->setPicture(AnimationFrame(Picture1.size(), frame));
    frames[frame]->hide();
  }
  Picture1.setPicture(Picture2.Picture());
  // Set before the change handlers are attached below, so these starting values do not run
  // Text11_Change or Text12_Change.
  Text11.setText("3");
  Text12.setText("100");

  for (int drive = 0; drive < drives::kDriveCount; ++drive) {
    ucSlider* slider = sliders_[drive];
    // Turns the drive number back into the control's own number, so that an error report names the
    // right procedure: drive 0 gives ucSlider4_Change and drive 9 gives ucSlider13_Change.
    const int number = drive < 10              ? drive + 4
                       : drive == drives::Love ? 1
                       : drive == drives::Ego  ? 2
                                               : 3;
    const std::string procedure = "ucSlider" + std::to_string(number) + "_Change";
    // The captures are copies because `slider`, `drive` and `procedure` end with this pass of the
    // loop, while the handler lives on.
    connect(slider, &ucSlider::Change, this, [slider, drive, procedure] {
      runControlHandler(kWindow, procedure,
                        [slider, drive] { drives::SliderChanged(drive, slider->Value()); });
    });
    CheckBox* box = behaveBoxes_[drive];
    box->onClick([box, drive] { drives::BehaveBoxClicked(drive, box->Value()); });
  }
  for (int n = 1; n <= 10; ++n) {
    TextBox* box = ideaBoxes_[n - 1];
    box->onChange([box, n] { drives::IdeaTextChanged(n, box->Text()); });
  }
  Check16.onClick([this] { Check16_Click(); });
  Check19.onClick([this] { Check19_Click(); });
  Text11.onChange([this] { Text11_Change(); });
  Text12.onChange([this] { Text12_Change(); });
  Timer1.onTimer([this] { Timer1_Timer(); });
  Picture6.onClick([this] { Picture6_Click(); });
  Picture7.onClick([this] { Picture7_Click(); });
  Picture8.onClick([this] { Picture8_Click(); });
  Picture9.onClick([this] { Picture9_Click(); });
  Picture10.onClick([this] { Picture10_Click(); });
  Picture22.onClick([this] { Picture22_Click(); });
  Picture23.onClick([this] { Picture23_Click(); });
  // Last, because the labels are placed from the geometry of the controls set above.
  drawFace();
}

// Paints the background and lettering once into `face_`, and paintEvent then just copies that
// pixmap. The labels follow the positions the controls have at the time of this call.
void Awareness::drawFace() {
  face_ = artwork::paleFace(size());
  QPainter painter(&face_);
  const auto letter = [&](QRect area, const char* text, int points, int flags = Qt::AlignCenter,
                          bool bold = true) {
    artwork::drawLettering(painter, area, QString::fromLatin1(text), points, bold, flags);
  };
  artwork::drawBand(painter, QRect(0, 0, width(), 42), QStringLiteral("Awareness"), 18);
  letter(QRect(8, 48, 200, 18), "0 - No Awareness", 9, Qt::AlignLeft | Qt::AlignVCenter);
  letter(QRect(width() - 208, 48, 200, 18), "10 - Full Awareness", 9,
         Qt::AlignRight | Qt::AlignVCenter);
  for (auto [slider, text] :
       {std::pair{&ucSlider1, "Love 0-10"}, {&ucSlider2, "Ego 0-10"}, {&ucSlider3, "Libido 0-10"}})
    letter(QRect(slider->x(), slider->y() - 18, slider->width(), 16), text, 9);
  // The line that joins the three upper behave boxes.
  const int lineY = Check4.y() + Check4.height() / 2;
  painter.setPen(QPen(artwork::kBand, 1));
  painter.drawLine(Check4.geometry().right() + 4, lineY, Check3.x() - 4, lineY);
  painter.drawLine(Check3.geometry().right() + 4, lineY, Check2.x() - 4, lineY);
  // Labels the gaps from Check4 to Check3 and from Check3 to Check2. The 60 by 16 area is centred
  // in its gap, and the fill wipes out the middle of the line so that it does not run through the
  // text; it must therefore come after the lines and before the lettering.
  for (int from : {Check4.geometry().right(), Check3.geometry().right()}) {
    const int to = from == Check4.geometry().right() ? Check3.x() : Check2.x();
    const QRect area((from + to) / 2 - 30, lineY - 8, 60, 16);
    // The same three bytes as the sliders' back colour 0xF8ECF4, in reverse order; change both
    // together.
    painter.fillRect(area.adjusted(4, 2, -4, -2), QColor(244, 236, 248));
    letter(area, "(Behave)", 8);
  }
  letter(QRect(ucSlider4.x(), Text1.y() - 20, ucSlider4.width(), 16), "Ideas 0-10", 9);
  // The heading is wider than the box it belongs to. With a box about 13 pixels wide, starting 16
  // to the left and taking 46 leaves 16 and 17 pixels on the two sides, which centres it.
  letter(QRect(Check5.x() - 16, Text1.y() - 20, 46, 16), "Behave", 8);
  letter(QRect(Text1.x(), Text1.y() - 20, Text1.width(), 16), "Idea", 9);
  letter(QRect(List1.x(), List1.y() - 20, List1.width(), 16), "Profiles", 9);
  // The panel reaches 2 pixels past the list on each side and so frames it.
  artwork::drawPanel(painter, List1.geometry().adjusted(-2, -2, 2, 2));
  // The small labels of the bottom rows stay on one line each.
  const auto small = [&](QRect area, const char* text, double points, int flags) {
    // Sets the font itself because `letter` takes whole point sizes, and these labels also use
    // 7.5.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(artwork::kPurple);
    painter.drawText(area, flags, QString::fromLatin1(text));
  };
  const int left = Qt::AlignLeft | Qt::AlignVCenter;
  // Universe code: two lines beside Check1, then the count box and "times.".
  const int universeLeft = Check1.geometry().right() + 3;
  // Ends 2 pixels short of the count box, so the second line does not run under it.
  const int universeWidth = Text11.x() - universeLeft - 2;
  // The first line reaches over the count box, up to the animation.
  small(QRect(universeLeft, Check1.y() - 7, Picture1.x() - universeLeft - 1, 12), "Randomize with",
        6, left);
  // The two lines start 7 pixels above and 7 below the top of Check1. That puts them 14 apart, and
  // at 12 high they do not overlap.
  small(QRect(universeLeft, Check1.y() + 7, universeWidth, 12), "Universe code", 6, left);
  small(QRect(Text11.geometry().right() + 4, Text11.y(), 40, Text11.height()), "times.", 7, left);
  letter(
      QRect(Check19.geometry().right() + 3, Check19.y() - 6, Picture23.x() - Check19.x() - 16, 26),
      "Talk About Ideas Only", 7, left);
  small(QRect(Check16.geometry().right() + 3, Check16.y() - 1, 44, Check16.height() + 2), "Schitzo",
        7.5, left);
  small(QRect(Text12.x() - 52, Text12.y(), 49, Text12.height()), "Speed =", 7.5,
        Qt::AlignRight | Qt::AlignVCenter);
}

void Awareness::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

// Brings the new window in line with the globals. Each control is filled in a guarded step of its
// own, so one bad value leaves the others to load. The order matters at the random mode step:
// checking Check16 can run Check16_Click, which takes the drive set through this window, so the
// idea boxes, sliders and behave boxes are filled first.
void Awareness::Form_Load() {
  // Every step skips a failure silently.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] { listProfiles(); });
  for (int n = 1; n <= 10; ++n)
    errorreport::trySilently([&] { IdeaBoxOf(n).setText(g.IdeaText(n).text()); });
  for (int drive :
       {int(drives::Love), int(drives::Ego), int(drives::Libido), 0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
    errorreport::trySilently([&] { SliderOf(drive).setValue(drives::Level(drive).toLong()); });
  for (int drive :
       {int(drives::Libido), int(drives::Ego), int(drives::Love), 0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
    errorreport::trySilently([&] {
      // Boxes are set here but not cleared; a drive whose behave flag is off leaves its box as it
      // was built.
      if (drives::Behave(drive)) BehaveBoxOf(drive).setValue(1);
    });
  errorreport::trySilently([this] {
    if (!g.RandomModeOn) return;
    // Picks up a random mode that was still on when the window was last closed. The interval is
    // set last, so the stored value stands over anything the Check16 handler does to it.
    Timer1.setEnabled(true);
    Check16.setValue(1);
    Timer1.setInterval(g.RandomModeInterval);
  });
  errorreport::trySilently([this] {
    if (g.IdeasOnly) Check19.setValue(1);
  });
}

void Awareness::listProfiles() {
  const driveprofiles::FileText file = driveprofiles::ReadProfileFile();
  // An unreadable file leaves the list empty, and the rest of the window still loads.
  if (file.failure) return;
  for (const std::string& name : driveprofiles::ProfileNames(file.text))
    List1.addItem(text1252::toQString(name));
}

// Stops the timer but leaves g.RandomModeOn as it is. The message tells the user so, and the next
// Form_Load starts the timer again from that flag.
void Awareness::Form_Unload() {
  Timer1.setEnabled(false);
  if (g.RandomModeOn) MsgBox(randomdrives::kStillOnMessage, vbOKOnly);
}

void Awareness::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

// Returns an empty string when nothing is selected, and the Load, Save and Delete handlers take
// that as nothing to do. The text goes back to Windows-1252, undoing the conversion in
// listProfiles, so that the name matches the bytes in the profile file.
std::string Awareness::SelectedProfile() const {
  const QList<QListWidgetItem*> selected = List1.selectedItems();
  return selected.isEmpty() ? std::string() : text1252::fromQString(selected.front()->text());
}

// These lookups use at(), so a bad number throws std::out_of_range. A negative one is caught as
// well, because the cast to size_t makes it huge. Drives count from 0 and ideas from 1, so idea 0
// is out of range.
ucSlider& Awareness::SliderOf(int drive) { return *sliders_.at(static_cast<size_t>(drive)); }
CheckBox& Awareness::BehaveBoxOf(int drive) { return *behaveBoxes_.at(static_cast<size_t>(drive)); }
TextBox& Awareness::IdeaBoxOf(int idea) { return *ideaBoxes_.at(static_cast<size_t>(idea - 1)); }

std::string Awareness::IdeaBox(int idea) const {
  return ideaBoxes_.at(static_cast<size_t>(idea - 1))->Text();
}
void Awareness::SetIdeaBox(int idea, const std::string& text) { IdeaBoxOf(idea).setText(text); }
// Just the value 1 counts as checked; any other state reads as false.
bool Awareness::BehaveBox(int drive) const {
  return behaveBoxes_.at(static_cast<size_t>(drive))->Value() == 1;
}
void Awareness::SetBehaveBox(int drive, bool checked) {
  BehaveBoxOf(drive).setValue(checked ? 1 : 0);
}
void Awareness::SetSlider(int drive, int32_t value) { SliderOf(drive).setValue(value); }

// The mask wraps the number, so a caller may pass a running counter: 4 shows frame 0 again and 7
// shows frame 3.
void Awareness::ShowFrame(int frame) {
  const PictureImage* frames[] = {&Picture2, &Picture3, &Picture4, &Picture5};
  Picture1.setPicture(frames[frame & 3]->Picture());
}

// "Load": the selected profile into the globals and, through the controls' handlers, the
// engine. A file that cannot be read changes nothing.
void Awareness::Picture7_Click() {
  const std::string name = SelectedProfile();
  if (name.empty()) return;
  const driveprofiles::FileText file = driveprofiles::ReadProfileFile();
  if (file.failure) return;
  // The file is read afresh on each click, so a listed name may have no record in it any more. In
  // that case the drives stay as they are.
  if (const auto profile = driveprofiles::ReadProfile(file.text, name))
    drives::ApplyProfile(*profile, *this, drives::Apply::ThroughControls);
}

// "Save": the drive set in force over the selected profile's record.
void Awareness::Picture8_Click() {
  const std::string name = SelectedProfile();
  if (name.empty()) return;
  const driveprofiles::FileText file = driveprofiles::ReadProfileFile();
  // Unlike Load, a failed read is raised as an error here, so the user does not take the profile
  // for saved.
  if (file.failure) throw RuntimeError(file.failure->number, file.failure->description);
  const driveprofiles::DriveSet set = drives::CurrentDriveSet(*this);
  // Checked before the file text is touched, so a refused idea text leaves the stored profile as
  // it was.
  if (const auto problem = driveprofiles::IdeaTextProblem(set)) {
    MsgBox(*problem, vbExclamation);
    return;
  }
  // Works on the whole file text in memory. With no result there is nothing to write, and the file
  // keeps its content.
  const auto text = driveprofiles::WithRecordOverwritten(file.text, name, set);
  if (!text) return;
  if (const auto failure = driveprofiles::WriteProfileFile(*text))
    throw RuntimeError(failure->number, failure->description);
}

void Awareness::Picture9_Click() { forms::get<SaveProfile>().Show(); }

// "Delete": every copy of the selected profile's record line goes from the file; the list
// entry goes once the file is written (or when the file holds no such record).
void Awareness::Picture10_Click() {
  const std::string name = SelectedProfile();
  if (name.empty()) return;
  const driveprofiles::FileText file = driveprofiles::ReadProfileFile();
  if (file.failure) throw RuntimeError(file.failure->number, file.failure->description);
  // A failed write throws out of the handler before the list is touched, so the entry stays
  // visible along with its record.
  if (const auto text = driveprofiles::WithRecordRemoved(file.text, name, true))
    if (const auto failure = driveprofiles::WriteProfileFile(*text))
      throw RuntimeError(failure->number, failure->description);
  // takeItem hands the item over to the caller, so it has to be deleted here. front() is valid
  // because `name` came from a selected item.
  delete List1.takeItem(List1.row(List1.selectedItems().front()));
}

void Awareness::Picture22_Click() { MsgBox(kIdeasOnlyHelp, vbOKOnly); }

// The awareness sequencer, modeless and with no owner; an open one is only shown again.
void Awareness::Picture23_Click() { forms::get<Sequence>().Show(); }

void Awareness::Picture6_Click() { randomdrives::RandomButton(*this, programRandom()); }

void Awareness::Check16_Click() {
  // Set while the box is being unchecked below. Without this test that change would run the branch
  // for state 0 and load a temporary record that this click had not stored.
  if (refusingRandomMode_) return;
  const int state = Check16.Value();
  if (state == 1) {
    // The same check as in Save, made before the temporary record is stored or the mode is
    // switched on.
    if (const auto problem = driveprofiles::IdeaTextProblem(drives::CurrentDriveSet(*this))) {
      MsgBox(*problem, vbExclamation);
      refusingRandomMode_ = true;
      Check16.setValue(0);
      refusingRandomMode_ = false;
      return;
    }
    // A failed store is reported; Ignore goes on without a temporary record to come back to.
    while (const auto failure = randomdrives::SaveTempProf(*this)) {
      // The loop condition calls SaveTempProf again on each pass, so an answer other than Ignore
      // that returns here means another try. The loop ends on success or on Ignore.
      const RuntimeError error(failure->failure.number, failure->failure.description);
      if (errorreport::report(kWindow, "SaveTempProf", error) == errorreport::Answer::Ignore) break;
    }
    // Comes after the store, so the temporary record holds the drive set from before random mode
    // changes it.
    randomdrives::SwitchOn(*this);
  } else if (state == 0) {
    // The mode goes off first, then the stored drive set is loaded back, with the same retry loop
    // as above.
    randomdrives::SwitchOff(*this);
    while (const auto failure = randomdrives::LoadTempProf(*this)) {
      const RuntimeError error(failure->failure.number, failure->failure.description);
      if (errorreport::report(kWindow, "LoadTempProf", error) == errorreport::Answer::Ignore) break;
    }
  }
}

void Awareness::Check19_Click() { drives::IdeasOnlyClicked(Check19.Value()); }

void Awareness::Timer1_Timer() { randomdrives::Tick(*this, programRandom()); }

void Awareness::Text11_Change() { randomdrives::CountChanged(*this); }

void Awareness::Text12_Change() { randomdrives::SpeedChanged(*this); }

// Lets other code load a profile by name without holding the window, which forms::get supplies.
void LoadAwareProf(const std::string& name) {
  drives::LoadAwareProf(name, forms::get<Awareness>());
}
