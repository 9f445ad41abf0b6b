// The related-words editor window.
#include "editors/windows/Related.h"

#include <QCloseEvent>
#include <QPainter>

#include "core/windows/PersonalityArtwork.h"
#include "editors/RelatedWordsEditor.h"
#include "platform/ErrorReport.h"
#include "platform/windows/WindowScaling.h"

namespace {
// Builds a fixed-size window around the grid Flex1 and paints its labels and button faces into one
// pixmap. Form_Load fills the grid through GetMatchWords2. From then on the handlers pass the grid
// and the box texts to relatededitor, which does the work, and put any returned text back in the
// boxes. A cell click can fill Text2, which CHANGE and DELETE then use together with Text1.
constexpr const char* kWindow = "Related";
}  // namespace

Related::Related()
    : Form(kWindow),
      Flex1(this, kWindow, "Flex1"),
      Text2(this, kWindow, "Text2"),
      Text1(this, kWindow, "Text1"),
      Image1(this, kWindow, "Image1"),
      Image2(this, kWindow, "Image2"),
      Image3(this, kWindow, "Image3"),
      Image4(this, kWindow, "Image4"),
      Text3(this, kWindow, "Text3") {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("Related"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(595, 335);
  Flex1.setGeometry(10, 24, 578, 188);
  Text2.setGeometry(113, 233, 74, 20);
  Text1.setGeometry(212, 233, 83, 21);
  Image1.setGeometry(303, 213, 81, 32);
  Image2.setGeometry(387, 211, 81, 34);
  Image3.setGeometry(488, 251, 94, 36);
  Image4.setGeometry(487, 291, 94, 36);
  Text3.setGeometry(130, 295, 294, 29);

  // The buttons are click areas over the faces the background draws.
  for (PictureImage* button : {&Image1, &Image2, &Image3, &Image4})
    button->setCursor(Qt::PointingHandCursor);
  Flex1.onClick([this](int row, int col) { Flex1_Click(row, col); });
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  Image3.onClick([this] { Image3_Click(); });
  Image4.onClick([this] { Image4_Click(); });
  Text3.onKeyUp([this](int keyCode, int shift) { Text3_KeyUp(keyCode, shift); });
  // Chains the tab key from Text2 to Text1 to Text3. The order is set on the inner editors, and
  // the second call must start where the first one ended.
  setTabOrder(Text2.editor(), Text1.editor());
  setTabOrder(Text1.editor(), Text3.editor());

  face_ = artwork::paleFace(size());
  QPainter painter(&face_);
  artwork::drawBand(painter, QRect(10, 2, 200, 20), QStringLiteral("Click any Relation"), 9);
  artwork::drawLettering(painter, QRect(388, 2, 200, 20), QStringLiteral("Related Plugin v2.5"), 8,
                         true, Qt::AlignRight | Qt::AlignVCenter);
  artwork::drawLettering(painter, QRect(40, 233, 70, 20), QStringLiteral("Change"), 9, true,
                         Qt::AlignRight | Qt::AlignVCenter);
  // Fits the gap between the boxes: Text2 ends at x 186, the word covers 188 to 210, and Text1
  // starts at 212.
  artwork::drawLettering(painter, QRect(188, 233, 23, 20), QStringLiteral("to"), 9);
  const std::pair<const PictureImage*, const char*> faces[] = {
      {&Image1, "CHANGE"}, {&Image2, "DELETE"}, {&Image3, "Load Excel"}, {&Image4, "Save Excel"}};
  // Each face is drawn at its control's own geometry, so the picture and the click area stay
  // together when a button is moved.
  for (const auto& [button, caption] : faces)
    artwork::drawButtonFace(painter, button->geometry(), QString::fromLatin1(caption), 9);
  artwork::drawLettering(painter, QRect(20, 258, 460, 34),
                         QStringLiteral("Type in a new relation such as animal=dog and hit Enter"),
                         9);
  artwork::drawPanel(painter, Flex1.geometry().adjusted(-2, -2, 2, 2));
}

void Related::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

void Related::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

void Related::Form_Load() {
  // Every step skips a failure silently.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] { GetMatchWords2(Flex1); });
}

void Related::Flex1_Click(int row, int col) {
  // An empty result leaves Text2 as it was.
  if (const auto shown = relatededitor::CellClicked(Flex1, row, col)) Text2.setText(*shown);
}

void Related::Image1_Click() {
  // A local copy that is written back after the call, so the box shows whatever Change left in it.
  std::string typed = Text1.Text();
  relatededitor::Change(Flex1, Text2.Text(), typed);
  Text1.setText(typed);
}

void Related::Image2_Click() {
  // Written back after the call in the same way as for CHANGE.
  std::string typed = Text1.Text();
  relatededitor::Delete(Flex1, Text2.Text(), typed);
  Text1.setText(typed);
}

void Related::Image3_Click() { relatededitor::Import(Flex1); }

void Related::Image4_Click() { relatededitor::Export(Flex1); }

void Related::Text3_KeyUp(int keyCode, int) {
  // 13 is the key code of Enter, the key the prompt asks for; other keys only edit the box.
  if (keyCode != 13) return;
  // The box is emptied only when AddTyped reports success, so an entry that was not added stays
  // there to be corrected.
  if (relatededitor::AddTyped(Flex1, Text3.Text())) Text3.setText("");
}
