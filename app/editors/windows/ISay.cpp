// The rule list window's face, controls and handlers.
#include "editors/windows/ISay.h"

#include <QCloseEvent>
#include <QPainter>

#include "core/Globals.h"
#include "core/ISayRules.h"
#include "core/windows/PersonalityArtwork.h"
#include "editors/windows/ISayEdit.h"
#include "editors/windows/PairedLists.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

using artwork::Font;
using artwork::Twips;

namespace {
// Shows the rules of g.ISayRules in two lists whose rows correspond one to one. ListISays reads
// the rules, fills both lists and records in ruleRows_ which table row each list row came from;
// loading, a successful save and a delete all end in it, so the lists follow the stored rules. A
// click in one list selects the same row in the other, and Edit and Delete act only when both have
// a selection. Edit copies the rule to the ISayEdit window, which calls ListISays here after its
// own save.
constexpr const char* kWindow = "ISay";
}  // namespace

ISay::ISay()
    : Form(kWindow),
      List1(this),
      List2(this),
      Text1(this, kWindow, "Text1"),
      Text2(this, kWindow, "Text2"),
      Text3(this, kWindow, "Text3"),
      Text4(this, kWindow, "Text4"),
      Text5(this, kWindow, "Text5"),
      Text6(this, kWindow, "Text6"),
      Image1(this, kWindow, "Image1"),
      Image2(this, kWindow, "Image2"),
      Image3(this, kWindow, "Image3") {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("I Say You Say"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Twips(0, 0, 11220, 6945).size());
  List1.setGeometry(Twips(450, 990, 4455, 2010));
  List2.setGeometry(Twips(5115, 975, 4455, 2010));
  Text1.setGeometry(Twips(435, 3645, 4455, 375));
  Text2.setGeometry(Twips(5100, 3660, 4455, 375));
  Text4.setGeometry(Twips(435, 4500, 4485, 375));
  Text3.setGeometry(Twips(5130, 4515, 4455, 375));
  Text6.setGeometry(Twips(450, 5415, 4455, 375));
  Text5.setGeometry(Twips(5115, 5430, 4455, 375));
  Image1.setGeometry(Twips(4155, 5925, 1905, 915));
  Image2.setGeometry(Twips(9735, 1230, 1305, 645));
  Image3.setGeometry(Twips(9690, 1980, 1350, 570));
  for (QListWidget* list : {&List1, &List2}) list->setFont(Font("Arial", 9, true));
  for (TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) {
    box->setFontName("Arial");
    box->setFontSize(9.75);
  }
  // The tab order: the lists, then the boxes by number.
  QWidget* order[] = {&List1, &List2, &Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  for (PictureImage* button : {&Image1, &Image2, &Image3})
    button->setCursor(Qt::PointingHandCursor);

  // Painted once, after all geometry is set, because the panels and button faces take their places
  // from the controls.
  face_ = artwork::paleFace(size());
  QPainter painter(&face_);
  artwork::drawBand(painter, QRect(0, 0, width(), 40), {});
  painter.setPen(Qt::white);
  painter.setFont(Font("Arial Black", 16));
  painter.drawText(QRect(0, 0, width(), 40), Qt::AlignCenter, QStringLiteral("I Say You Say"));
  artwork::drawLettering(painter, Twips(450, 660, 4455, 330), QStringLiteral("I Say"), 11);
  artwork::drawLettering(painter, Twips(5115, 660, 4455, 330), QStringLiteral("You Say"), 11);
  // Each panel reaches two pixels beyond its control, so a rim stays visible around the control
  // that covers its middle.
  for (const QRect& area : {List1.geometry(), List2.geometry(), Text1.geometry(), Text2.geometry(),
                            Text3.geometry(), Text4.geometry(), Text5.geometry(), Text6.geometry()})
    artwork::drawPanel(painter, area.adjusted(-2, -2, 2, 2));
  for (const QRect& between : {Twips(450, 4050, 4455, 420), Twips(5115, 4065, 4455, 420),
                               Twips(450, 4920, 4455, 465), Twips(5115, 4935, 4455, 465)})
    artwork::drawLettering(painter, between, QStringLiteral("or"), 10);
  // The button faces are part of the window's picture, beneath the image controls that take the
  // clicks.
  artwork::drawButtonFace(painter, Image1.geometry().adjusted(4, 8, -4, -8), QStringLiteral("Save"),
                          14);
  artwork::drawButtonFace(painter, Image2.geometry().adjusted(2, 4, -2, -4), QStringLiteral("Edit"),
                          11);
  artwork::drawButtonFace(painter, Image3.geometry().adjusted(2, 2, -2, -2),
                          QStringLiteral("Delete"), 11);
  painter.end();

  pairedlists::OnRowClick(List1, kWindow, "List1_Click", [this] { List1_Click(); });
  pairedlists::OnRowClick(List2, kWindow, "List2_Click", [this] { List2_Click(); });
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  Image3.onClick([this] { Image3_Click(); });
}

void ISay::Form_Load() {
  // Scaling and listing are guarded separately, so the lists are still filled when scaling fails.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] { ListISays(); });
}

void ISay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

// Closing by the title bar unloads the window; the next opening reads the rules again.
void ISay::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

// Empties the lists and the row map together before reading, so that a failed read leaves no list
// row tied to an outdated table row.
void ISay::ListISays() {
  List1.clear();
  List2.clear();
  ruleRows_.clear();
  ::ListISays();
  // The warning does not end the listing: the rules that fitted are still shown below.
  if (g.ISayRules.overflowed)
    MsgBox("The rule list holds at most " + std::to_string(kISayRuleCapacity) +
               " rules; the rules after them are not listed and take no part in the chat.",
           vbExclamation);
  // Entry i is the table row shown in list row i: with an order of 4, 0, 2, list row 0 shows table
  // row 4. Filling both lists in one pass keeps their row numbers equal, which the click handlers
  // rely on.
  ruleRows_ = RuleListOrder(g.ISayRules);
  for (const std::size_t row : ruleRows_) {
    List1.addItem(text1252::toQString(g.ISayRules.ISayDisplay[row]));
    List2.addItem(text1252::toQString(g.ISayRules.USayDisplay[row]));
  }
  // Leaves nothing selected, so Edit and Delete do nothing until a row is clicked.
  pairedlists::Unselect(List1, List2);
}

void ISay::List1_Click() { pairedlists::SelectRow(List2, pairedlists::SelectedRow(List1)); }
void ISay::List2_Click() { pairedlists::SelectRow(List1, pairedlists::SelectedRow(List2)); }

// One filled box on each side is enough. The boxes are passed from top to bottom as they stand in
// the window, Text1, Text4, Text6 and Text2, Text3, Text5, which is not their number order.
void ISay::Image1_Click() {
  if (Text1.Text().empty() && Text4.Text().empty() && Text6.Text().empty()) {
    MsgBox("ISay column must have at least one entry.", vbOKOnly);
    return;
  }
  if (Text2.Text().empty() && Text3.Text().empty() && Text5.Text().empty()) {
    MsgBox("USay column must have at least one entry.", vbOKOnly);
    return;
  }
  // A failure leaves by exception before the boxes are cleared, so the typed rule stays and can be
  // saved again.
  if (const auto failure = AppendRule({Text1.Text(), Text4.Text(), Text6.Text()},
                                      {Text2.Text(), Text3.Text(), Text5.Text()}))
    throw RuntimeError(failure->number, failure->description);
  for (TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) box->setText({});
  ListISays();
}

void ISay::Image2_Click() {
  const int selected = pairedlists::SelectedRow(List1);
  if (selected < 0 || pairedlists::SelectedRow(List2) < 0) return;
  // The rule of the selected row, also when several rules share its triggers.
  const std::size_t row = ruleRows_.at(static_cast<std::size_t>(selected));
  ISayEdit& editor = forms::get<ISayEdit>();
  // An edit window that is already open keeps its position, but its boxes are overwritten with the
  // newly selected rule.
  if (!editor.isVisible()) editor.placeBeside(*this);
  editor.Show();
  const RuleRow& triggers = g.ISayRules.ISayTable[row];
  const RuleRow& replies = g.ISayRules.USayTable[row];
  // Columns 0 to 2 go to the boxes in the order in which ISayEdit::Command1_Click gathers them; a
  // different order here would swap the alternatives on saving.
  editor.Text1.setText(triggers[0]);
  editor.Text4.setText(triggers[1]);
  editor.Text6.setText(triggers[2]);
  editor.Text2.setText(replies[0]);
  editor.Text3.setText(replies[1]);
  editor.Text5.setText(replies[2]);
  // Must describe the same row as the boxes just filled, because the edit window's save finds the
  // rule to replace by this line; one left from an earlier edit would direct the save at that
  // rule.
  g.ISayEditLine = RebuildRuleLine(g.ISayRules, row);
}

// A file that cannot be written is not reported: the reload shows the rules the file holds.
void ISay::Image3_Click() {
  // Without a selection in both lists the click does nothing, and the rules are not read again.
  if (pairedlists::SelectedRow(List1) < 0 || pairedlists::SelectedRow(List2) < 0) return;
  DeleteRule(pairedlists::SelectedText(List1));
  ListISays();
}
