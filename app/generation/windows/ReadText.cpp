// The text reader window.
#include "generation/windows/ReadText.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "generation/Backdrop.h"
#include "generation/MarkovText.h"
#include "generation/TextLibrary.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"
#include "platform/Random.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"
#include "presentation/MainSpeech.h"

namespace {

// The drawn buttons, under their click areas.
struct DrawnButton {
  // The same numbers as the matching click area's setGeometry in the constructor.
  QRect place;
  const char* caption;
};
// The painting and the clicks meet only through equal rectangles: each row repeats the place of
// Image1 to Image6, in that order. Move a button in both places, or its picture and its click area
// drift apart. Image7 has no row, so nothing is drawn for it.
const DrawnButton kButtons[] = {
    {{216, 22, 116, 54}, "Add Text"},      {{215, 78, 121, 55}, "Read Text"},
    {{215, 140, 121, 52}, "Stop Reading"}, {{216, 200, 121, 52}, "Delete Text"},
    {{691, 83, 98, 46}, "Read Text"},      {{691, 139, 98, 46}, "Clear"},
};

// The Markov writer's box: the text box, appended at its end.
class BoxTarget : public MarkovTarget {
 public:
  // The box is held by reference and not owned, so it must outlive the target.
  explicit BoxTarget(TextBox& box) : box_(box) {}
  std::string text() const override { return box_.Text(); }
  void append(const std::string& more) override {
    box_.setText(box_.Text() + more);
    // The caret goes to the end after each piece, since the whole text has just been set anew.
    box_.setSelStart(static_cast<int>(box_.Text().size()));
  }

 private:
  TextBox& box_;
};

}  // namespace

// The controls are members that also have the window as their Qt parent; they are destroyed before
// the window's base class and leave its child list by themselves, so nothing deletes them twice.
ReadText::ReadText()
    : Form("ReadText"),
      List1(this),
      Text1(this, "ReadText", "Text1", true),
      Text2(this, "ReadText", "Text2", true),
      Image1(this, "ReadText", "Image1"),
      Image2(this, "ReadText", "Image2"),
      Image3(this, "ReadText", "Image3"),
      Image4(this, "ReadText", "Image4"),
      Image5(this, "ReadText", "Image5"),
      Image6(this, "ReadText", "Image6"),
      Image7(this, "ReadText", "Image7") {
  setWindowTitle(QStringLiteral("Read Text"));
  setFixedSize(799, 268);
  List1.setObjectName(QStringLiteral("List1"));
  List1.setGeometry(23, 33, 157, 212);
  Text1.setGeometry(364, 50, 309, 200);
  // The top at 285 lies below the window's fixed height of 268, which keeps this box out of sight.
  Text2.setGeometry(365, 285, 309, 125);
  Image1.setGeometry(216, 22, 116, 54);
  Image2.setGeometry(215, 78, 121, 55);
  Image3.setGeometry(215, 140, 121, 52);
  Image4.setGeometry(216, 200, 121, 52);
  Image5.setGeometry(691, 83, 98, 46);
  Image6.setGeometry(691, 139, 98, 46);
  Image7.setGeometry(699, 198, 81, 33);
  // Image7 is left out, so the pointer does not change over it.
  for (PictureImage* area : {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6})
    area->setCursor(Qt::PointingHandCursor);
  // Image1 and Image3 are connected directly because their handlers guard their own calls with
  // trySilently; the others run inside errorreport::run.
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick(
      [this] { errorreport::run("ReadText", "Image2_Click", [this] { Image2_Click(); }); });
  Image3.onClick([this] { Image3_Click(); });
  Image4.onClick(
      [this] { errorreport::run("ReadText", "Image4_Click", [this] { Image4_Click(); }); });
  Image5.onClick(
      [this] { errorreport::run("ReadText", "Image5_Click", [this] { Image5_Click(); }); });
  Image6.onClick(
      [this] { errorreport::run("ReadText", "Image6_Click", [this] { Image6_Click(); }); });
  Image7.onClick(
      [this] { errorreport::run("ReadText", "Image7_Click", [this] { Image7_Click(); }); });
}

void ReadText::Form_Load() {
  // Scaling and filling the list are guarded apart, so a failed scaling still leaves a filled
  // list.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] {
    // Emptied first, so that loading again does not list the files twice.
    List1.clear();
    for (const auto& name : ListTextLibrary()) List1.addItem(text1252::toQString(name));
  });
}

void ReadText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The backdrop covers the whole window and must come before everything else drawn here.
  PaintBackdrop(painter, rect(), QColor(52, 60, 96), QColor(24, 28, 52));
  QFont font = painter.font();
  font.setPointSize(10);
  painter.setFont(font);
  painter.setPen(QColor(220, 226, 255));
  painter.drawText(QRect(23, 8, 157, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Text library"));
  painter.drawText(QRect(364, 8, 420, 40), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   QStringLiteral("Type or paste the text to read below:"));
  painter.setPen(QPen(QColor(150, 160, 210), 2));
  painter.setBrush(Qt::NoBrush);
  // The frame lies just outside the list, where the child widget cannot cover it: 23, 33, 157 by
  // 212 becomes 20, 30, 162 by 217.
  painter.drawRect(List1.geometry().adjusted(-3, -3, 2, 2));
  painter.drawRect(Text1.geometry().adjusted(-3, -3, 2, 2));
  font.setBold(true);
  painter.setFont(font);
  for (const auto& button : kButtons) {
    // The face is smaller than its click area: "Add Text" at 216, 22, 116 by 54 is drawn at 220,
    // 28, 108 by 42, so a click slightly beside the face still counts.
    const QRect face = button.place.adjusted(4, 6, -4, -6);
    QLinearGradient shine(face.topLeft(), face.bottomLeft());
    shine.setColorAt(0, QColor(120, 136, 210));
    shine.setColorAt(1, QColor(60, 70, 140));
    painter.setPen(QPen(QColor(190, 200, 255), 1));
    painter.setBrush(shine);
    painter.drawRoundedRect(face, 9, 9);
    painter.setPen(Qt::white);
    painter.drawText(face, Qt::AlignCenter, QString::fromLatin1(button.caption));
  }
}

// Never unloaded: closing hides the window with its list and boxes as they are.
void ReadText::closeEvent(QCloseEvent* event) {
  event->ignore();
  Hide();
}

// Add: the chosen file's name joins the list, then the file is copied into the library; any
// failure, the cancel included, ends quietly.
void ReadText::Image1_Click() {
  errorreport::trySilently([this] {
    FileDialogRequest request;
    request.filter = "Text Files (*.txt)|*.txt";
    request.initialFolder = DataFolderText();
    const auto chosen = dialogs().fileDialog(request);
    // A cancelled dialog gives no value and leaves the list untouched.
    if (!chosen) return;
    const QString path = text1252::toQString(*chosen);
    // The row's text is the key by which Image2_Click and Image4_Click later find the file, so it
    // must be the library's name and not the full path.
    List1.addItem(text1252::toQString(LibraryName(path)));
    CopyIntoLibrary(path);
  });
}

void ReadText::Image2_Click() {
  // A list can have a current row that is not selected, and an empty list has no current row at
  // all; both end in the message.
  if (!List1.currentItem() || !List1.currentItem()->isSelected()) {
    MsgBox("Please select a text file to read from the list or add one.", vbOKOnly);
    return;
  }
  ReadTextAloud(ReadLibraryText(text1252::fromQString(List1.currentItem()->text())));
}

// Stop: each step is tried whatever the one before did.
void ReadText::Image3_Click() {
  // Set before the voices are touched and outside the guards, so it holds even if both calls below
  // fail.
  g.HoldInitiative = true;
  auto& speech = ProgramSpeech();
  // This voice is silenced by giving it a single blank to speak, the other one by a purge.
  errorreport::trySilently([&] { speech.Voice().speak(" ", true); });
  errorreport::trySilently([&] { speech.DirectSS1().purge(); });
}

void ReadText::Image4_Click() {
  if (!List1.currentItem() || !List1.currentItem()->isSelected()) {
    MsgBox("Please choose a file to delete from the list.", vbOKOnly);
    return;
  }
  QListWidgetItem* item = List1.currentItem();
  errorreport::Steps step("ReadText", "Image4_Click");
  // The file goes first, while the row still exists to supply its name.
  step(2, [&] { DeleteLibraryText(text1252::fromQString(item->text())); });
  // takeItem hands the row over to the caller, so it has to be deleted here.
  step(3, [&] { delete List1.takeItem(List1.row(item)); });
}

void ReadText::Image5_Click() {
  if (Text1.Text().empty()) return;
  ReadTextAloud(Text1.Text());
}

// Only the typed text is emptied; the Markov output in Text2 stays.
void ReadText::Image6_Click() { Text1.setText(""); }

void ReadText::Image7_Click() {
  if (Text1.Text().empty()) return;
  // BoxTarget only appends, so without this the new text would follow the last run's.
  Text2.setText("");
  int32_t count = 0;
  int32_t order = 1;
  // The chain is not handed on from here, so it must be built before WriteMarkovText runs.
  GenerateMarkovChain(Text1.Text(), count, order);
  BoxTarget target(Text2);
  // DoEvents lets waiting events be handled during the writing, so other handlers of this window
  // can run before this call returns.
  WriteMarkovText(target, false, {[] { return static_cast<double>(Rnd()); }, [] { DoEvents(); }});
}
