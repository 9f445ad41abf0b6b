// The relation-type picker and its picture window.
#include "editors/windows/ZavidurUdud.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "core/Globals.h"
#include "core/windows/PersonalityArtwork.h"
#include "editors/RelationTypes.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

namespace {

// Lets the user choose a relation type and shows the picture and note that belong to it. Form_Load
// and Combo1_Click both end in showType, which loads the picture, records its base path in
// g.CurrentFractalPicture and reads the note; they differ in how a failing step is handled. The
// later buttons work from those globals and not from the combo box: saving a note uses
// g.CurrentFractal, and the large view in FractShow uses g.CurrentFractalPicture. The window's
// shape comes from a background painted in code.
constexpr const char* kWindow = "ZavidurUdud";
const QColor kMaskColour(51, 255, 0);  // what lies outside the picture's rounded frame

// Runs a step and lets a failure go by without a message.
void Silently(int, const std::function<void()>& step) { errorreport::trySilently(step); }

}  // namespace

ZavidurUdud::ZavidurUdud()
    : Form(kWindow),
      Combo1(this),
      Image1(this, kWindow, "Image1"),
      Text1(this, kWindow, "Text1", true),
      Image2(this, kWindow, "Image2"),
      Image3(this, kWindow, "Image3"),
      Image4(this, kWindow, "Image4"),
      Check1(this, kWindow, "Check1") {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("ZavidurUdud"));
  setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
  setFixedSize(596, 435);
  // The mask is derived from this image, so it has to be painted first. The frame covers only 500
  // by 375 of the window, and the controls below must stay inside it.
  background_ = pickerBackground();
  setMask(outlineOf(background_, kMaskColour));

  // As wide as the room left of the picture, so the prompt shows whole.
  Combo1.setGeometry(26, 102, 252, 21);
  Combo1.setFont(artwork::Font("Arial", 8.25));
  // Editable so that the prompt can stand in the box without being an entry. NoInsert keeps text
  // typed there from being added to the list.
  Combo1.setEditable(true);
  Combo1.setInsertPolicy(QComboBox::NoInsert);
  Image1.setGeometry(288, 10, 185, 123);
  Text1.setGeometry(23, 151, 258, 161);
  Image2.setGeometry(159, 320, 120, 48);
  Image3.setGeometry(350, 136, 121, 48);
  Image4.setGeometry(387, 329, 97, 33);
  Check1.setGeometry(19, 21, 15, 15);
  // Nothing in the program reads this switch; it shows greyed so it promises nothing.
  Check1.setEnabled(false);
  for (auto [button, caption] : {std::pair{&Image2, "Save Notes"}, std::pair{&Image3, "Show Large"},
                                 std::pair{&Image4, "CLOSE"}}) {
    button->setPicture(artwork::buttonPicture(button->size(), QString::fromLatin1(caption), 10));
    button->setCursor(Qt::PointingHandCursor);
  }
  // The activated signal comes from the user's choice and not from setCurrentIndex, so filling the
  // list in Form_Load does not count as a pick. Choosing the same entry again does, and reloads
  // its picture and note.
  connect(&Combo1, &QComboBox::activated, this,
          [this] { errorreport::run(kWindow, "Combo1_Click", [this] { Combo1_Click(); }); });
  Image2.onClick([this] { Image2_Click(); });
  Image3.onClick([this] { Image3_Click(); });
  Image4.onClick([this] { Image4_Click(); });
}

QImage ZavidurUdud::pickerBackground() {
  QImage picture(596, 435, QImage::Format_RGB32);
  picture.fill(kMaskColour);
  QPainter painter(&picture);
  const QRect frame(0, 0, 500, 375);
  QPainterPath outline;
  outline.addRoundedRect(frame, 26, 26);
  QRadialGradient violet(QPointF(380, 70), 520);
  violet.setColorAt(0, QColor(196, 140, 236));
  violet.setColorAt(0.45, QColor(104, 46, 160));
  violet.setColorAt(1, QColor(36, 12, 70));
  // Filled before antialiasing is turned on: blended edge pixels would no longer equal
  // kMaskColour, which the window's outline is taken from.
  painter.fillPath(outline, violet);
  // Rings of a spiral, the fractal's faint echo behind the controls.
  painter.setClipPath(outline);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int ring = 0; ring < 28; ++ring) {
    painter.setPen(QPen(QColor(230, 200, 255, 26), 1.5));
    // The radius grows with the square of the ring number, so the rings spread outwards: ring 0
    // has 12, ring 10 has 102 and ring 27 about 668. The large ones run past the frame and are cut
    // by the clip path.
    const double radius = 12 + ring * ring * 0.9;
    painter.drawEllipse(QPointF(380 - ring * 3, 70 + ring * 2), radius, radius * 0.8);
  }
  painter.setClipping(false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(230, 204, 250), 2));
  painter.drawRoundedRect(frame.adjusted(1, 1, -2, -2), 25, 25);
  const auto letter = [&](QRect area, const char* text, int points, int flags) {
    painter.setFont(artwork::Font("Arial", points, true));
    painter.setPen(QColor(248, 236, 255));
    painter.drawText(area, flags, QString::fromLatin1(text));
  };
  const int left = Qt::AlignLeft | Qt::AlignVCenter;
  letter(QRect(40, 18, 220, 20), "ZavidurUdud On/Off", 9, left);
  letter(QRect(26, 44, 250, 34), "ZavidurUdud", 18, left);
  letter(QRect(26, 82, 225, 18), "Fractal Shape", 9, left);
  letter(QRect(23, 131, 258, 18), "Exploration Notes", 9, left);
  return picture;
}

void ZavidurUdud::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, background_);
  painter.setPen(QPen(QColor(230, 204, 250), 2));
  painter.drawRect(Image1.geometry().adjusted(-2, -2, 1, 1));
}

void ZavidurUdud::mousePressEvent(QMouseEvent* event) {
  // Keeps the cursor's offset from the window's corner. A press at (300, 200) with the window at
  // (250, 180) stores (50, 20); dragging to (320, 230) then moves the window to (270, 210).
  if (event->button() == Qt::LeftButton) grab_ = event->globalPosition().toPoint() - pos();
}

void ZavidurUdud::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - grab_);
}

void ZavidurUdud::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] {
    for (const char* entry : relationtypes::kEntries) Combo1.addItem(QString::fromLatin1(entry));
    // Adding the first entry to an empty combo box makes it current, so the choice is removed
    // after the filling. That also empties the edit text, which is why the prompt is set last.
    Combo1.setCurrentIndex(-1);
    Combo1.setEditText(QString::fromLatin1(kPrompt));
    Combo1.lineEdit()->setCursorPosition(0);  // the prompt reads from its start
  });
  errorreport::trySilently([] {
    if (g.CurrentFractal == 0) g.CurrentFractal = 1;
  });
  const std::string digits = relationtypes::ThreeDigitText(g.CurrentFractal);
  showType(digits, digits, Silently);
}

void ZavidurUdud::showType(const std::string& pictureDigits, const std::string& noteDigits,
                           const std::function<void(int, const std::function<void()>&)>& steps) {
  steps(1, [&] {
    const QPixmap picture(relationtypes::PicturePath(pictureDigits));
    if (picture.isNull()) {
      // Without this the previous type's picture would stay on show beside the new type's note.
      Image1.clearPicture();
      throw RuntimeError(53, "File not found");
    }
    Image1.setPicture(picture);
  });
  // Stands outside the numbered steps, so the path is recorded for Show Large even when the
  // picture failed to load and the runner let that failure pass.
  g.CurrentFractalPicture = relationtypes::PictureBase(pictureDigits);
  steps(3, [&] {
    if (auto note = relationtypes::ReadNote(noteDigits)) Text1.setText(*note);
  });
}

// A pick: the note box empties, the engine takes the type, its picture and note show.
void ZavidurUdud::Combo1_Click() {
  if (Combo1.currentIndex() < 0) return;
  // showType leaves the box alone when there is no note to read. Without this line the previous
  // type's note would remain, and Save Notes would store it under the new type.
  Text1.setText("");
  const std::string entry = text1252::fromQString(Combo1.itemText(Combo1.currentIndex()));
  relationtypes::Pick(entry);
  // Takes what follows the last dash: "Some-Shape-7" gives "7". With no dash, rfind returns npos,
  // adding 1 wraps to 0, and the whole entry is used.
  const std::string typeText = entry.substr(entry.rfind('-') + 1);
  const errorreport::Steps reported(kWindow, "Combo1_Click");
  showType(relationtypes::ThreeDigitText(typeText), relationtypes::ThreeDigitText(g.CurrentFractal),
           [&](int line, const std::function<void()>& step) { reported(line, step); });
}

void ZavidurUdud::Image2_Click() {
  if (const auto failure =
          relationtypes::SaveNote(relationtypes::ThreeDigitText(g.CurrentFractal), Text1.Text()))
    throw RuntimeError(failure->number, failure->description);
}

void ZavidurUdud::Image3_Click() {
  FractShow& show = forms::get<FractShow>();
  // The window opens before the picture is read, so a file that cannot be loaded leaves it open
  // and empty while the error goes to the caller.
  show.Show();
  show.showPicture(paths::nativePath(g.CurrentFractalPicture + ".jpg"));
}

FractShow::FractShow() : Form("FractShow"), Picture1(this) {
  setObjectName(QStringLiteral("FractShow"));
  setWindowTitle(QStringLiteral("FractalShow"));
  setFixedSize(800, 599);
  Picture1.setGeometry(0, 0, 801, 601);
  // A label centres its picture vertically by default; AlignTop keeps it at the upper edge.
  Picture1.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FractShow::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
}

void FractShow::showPicture(const QString& path) {
  const QPixmap picture(path);
  if (picture.isNull()) {
    Picture1.clear();
    throw RuntimeError(53, "File not found");
  }
  Picture1.setPixmap(picture);
}

// Closing unloads the picture window; the next show-large loads it afresh.
void FractShow::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}
