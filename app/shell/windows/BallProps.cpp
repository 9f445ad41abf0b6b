// The "Magic Ball" window: its controls at their design places, its load step and handlers.
#include "shell/windows/BallProps.h"

#include <QCloseEvent>
#include <QDir>
#include <QPainter>
#include <cmath>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"
#include "shell/BallMotions.h"
#include "shell/BallPanelPictures.h"
#include "shell/windows/MainInterface.h"

namespace {

// Drives the control panel of the ball toy. The constructor places the controls and binds them to
// handlers, and Form_Load then fills them from the shared globals and the main window. The
// handlers write the user's changes straight back to those two places, so the window keeps no toy
// state of its own. The two lists work with the Set Ball areas: a click on an area takes the name
// selected in its list and gives it to that ball. The on/off picture hands the state of the two
// motion boxes to MagicBallSwitch.
constexpr const char* kWindow = "BallProps";

// Each of the four values is converted and rounded by itself, so the right edge is the rounded
// left plus the rounded width and can lie a pixel away from the rounded edge.
QRect twips(int left, int top, int width, int height) {
  return QRect(int(std::lround(twipsToPixels(left))), int(std::lround(twipsToPixels(top))),
               int(std::lround(twipsToPixels(width))), int(std::lround(twipsToPixels(height))));
}

// Both helpers look the main window up at each call, so this window stores no reference to it.
MainInterface& mainWindow() { return forms::get<MainInterface>(); }
MagicBallWorld& balls() { return mainWindow().ballWorld(); }

// The sliders differ only in place and upper end. The constructor connects the Change handlers
// after this setup, so the 1 set here does not reach the globals; Form_Load puts in the real
// values.
void setUpSlider(ucSlider& slider, int left, int top, int max) {
  slider.setGeometry(twips(left, top, 1755, 270));
  slider.setOrientation(0);
  slider.setRailImage(BallSliderRail());
  slider.setSliderImage(BallSliderThumb());
  slider.setMin(1);
  slider.setMax(max);
  slider.setValue(1);
}

// The names of the ordinary files of a folder under the data root that match `pattern`, in
// the order the file system gives them, each less its last four characters.
void fillList(QListWidget& list, const std::string& folder, const QString& pattern) {
  // Emptied first, so that a repeated load does not list the names twice.
  list.clear();
  const QDir dir(DataPath(folder));
  const QStringList names =
      dir.entryList({pattern}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
  // "red.bmp" is listed as "red"; PictureImage_Click puts the ".bmp" back when it builds the path.
  for (const QString& name : names) list.addItem(name.left(name.size() - 4));
}

// A list can have a current item that is not selected, so both are asked. Without a selection the
// result is empty, which the click handlers take as nothing to do.
std::string selectedText(const QListWidget& list) {
  const QListWidgetItem* item = list.currentItem();
  return item && item->isSelected() ? text1252::fromQString(item->text()) : std::string();
}

// `ball` must be 1 to 5 and is not checked here. The result points at the global itself, so it
// outlives the local array and writing through it changes the toy's setting.
std::string* ballSound(int ball) {
  std::string* sounds[] = {&g.BallSound1, &g.BallSound2, &g.BallSound3, &g.BallSound4,
                           &g.BallSound5};
  return sounds[ball - 1];
}

// A check box set from a flag: ticked when True, unticked when False.
void tickFrom(CheckBox& box, bool flag) { box.setValue(flag ? 1 : 0); }

}  // namespace

// Members are built in the order the header declares them, and Qt stacks later children over
// earlier ones. Changing that order can therefore change which of two overlapping controls gets a
// click.
BallProps::BallProps()
    : Form(kWindow),
      Check2(this, kWindow, "Check2"),
      Check6(this, kWindow, "Check6"),
      Check1(this, kWindow, "Check1"),
      Check3(this, kWindow, "Check3"),
      Check4(this, kWindow, "Check4"),
      Check5(this, kWindow, "Check5"),
      Check7(this, kWindow, "Check7"),
      Option1(this, kWindow, "Option1"),
      Option2(this, kWindow, "Option2"),
      Option3(this, kWindow, "Option3"),
      Option4(this, kWindow, "Option4"),
      Option5(this, kWindow, "Option5"),
      ucSlider1(this),
      ucSlider2(this),
      ucSlider4(this),
      ucSlider5(this),
      ucSlider3(this),
      ucSlider6(this),
      List1(this),
      List2(this),
      Image1(this, kWindow, "Image1"),
      Image2(this, kWindow, "Image2"),
      Image3(this, kWindow, "Image3"),
      Image4(this, kWindow, "Image4"),
      Image5(this, kWindow, "Image5"),
      Image6(this, kWindow, "Image6"),
      Image7(this, kWindow, "Image7"),
      Image8(this, kWindow, "Image8"),
      Image9(this, kWindow, "Image9"),
      Image10(this, kWindow, "Image10"),
      Image11(this, kWindow, "Image11"),
      Picture3(this, kWindow, "Picture3"),
      Picture1(QPixmap::fromImage(BallSwitchFace(true))),
      Picture2(QPixmap::fromImage(BallSwitchFace(false))),
      background_(QPixmap::fromImage(BallPanelBackground())) {
  setWindowTitle(QStringLiteral("Magic Ball"));
  setFixedSize(561, 250);

  // The boxes bear no caption of their own, so the label is given only as the accessible name,
  // which screen readers announce.
  const struct {
    CheckBox* box;
    int left, top;
    const char* label;
  } boxes[] = {{&Check2, 45, 150, "BOUNCE"},
               {&Check6, 1710, 150, "Spiral"},
               {&Check1, 45, 2445, "MOOSHOO"},
               {&Check3, 60, 3300, "Leader"},
               {&Check4, 1125, 3300, "Tribe"},
               {&Check5, 1950, 3300, "Loyalty"},
               {&Check7, 6165, 1050, "Sound fx On/Off"}};
  for (const auto& box : boxes) {
    box.box->setGeometry(twips(box.left, box.top, 210, 210));
    box.box->setAccessibleName(QString::fromLatin1(box.label));
  }
  const int optionLefts[] = {6270, 6705, 7080, 7485, 7830};
  for (int i = 0; i < 5; ++i) {
    options()[i]->setGeometry(twips(optionLefts[i], 435, 180, 195));
    options()[i]->setAccessibleName(QStringLiteral("Number of Balls %1").arg(i + 1));
  }
  setUpSlider(ucSlider1, 60, 495, 50);
  setUpSlider(ucSlider2, 60, 900, 50);
  setUpSlider(ucSlider4, 60, 1305, 50);
  setUpSlider(ucSlider5, 60, 1695, 50);
  setUpSlider(ucSlider3, 60, 2025, 1000);
  setUpSlider(ucSlider6, 105, 2850, 99);
  // List2 spans 5700 to 6810 twips while Image11 starts at 6795, so the two overlap by 15 twips;
  // the picture area is the later child and lies on top.
  List1.setGeometry(twips(3585, 1995, 1110, 1620));
  List2.setGeometry(twips(5700, 1965, 1110, 1620));
  Image1.setGeometry(twips(4335, 870, 1635, 465));
  // Index i stands for ball i + 1 in all four arrays below, so their entries must stay in the same
  // order.
  const QRect soundAreas[] = {twips(4665, 1905, 975, 345), twips(4710, 2265, 975, 345),
                              twips(4695, 2595, 975, 345), twips(4680, 2955, 975, 345),
                              twips(4695, 3315, 975, 345)};
  const QRect pictureAreas[] = {twips(6825, 1920, 975, 345), twips(6825, 2280, 975, 345),
                                twips(6810, 2625, 975, 345), twips(6825, 2985, 975, 345),
                                twips(6795, 3330, 975, 345)};
  PictureImage* sounds[] = {&Image2, &Image3, &Image4, &Image5, &Image6};
  PictureImage* pictures[] = {&Image7, &Image8, &Image9, &Image10, &Image11};
  for (int i = 0; i < 5; ++i) {
    sounds[i]->setGeometry(soundAreas[i]);
    pictures[i]->setGeometry(pictureAreas[i]);
    // `i` is captured by copy, since the loop variable is gone by the time of a click.
    sounds[i]->onClick([this, i] { SoundImage_Click(i + 1); });
    pictures[i]->onClick([this, i] { PictureImage_Click(i + 1); });
  }
  for (PictureImage* area : {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8,
                             &Image9, &Image10, &Image11, &Picture3})
    area->setCursor(Qt::PointingHandCursor);
  // These values are pixels, not twips. The switch shows the OFF picture until Form_Load sets it
  // from g.MagicBallOn.
  Picture3.setGeometry(323, 21, 33, 23);
  Picture3.setPicture(Picture2);

  Check1.onClick([this] { Check1_Click(); });
  Check2.onClick([this] { Check2_Click(); });
  Check3.onClick([this] { Check3_Click(); });
  Check4.onClick([this] { Check4_Click(); });
  Check5.onClick([this] { Check5_Click(); });
  Check6.onClick([this] { Check6_Click(); });
  Check7.onClick([this] { Check7_Click(); });
  for (int i = 0; i < 5; ++i) options()[i]->onClick([this, i] { Option_Click(i + 1); });
  // The connected lambda copies `name` and `handler`, because the parameters end with this call
  // while the signal comes later. The name passed to errorreport::run tells which handler was at
  // work. With `this` as context, Qt drops the connection when the window is destroyed.
  const auto onChange = [this](ucSlider& slider, const char* name, void (BallProps::*handler)()) {
    connect(&slider, &ucSlider::Change, this, [this, name, handler] {
      errorreport::run(kWindow, name, [&] { (this->*handler)(); });
    });
  };
  onChange(ucSlider1, "ucSlider1_Change", &BallProps::ucSlider1_Change);
  onChange(ucSlider2, "ucSlider2_Change", &BallProps::ucSlider2_Change);
  onChange(ucSlider3, "ucSlider3_Change", &BallProps::ucSlider3_Change);
  onChange(ucSlider4, "ucSlider4_Change", &BallProps::ucSlider4_Change);
  onChange(ucSlider5, "ucSlider5_Change", &BallProps::ucSlider5_Change);
  onChange(ucSlider6, "ucSlider6_Change", &BallProps::ucSlider6_Change);
  Image1.onClick([this] { Image1_Click(); });
  Picture3.onClick([this] { Picture3_Click(); });
}

// The array is a temporary, but its pointers lead to members, so options()[i] may be used
// directly. Index 0 is Option1, the choice of one ball.
std::array<OptionButton*, 5> BallProps::options() {
  return {&Option1, &Option2, &Option3, &Option4, &Option5};
}

// Every statement runs on its own: one that fails is skipped silently.
void BallProps::Form_Load() {
  using errorreport::trySilently;
  trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  trySilently([] { Randomize(); });
  // An empty or zero restlessness becomes 0.001, which the slider below shows as 0.001 * 1000 = 1,
  // its lowest position. This step must come before that slider is set.
  trySilently([] {
    const auto restless = g.SwarmRestlessness.number();
    if (g.SwarmRestlessness.isEmpty() || (restless && *restless == 0)) g.SwarmRestlessness = 0.001;
  });
  trySilently([this] { ucSlider1.setValue(g.BallSpeedX); });
  trySilently([this] { ucSlider2.setValue(g.BallSpeedY); });
  trySilently([this] { ucSlider3.setValue(mainWindow().bounceTimer().Interval()); });
  // Empty or zero becomes 1, the sliders' minimum, before the two values are shown.
  for (Variant* extra : {&g.XYInterloper, &g.YXInterloper}) {
    trySilently([extra] {
      const auto value = extra->number();
      if (extra->isEmpty() || (value && *value == 0)) *extra = 1;
    });
  }
  trySilently([this] { ucSlider4.setValue(g.XYInterloper.toLong()); });
  trySilently([this] { ucSlider5.setValue(g.YXInterloper.toLong()); });
  trySilently(
      [this] { ucSlider6.setValue(Variant(*g.SwarmRestlessness.number() * 1000).toLong()); });
  trySilently([this] { Picture3.setPicture(g.MagicBallOn ? Picture1 : Picture2); });
  trySilently([this] { tickFrom(Check3, g.SwarmLeaderOn); });
  trySilently([this] { tickFrom(Check4, g.SwarmTribeOn); });
  trySilently([this] { tickFrom(Check5, g.SwarmLoyaltyOn); });
  trySilently([this] { tickFrom(Check6, g.BallSpiralOn); });
  trySilently([this] { tickFrom(Check7, g.BallSoundOn); });
  trySilently([this] { tickFrom(Check2, g.BallMotionOn[0]); });
  trySilently([this] { tickFrom(Check1, g.BallMotionOn[1]); });
  // A count that equals none of 1 to 5 selects no option here.
  trySilently([this] {
    for (int count = 1; count <= 5; ++count)
      if (g.BallCount.equals(count)) options()[count - 1]->setValue(true);
  });
  trySilently([this] { fillList(List2, "Images\\MagicBall", QStringLiteral("*.bmp*")); });
  trySilently([this] { fillList(List1, "Sounds\\MagicBall", QStringLiteral("*.wav*")); });
}

// BOUNCE and MOOSHOO exclude each other: ticking one clears the other's box. The timers are
// swapped at a tick only while the toy is on; otherwise just the flag is set.
void BallProps::Check1_Click() {
  if (Check1.Value() == 1) {
    g.BallMotionOn[1] = true;
    if (g.MagicBallOn) {
      balls().setTimerEnabled(BallTimer::Bounce, false);
      // The swarm is initialised before its timer is enabled, so the first swarm tick finds it set
      // up.
      InitSwarm(g, balls(), [] { return Rnd(); });
      balls().setTimerEnabled(BallTimer::Swarm, true);
      balls().setBallVisible(1, true);
    }
    Check2.setValue(0);
  }
  if (Check1.Value() == 0) g.BallMotionOn[1] = false;
  // After a tick of MOOSHOO the BOUNCE box has just been cleared, so this serves the opposite
  // case: MOOSHOO cleared while BOUNCE is ticked, where the bounce timer takes over.
  if (Check2.Value() == 1) {
    balls().setTimerEnabled(BallTimer::Swarm, false);
    balls().setTimerEnabled(BallTimer::Bounce, true);
  }
}

// The mirror of Check1_Click, except that bouncing needs no initialising call before its timer
// starts.
void BallProps::Check2_Click() {
  if (Check2.Value() == 1) {
    g.BallMotionOn[0] = true;
    if (g.MagicBallOn) {
      balls().setTimerEnabled(BallTimer::Swarm, false);
      balls().setTimerEnabled(BallTimer::Bounce, true);
    }
    Check1.setValue(0);
  }
  if (Check2.Value() == 0) g.BallMotionOn[0] = false;
  if (Check1.Value() == 1) {
    balls().setTimerEnabled(BallTimer::Bounce, false);
    balls().setTimerEnabled(BallTimer::Swarm, true);
  }
}

// Ticking sends members 2 and 3 to the place where man 1 stands at that moment. The targets are
// copied once, and clearing the box leaves them as they are.
void BallProps::Check3_Click() {
  if (Check3.Value() == 1) {
    g.SwarmLeaderOn = true;
    const SwarmMan& leader = g.Men(1);
    for (int member : {2, 3}) {
      g.Men(member).TargetX = Variant(leader.X.value()).toInteger();
      g.Men(member).TargetY = Variant(leader.Y.value()).toInteger();
    }
  } else if (Check3.Value() == 0) {
    g.SwarmLeaderOn = false;
  }
}

// This handler and the next three test for 1 and 0 separately, so a box with another value leaves
// its flag unchanged.
void BallProps::Check4_Click() {
  if (Check4.Value() == 1) g.SwarmTribeOn = true;
  if (Check4.Value() == 0) g.SwarmTribeOn = false;
}

void BallProps::Check5_Click() {
  if (Check5.Value() == 1) g.SwarmLoyaltyOn = true;
  if (Check5.Value() == 0) g.SwarmLoyaltyOn = false;
}

void BallProps::Check6_Click() {
  if (Check6.Value() == 1) g.BallSpiralOn = true;
  if (Check6.Value() == 0) g.BallSpiralOn = false;
}

void BallProps::Check7_Click() {
  if (Check7.Value() == 1) g.BallSoundOn = true;
  if (Check7.Value() == 0) g.BallSoundOn = false;
}

// While the toy is off, neither the balls nor g.BallCount change. During start-up a choice of one
// ball is recorded without calling ShowBalls.
void BallProps::Option_Click(int count) {
  if (!g.MagicBallOn) return;
  if (!(count == 1 && g.StartingUp)) ShowBalls(balls(), count);
  g.BallCount = count;
}

void BallProps::ucSlider1_Change() { g.BallSpeedX = Variant(ucSlider1.Value()).toInteger(); }
void BallProps::ucSlider2_Change() { g.BallSpeedY = Variant(ucSlider2.Value()).toInteger(); }
// The refresh rate has no global: the main window's bounce timer holds it, and Form_Load reads it
// back from there.
void BallProps::ucSlider3_Change() { mainWindow().bounceTimer().setInterval(ucSlider3.Value()); }
void BallProps::ucSlider4_Change() { g.XYInterloper = ucSlider4.Value(); }
void BallProps::ucSlider5_Change() { g.YXInterloper = ucSlider5.Value(); }
// The inverse of the scaling in Form_Load: positions 1 to 99 give 0.001 to 0.099. The divisor is
// floating-point, since an integer division would give 0 throughout.
void BallProps::ucSlider6_Change() { g.SwarmRestlessness = ucSlider6.Value() / 1000.0; }

// Scatters the balls as well as the swarm's men, whichever motion is ticked, with the same random
// source.
void BallProps::Image1_Click() {
  const BallRandom rnd = [] { return Rnd(); };
  ScatterBalls(balls(), rnd);
  ScatterMen(g, balls(), rnd);
}

// The name is stored as listed, without folder or ending. With nothing selected the ball keeps its
// sound.
void BallProps::SoundImage_Click(int ball) {
  const std::string name = selectedText(List1);
  if (name.empty()) return;
  *ballSound(ball) = name;
}

// A picture that cannot be loaded is the standard error report's (53: no such file, 481: not
// a picture); the ball keeps its face.
void BallProps::PictureImage_Click(int ball) {
  const std::string name = selectedText(List2);
  if (name.empty()) return;
  // The name becomes part of a path, so it is checked before the path is built; a refused name is
  // reported like a missing file.
  if (!paths::isSafeName(name)) throw RuntimeError(53, "File not found");
  const QString path = DataPath("Images\\MagicBall\\" + name + ".bmp");
  // QImage is null for a missing file as well as for an unreadable picture, so existence is tested
  // first to tell error 53 from 481.
  if (!files::fileExists(path)) throw RuntimeError(53, "File not found");
  const QImage picture(path);
  if (picture.isNull()) throw RuntimeError(481, "Invalid picture");
  mainWindow().ballButtons()[ball - 1]->setPicture(picture);
}

// MagicBallSwitch decides the outcome; the callback lets it change the picture shown here. Only a
// refusal brings up the message.
void BallProps::Picture3_Click() {
  const SwitchOutcome outcome = MagicBallSwitch(
      g, balls(), Check2.Value() == 1, Check1.Value() == 1, [] { return Rnd(); },
      [this](bool on) { Picture3.setPicture(on ? Picture1 : Picture2); });
  if (outcome == SwitchOutcome::Refused) MsgBox("Please select Bounce or Mooshoo", vbOKOnly);
}

// Qt paints a parent before its children, so the panel lies beneath the controls.
void BallProps::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

// Closing the window unloads it; the toy goes on as it was.
void BallProps::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the window itself; forms::unload does it instead, and
  // nothing touches the window afterwards.
  event->ignore();
  forms::unload(*this);
}
