// The default-replies editor window.
#include "editors/windows/DefReply.h"

#include <QCloseEvent>
#include <QPainter>

#include "core/windows/PersonalityArtwork.h"
#include "editors/DefaultReplies.h"
#include "platform/ErrorReport.h"
#include "platform/windows/WindowScaling.h"

namespace {
// Ties sixteen text boxes by number to the shared texts of the same number. The constructor places
// the boxes, hooks their change handlers and paints headings and captions once into a pixmap that
// paintEvent copies out. Form_Load then fills the boxes through those same handlers, and from
// there each edit goes straight to defaultreplies::Apply. There is no save step, so closing has
// nothing to write.
constexpr const char* kWindow = "DefReply";
// The tops of the boxes, in twips.
constexpr int kTops[defaultreplies::kBoxes] = {450,  840,  1215, 1590, 1980, 2355, 2730, 3105,
                                               3480, 3855, 4485, 4875, 5265, 5655, 6060, 6705};
}  // namespace

DefReply::DefReply()
    : Form(kWindow),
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
      Text13(this, kWindow, "Text13"),
      Text14(this, kWindow, "Text14"),
      Text15(this, kWindow, "Text15"),
      Text16(this, kWindow, "Text16"),
      Check1(this, kWindow, "Check1"),
      boxes_{&Text1, &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,
             &Text9, &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16} {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("Default Replies"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(artwork::Twips(0, 0, 5400, 7815).size());
  // Null until the first box is placed, so box 1 has no predecessor to link; after the loop it
  // holds the editor of the last box, which the check box follows.
  QWidget* previous = nullptr;
  for (int box = 1; box <= defaultreplies::kBoxes; ++box) {
    Box(box).setGeometry(artwork::Twips(150, kTops[box - 1], 5100, 300));
    // The handler copies box, because the loop variable is gone by the time a change arrives.
    Box(box).onChange([this, box] { Text_Change(box); });
    if (previous) setTabOrder(previous, Box(box).editor());
    previous = Box(box).editor();
  }
  setTabOrder(previous, &Check1);
  Check1.setGeometry(artwork::Twips(1365, 7500, 180, 255));
  Check1.onClick([this] { Check1_Click(); });

  // Painted after the controls are placed, because the captions take their positions from them.
  face_ = artwork::paleFace(size());
  QPainter painter(&face_);
  // The band is 19 pixels high and starts 21 above its box: for a box at y 30 it covers rows 9 to
  // 27 and leaves two rows free.
  const auto heading = [&](int top, const char* text) {
    artwork::drawBand(painter, QRect(Text1.x(), top, Text1.width(), 19), QString::fromLatin1(text),
                      9);
  };
  const auto line = [&](QRect area, const char* text) {
    artwork::drawLettering(painter, area, QString::fromLatin1(text), 9, true,
                           Qt::AlignLeft | Qt::AlignVCenter);
  };
  heading(Text1.y() - 21, "These are the Default Replies to Comments");
  heading(Text11.y() - 21, "These are the Default Replies to Questions");
  line(QRect(Text16.x(), Text16.y() - 20, Text16.width(), 18),
       "This is prefixed if answer is a guess.");
  // QRect::bottom() is the last row inside the box, so adding 3 leaves two free rows.
  line(QRect(Text16.x(), Text16.geometry().bottom() + 3, Text16.width(), 18),
       "Change any or all at your discretion.");
  line(QRect(Check1.geometry().right() + 5, Check1.y(), 200, Check1.height()),
       "Try to Force Response");
}

void DefReply::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

void DefReply::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

// Each box takes its shared text; a text that differs from the empty box raises the box's
// change, which hands it to the engine before the next box is filled.
void DefReply::Form_Load() {
  // Scaling and each box are guarded separately, so one failure does not keep the remaining boxes
  // from being filled.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  for (int box = 1; box <= defaultreplies::kBoxes; ++box)
    errorreport::trySilently([&] { Box(box).setText(defaultreplies::SharedText(box)); });
}

void DefReply::Text_Change(int box) { defaultreplies::Apply(box, Box(box).Text()); }
