// The word-weight window's face, controls and handlers.
#include "core/windows/WordWeights.h"

#include <QPainter>

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/personality/WordWeightBuild.h"
#include "core/windows/PersonalityArtwork.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"
#include "platform/Numbers.h"
#include "platform/windows/Controls.h"
#include "platform/windows/WindowScaling.h"

namespace {

// Sets left and top alignment on each label, so a label that needs another alignment must be given
// it after this call.
void Place(Caption& label, const QRect& area, double points, bool bold, const std::string& text) {
  label.setGeometry(area);
  label.setFont(artwork::Font("Arial", points, bold));
  label.setWordWrap(true);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setStyleSheet(QStringLiteral("color: rgb(74, 28, 104)"));
  label.setCaption(text);
}

}  // namespace

WordWeights::WordWeights()
    : Form("WordWeights"),
      Label1(this),
      Image1(this, "WordWeights", "Image1"),
      ucSlider1(this),
      Label2(this),
      Label4(this),
      Label6(this),
      Label7(this),
      Label9(this),
      Label8(this),
      Label10(this),
      Label11(this),
      Timer1(this, "WordWeights", "Timer1", 400, false) {
  setWindowTitle(QStringLiteral("Word Weights - DT3 Modifier"));
  setFixedSize(460, 410);
  Place(Label6, QRect(16, 48, 428, 18), 10, true, "What are Word Weight Relations? ");
  Place(Label7, QRect(16, 68, 428, 70), 9, false,
        "Word weight relations are clues that the personality gathers from its own memory: words "
        "that stood together in what it has heard are weighed together when it looks for a "
        "reply. They help your Xaro follow the subject and the concept of what you say instead "
        "of jumping from one topic to another.");
  Place(Label2, QRect(16, 150, 120, 18), 10, true, "Weight Value:");
  ucSlider1.setGeometry(16, 170, 250, 32);
  ucSlider1.setOrientation(0);
  ucSlider1.setMin(1);
  ucSlider1.setMax(10);
  ucSlider1.setValue(1);
  Place(Label4, QRect(16, 208, 250, 56), 8.5, false,
        "Weight Value is the value that will determine how your Xaro's Personality-Net is weighed "
        "against the current sentence input by the user. ");
  Place(Label9, QRect(16, 270, 428, 16), 9, true, "Tips:");
  Place(Label8, QRect(16, 288, 428, 30), 8.5, false,
        "- You should run Word Weights every few weeks to make sure Xaro us up to date. ");
  Place(Label10, QRect(16, 318, 428, 30), 8.5, false,
        "- If Xaro seems to be way off topic with Word Weights, try a lower Weight value.");
  Place(Label11, QRect(16, 348, 428, 30), 8.5, false,
        "- You can always turn off Word Weights by clicking the checkbox in Dero Rozud.");
  Image1.setGeometry(300, 158, 140, 48);
  Image1.setCursor(Qt::PointingHandCursor);
  QPixmap start(Image1.size());
  start.fill(Qt::transparent);
  QPainter startPainter(&start);
  artwork::drawButtonFace(startPainter, start.rect(), QStringLiteral("Build Word Weights"), 9);
  // Painting has to end before the pixmap is handed over, so that the picture is finished and no
  // painter is still active on it.
  startPainter.end();
  Image1.setPicture(start);
  Place(Label1, QRect(300, 212, 140, 40), 9, true, "Ready");
  // Replaces the left alignment that Place has just set, centring the status line under the start
  // picture.
  Label1.setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // The fixed artwork is painted once into face_, at the window's design size, and the labels,
  // slider and start picture lie over it as child controls. The panel drawn below spans rows 144
  // to 265, behind the weight controls and the start picture.
  face_ = artwork::paleFace(size());
  QPainter painter(&face_);
  artwork::drawBand(painter, QRect(0, 0, 460, 38), QStringLiteral("Word Weights - DT3 Modifier"),
                    12);
  artwork::drawPanel(painter, QRect(8, 144, 444, 122));
  painter.setPen(QColor(180, 150, 200));
  painter.drawLine(16, 384, 444, 384);
  artwork::drawLettering(painter, QRect(16, 387, 428, 18),
                         QStringLiteral("The map is built from the loaded personality's memory."),
                         8, false, Qt::AlignRight | Qt::AlignVCenter);
  painter.end();

  // Connected only after the slider has its range and its starting value of 1. Connected earlier,
  // a Change raised by those calls would overwrite g.Weight with 1 and pass that to the engine
  // before Form_Load could read the stored weight.
  connect(&ucSlider1, &ucSlider::Change, this, [this] {
    runControlHandler("WordWeights", "ucSlider1_Change", [this] { ucSlider1_Change(); });
  });
  Image1.onClick([this] { Image1_Click(); });
  Timer1.onTimer([this] { Timer1_Timer(); });
}

// Copies the prepared face, so a repaint repeats none of the gradient, pattern or lettering work.
void WordWeights::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

// A failure while scaling is skipped, so the slider still receives the stored weight. The handler
// is connected by now, and a Change raised here only writes the same weight back and passes it to
// the engine.
void WordWeights::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  ucSlider1.setValue(g.Weight);
}

void WordWeights::Image1_Click() { ParseNewWW3(); }

void WordWeights::ParseNewWW3() { build(false, "ParseNewWW3"); }

void WordWeights::ParseNewWW3B() { build(true, "ParseNewWW3B"); }

// The shared body of both builds: `twoItems` selects the kind of map, and `procedure` is the name
// under which an error is reported.
void WordWeights::build(bool twoItems, const char* procedure) {
  // DoEvents can deliver another click on the start picture in the middle of a build; that second
  // request returns here without touching the running one.
  if (building_) return;
  building_ = true;
  // The destructor clears the flag on every way out, an exception included. Otherwise one failed
  // build would block all later ones until the window was created again.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{building_};
  errorreport::run("WordWeights", procedure, [&] {
    // The builder knows nothing of this window: progress texts come back through the first
    // callback, and the second lets waiting window messages run. Both this callback and the flag's
    // reset use the window, so it must outlive the build.
    BuildWordWeightMap(
        twoItems, [this](const std::string& text) { Label1.setCaption(text); }, [] { DoEvents(); });
  });
}

// Writes to the same label as a build's progress texts, so a tick replaces whatever status stood
// there.
void WordWeights::Timer1_Timer() {
  Label1.setCaption(numbers::formatWhole(engine::GetDT3LeftToGo()));
}

// The global is set first and the engine is then given that same converted value, which keeps the
// two equal. The slider's range of 1 to 10 fits easily in 16 bits.
void WordWeights::ucSlider1_Change() {
  g.Weight = static_cast<int16_t>(ucSlider1.Value());
  engine::SetWW3MultiplierB(g.Weight);
}
