// The reply correction window's face, controls and handlers, and the DONE! notice.
#include "core/windows/MsgReplace.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/Globals.h"
#include "core/Views.h"
#include "core/personality/ReplyCorrection.h"
#include "core/windows/PersonalityArtwork.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Screen.h"
#include "platform/windows/WindowScaling.h"

using artwork::Twips;

namespace {

// The initiative timer comes back when the window closes, while the character is talkative.
void ResumeInitiative() {
  // Undoes the setSelfTalk(false) that Open made under the same Talkative condition, so a
  // character that is not talkative does not start speaking by itself after a correction.
  if (g.Talkative) views::settings().setSelfTalk(true);
}

// Paints everything on the window that never changes, once, into a pixmap. The EXIT and DO IT
// controls get no picture of their own: what the user sees of them is drawn here, and Image1 and
// Image2 lie over it to take the clicks.
QPixmap DrawFace() {
  QPixmap face = artwork::paleFace(QSize(400, 248));
  QPainter painter(&face);
  artwork::drawBand(painter, QRect(0, 0, 400, 52), {});
  painter.setPen(Qt::white);
  painter.setFont(artwork::Font("Arial", 8, true));
  painter.drawText(QRect(10, 4, 380, 44), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Select checkbox of comment you would like to edit, click Copy, "
                                  "Edit, and click DO IT.  [Delete] deletes all instances of that "
                                  "comment."));
  artwork::drawLettering(painter, QRect(0, 56, 400, 18), QStringLiteral("Previous Morvek Messages"),
                         10);
  artwork::drawLettering(painter, QRect(32, 141, 150, 20), QStringLiteral("Replace with:"), 9, true,
                         Qt::AlignLeft | Qt::AlignVCenter);
  painter.setPen(QColor(150, 110, 180));
  painter.drawLine(30, 192, 370, 192);
  // The rectangle repeats Image1's geometry. FacePicture draws the face at (-1, 2), so the shift
  // by (1, -2) cancels that and the drawn button lands under the control. At 15 twips to the pixel
  // the control is at (261, 202), the drawing at (262, 200) in the face, and (261, 202) again on
  // screen. Move both together, and likewise for DO IT and Image2.
  artwork::drawButtonFace(painter,
                          Twips(3915, 3030, 930, 435).translated(1, -2).adjusted(2, 2, -2, -2),
                          QStringLiteral("EXIT"), 10);
  artwork::drawButtonFace(painter,
                          Twips(4905, 3030, 930, 435).translated(1, -2).adjusted(2, 2, -2, -2),
                          QStringLiteral("DO IT"), 10);
  return face;
}

class FacePicture : public QWidget {
 public:
  FacePicture(QWidget* parent, const QPixmap& face) : QWidget(parent), face_(face) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(-1, 2, face_);  // the picture box sits 1 pixel right of, 2 above the face
  }

 private:
  // A reference to the window's own face_, not a copy, so the constructor must be given a pixmap
  // that outlives this widget; a temporary would leave it dangling.
  const QPixmap& face_;
};

}  // namespace

// Picture1 is the Qt parent of the other controls, so it must stay declared before them in the
// class. Members are built in that order, and a parent has to exist before its children; they are
// destroyed in reverse, so the children are gone before Picture1 would try to delete them.
// Positions below are relative to Picture1.
MsgReplace::MsgReplace()
    : Form("MsgReplace"),
      Picture1(this),
      Check3(&Picture1, "MsgReplace", "Check3"),
      Check4(&Picture1, "MsgReplace", "Check4"),
      Check6(&Picture1, "MsgReplace", "Check6"),
      Text6(&Picture1, "MsgReplace", "Text6"),
      Text7(&Picture1, "MsgReplace", "Text7"),
      Text13(&Picture1, "MsgReplace", "Text13"),
      Picture12(&Picture1, "MsgReplace", "Picture12"),
      Picture13(&Picture1, "MsgReplace", "Picture13"),
      Picture19(&Picture1, "MsgReplace", "Picture19"),
      Picture15(&Picture1, "MsgReplace", "Picture15"),
      Text8(&Picture1, "MsgReplace", "Text8"),
      Image1(&Picture1, "MsgReplace", "Image1"),
      Image2(&Picture1, "MsgReplace", "Image2") {
  setWindowTitle(QStringLiteral("Message Replace"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(5970 / kTwipsPerPixel, 3660 / kTwipsPerPixel);
  face_ = DrawFace();
  Picture1.setGeometry(Twips(15, -30, 6000, 7500));
  // Allocated with new and never deleted here: Picture1 owns it as its Qt parent.
  auto* paint = new FacePicture(&Picture1, face_);
  paint->setGeometry(Picture1.rect());
  // A child created later stacks above its earlier siblings, so without this the painted face
  // would cover the check boxes, texts and buttons.
  paint->lower();

  Check3.setGeometry(Twips(210, 1200, 200, 200));
  Text6.setGeometry(Twips(465, 1140, 4695, 285));
  Picture12.setGeometry(Twips(5340, 1140, 585, 240));
  Check4.setGeometry(Twips(210, 1470, 200, 270));
  Text7.setGeometry(Twips(465, 1440, 4695, 285));
  Picture13.setGeometry(Twips(5340, 1455, 585, 240));
  Check6.setGeometry(Twips(210, 1830, 200, 200));
  Text13.setGeometry(Twips(450, 1755, 4695, 285));
  Picture19.setGeometry(Twips(5325, 1770, 585, 240));
  Picture15.setGeometry(Twips(3915, 2085, 525, 360));
  Text8.setGeometry(Twips(465, 2475, 4695, 285));
  Image1.setGeometry(Twips(3915, 3030, 930, 435));
  Image2.setGeometry(Twips(4905, 3030, 930, 435));
  // The user can't type in the reply rows; PopulateReplaceMem still fills them from code, and
  // corrections are written in Text8.
  for (TextBox* reply : {&Text6, &Text7, &Text13}) reply->setLocked(true);
  const QPixmap deleteWord = artwork::framedWord(QSize(39, 16), QStringLiteral("Delete"));
  for (PictureImage* button : {&Picture12, &Picture13, &Picture19}) button->setPicture(deleteWord);
  Picture15.setPicture(artwork::framedWord(QSize(36, 24), QStringLiteral("Copy"), true));
  for (PictureImage* button : {&Picture12, &Picture13, &Picture19, &Picture15, &Image1, &Image2})
    button->setCursor(Qt::PointingHandCursor);

  Check3.onClick([this] { Check3_Click(); });
  Check4.onClick([this] { Check4_Click(); });
  Check6.onClick([this] { Check6_Click(); });
  Picture15.onClick([this] { Picture15_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  Picture12.onClick([this] { Picture12_Click(); });
  Picture13.onClick([this] { Picture13_Click(); });
  Picture19.onClick([this] { Picture19_Click(); });
  Image1.onClick([this] { Image1_Click(); });
}

void MsgReplace::Form_Load() {
  errorreport::trySilently([this] {
    // Scaling comes before centring because the position is worked out from the window's final
    // width and height.
    scaleWindow(*this, screenScaleFactors());
    const QSize screenSize = screen::sizeInPixels();
    move((screenSize.width() - width()) / 2, (screenSize.height() - height()) / 2);
  });
}

void MsgReplace::Open() {
  if (g.Talkative) views::settings().setSelfTalk(false);
  g.HoldInitiative = true;
  // The rows' texts are left alone, so the window opens on whatever PopulateReplaceMem last put
  // there.
  Check3.setValue(0);
  Check4.setValue(0);
  Check6.setValue(0);
  Text8.setText({});
  Show();
}

// Makes the three check boxes behave like option buttons that may also all be off. Ticking a row
// replaces whatever was in the correction box, including an edit begun for another row.
void MsgReplace::select(CheckBox& chosen, TextBox& reply, CheckBox& first, CheckBox& second) {
  // Unticking a row changes nothing else. The guard also makes the two clears below harmless
  // should they come back as clicks, since those boxes are then 0.
  if (chosen.Value() != 1) return;
  first.setValue(0);
  second.setValue(0);
  Text8.setText(reply.Text());
}

void MsgReplace::Check3_Click() { select(Check3, Text6, Check4, Check6); }
void MsgReplace::Check4_Click() { select(Check4, Text7, Check3, Check6); }
void MsgReplace::Check6_Click() { select(Check6, Text13, Check3, Check4); }

// Ticking a row has already copied its reply, so this mainly restores the original text after an
// edit. Since select leaves one box ticked at most, the order of the tests does not normally
// matter.
void MsgReplace::Picture15_Click() {
  if (Check3.Value() == 1) Text8.setText(Text6.Text());
  if (Check4.Value() == 1) Text8.setText(Text7.Text());
  if (Check6.Value() == 1) Text8.setText(Text13.Text());
  if (Check3.Value() == 0 && Check4.Value() == 0 && Check6.Value() == 0)
    MsgBox("Please select a comment by clicking on its checkbox");
}

void MsgReplace::Image2_Click() {
  const struct {
    ReplyRow row;
    TextBox& reply;
    CheckBox& check;
  } rows[] = {{ReplyRow::Oldest, Text6, Check3},
              {ReplyRow::Middle, Text7, Check4},
              {ReplyRow::Newest, Text13, Check6}};
  for (const auto& row : rows) {
    if (row.reply.Text().empty() || row.check.Value() != 1 || Text8.Text().empty()) continue;
    CorrectReply(row.row, row.reply.Text(), Text8.Text());
    forms::get<Done>().Show();
  }
  ResumeInitiative();
  Hide();
}

// Serves the three Delete buttons and ignores the check boxes. The row, 0 to 2 and not checked,
// indexes the array and is also cast to ReplyRow, so both must keep the order oldest, middle,
// newest.
void MsgReplace::remove(int row) {
  TextBox* const replies[] = {&Text6, &Text7, &Text13};
  // An empty row has nothing to delete; the window stays open and no notice appears.
  if (replies[row]->Text().empty()) return;
  DeleteReply(static_cast<ReplyRow>(row));
  Hide();
  forms::get<Done>().Show();
  ResumeInitiative();
}

void MsgReplace::Picture12_Click() { remove(0); }
void MsgReplace::Picture13_Click() { remove(1); }
void MsgReplace::Picture19_Click() { remove(2); }

void MsgReplace::Image1_Click() {
  ResumeInitiative();
  Hide();
}

Done::Done() : Form("Done") {
  setWindowTitle(QStringLiteral("DONE!"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(2325 / kTwipsPerPixel, 1065 / kTwipsPerPixel);
  face_ = artwork::paleFace(QSize(153, 71));
  QPainter painter(&face_);
  artwork::drawLettering(painter, face_.rect(), QStringLiteral("DONE!"), 26, true);
  setCursor(Qt::PointingHandCursor);
}

void Done::Form_Load() {
  errorreport::trySilently([this] {
    scaleWindow(*this, screenScaleFactors());
    const QSize screenSize = screen::sizeInPixels();
    move((screenSize.width() - width()) / 2, (screenSize.height() - height()) / 2);
  });
}

void Done::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The face is 153 pixels wide and drawn from x = 1, while the window is 155 wide at 15 twips to
  // the pixel; the fill colours the strips the face does not reach.
  painter.fillRect(rect(), QColor(246, 238, 250));
  painter.drawPixmap(1, 0, face_);
}

void Done::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    errorreport::run("Done", "Form_Click", [this] { Form_Click(); });
}

void PopulateReplaceMem(bool drewTwoReplies, const std::string& secondReply) {
  MsgReplace& window = forms::get<MsgReplace>();
  if (g.Elaborate != "1" && g.Elaborate != "2" && g.Elaborate != "R") return;
  // Mode "1" never draws two; a scripted reply is one reply in every mode.
  const bool two = drewTwoReplies && g.Elaborate != "1";
  // The rows must move from the oldest down, each being read before it is overwritten. With A, B,
  // C in the boxes, a single reply D gives B, C, D; two replies, S as the second and D as
  // LastOutMessage, give B, S, D.
  window.Text6.setText(window.Text7.Text());
  window.Text7.setText(two ? secondReply : window.Text13.Text());
  window.Text13.setText(g.LastOutMessage);
}
