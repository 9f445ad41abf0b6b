// The spelling list window's face, controls and handlers.
#include "editors/windows/Spellchecker.h"

#include <QCloseEvent>
#include <QPainter>

#include "core/Globals.h"
#include "core/SpellingList.h"
#include "core/windows/PersonalityArtwork.h"
#include "editors/windows/PairedLists.h"
#include "editors/windows/SpellEdit.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

using artwork::Font;
using artwork::Twips;

namespace {
// Shows the spelling pairs in two parallel lists and turns button clicks into changes to the
// stored pairs. The constructor places the controls, paints their surroundings into one pixmap and
// wires the clicks; Form_Load then scales the window and fills the lists. Adding and deleting go
// through free functions and come back through ListSpellCheker, which refills both lists from
// g.Spelling, so a row number means the same pair in both. Editing hands the chosen pair to the
// SpellEdit window, which calls ListSpellCheker here after its save.
constexpr const char* kWindow = "Spellchecker";
}  // namespace

Spellchecker::Spellchecker()
    : Form(kWindow),
      List1(this),
      List2(this),
      Text1(this, kWindow, "Text1"),
      Text2(this, kWindow, "Text2"),
      Image1(this, kWindow, "Image1"),
      Image2(this, kWindow, "Image2"),
      Image3(this, kWindow, "Image3") {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("Spellcheker"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Twips(0, 0, 11235, 5235).size());
  List1.setGeometry(Twips(435, 990, 4440, 2010));
  List2.setGeometry(Twips(5130, 990, 4440, 2010));
  Text1.setGeometry(Twips(390, 3600, 3285, 405));
  Text2.setGeometry(Twips(6120, 3600, 3285, 405));
  Image1.setGeometry(Twips(9750, 1230, 1335, 660));
  Image2.setGeometry(Twips(9735, 1965, 1335, 660));
  Image3.setGeometry(Twips(4110, 4215, 1890, 900));
  for (QListWidget* list : {&List1, &List2}) list->setFont(Font("Arial", 9, true));
  for (TextBox* box : {&Text1, &Text2}) {
    box->setFontName("Arial");
    box->setFontSize(11.25);
  }
  for (PictureImage* button : {&Image1, &Image2, &Image3})
    button->setCursor(Qt::PointingHandCursor);

  face_ = artwork::paleFace(size());
  QPainter painter(&face_);
  artwork::drawBand(painter, QRect(0, 0, width(), 40), {});
  painter.setPen(Qt::white);
  painter.setFont(Font("Arial Black", 16));
  painter.drawText(QRect(0, 0, width(), 40), Qt::AlignCenter, QStringLiteral("Spellchecker"));
  artwork::drawLettering(painter, Twips(435, 660, 4440, 330), QStringLiteral("Misspelled"), 11);
  artwork::drawLettering(painter, Twips(5130, 660, 4440, 330), QStringLiteral("Correct"), 11);
  // The panels are drawn from the controls' geometry, so the setGeometry calls must come first.
  // Each panel reaches 2 pixels past its box on every side: a box of 100 by 20 gets a panel of 104
  // by 24.
  for (const QRect& area : {List1.geometry(), List2.geometry(), Text1.geometry(), Text2.geometry()})
    artwork::drawPanel(painter, area.adjusted(-2, -2, 2, 2));
  artwork::drawLettering(painter, Twips(3675, 3600, 2445, 405), QStringLiteral("change to"), 11);
  // The three image controls get no picture here; their captions are painted into face_ beneath
  // them, inset from the clickable area.
  artwork::drawButtonFace(painter, Image1.geometry().adjusted(2, 4, -2, -4), QStringLiteral("Edit"),
                          11);
  artwork::drawButtonFace(painter, Image2.geometry().adjusted(2, 4, -2, -4),
                          QStringLiteral("Delete"), 11);
  artwork::drawButtonFace(painter, Image3.geometry().adjusted(4, 10, -4, -10),
                          QStringLiteral("SAVE"), 14);
  painter.end();

  pairedlists::OnRowClick(List1, kWindow, "List1_Click", [this] { List1_Click(); });
  pairedlists::OnRowClick(List2, kWindow, "List2_Click", [this] { List2_Click(); });
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  Image3.onClick([this] { Image3_Click(); });
}

void Spellchecker::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  ListSpellCheker();
}

void Spellchecker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

// Closing by the title bar unloads the window; the next opening reads the list again.
void Spellchecker::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

void Spellchecker::ListSpellCheker() {
  List1.clear();
  List2.clear();
  // The leading :: calls the free function that returns the pair count; without it the name would
  // mean this method. Both lists are filled from the same index n, which keeps each pair on one
  // row.
  const std::size_t pairs = ::ListSpellCheker();
  for (std::size_t n = 0; n < pairs; ++n) {
    List1.addItem(text1252::toQString(g.Spelling.WrongSpellings[n]));
    List2.addItem(text1252::toQString(g.Spelling.RightSpellings[n]));
  }
  pairedlists::Unselect(List1, List2);
}

// A click in either list selects the same row in the other, so Edit and Delete can take the row
// number from List1 alone.
void Spellchecker::List1_Click() { pairedlists::SelectRow(List2, pairedlists::SelectedRow(List1)); }
void Spellchecker::List2_Click() { pairedlists::SelectRow(List1, pairedlists::SelectedRow(List2)); }

void Spellchecker::Image3_Click() {
  if (Text1.Text().empty() || Text2.Text().empty()) {
    MsgBox(kBothBoxes, vbOKOnly);
    return;
  }
  // A pair that cannot be written stays in the boxes, so Retry adds it.
  if (const auto failure = AddSpellingPair(Text1.Text(), Text2.Text()))
    throw RuntimeError(failure->number, failure->description);
  Text1.setText({});
  Text2.setText({});
  ListSpellCheker();
}

void Spellchecker::Image2_Click() {
  const std::string wrong = pairedlists::SelectedText(List1);
  if (wrong.empty()) return;
  const auto failure =
      DeleteSpellingPair(wrong, pairedlists::RowText(List2, pairedlists::SelectedRow(List1)));
  // The lists are read again before a failure is thrown, so they are refreshed whether or not the
  // delete worked.
  ListSpellCheker();
  if (failure) throw RuntimeError(failure->number, failure->description);
}

void Spellchecker::Image1_Click() {
  const int row = pairedlists::SelectedRow(List1);
  const std::string wrong = pairedlists::RowText(List1, row);
  const std::string right = pairedlists::RowText(List2, row);
  if (wrong.empty() || right.empty()) return;
  SpellEdit& editor = forms::get<SpellEdit>();
  // An editor that is already open keeps its place on the screen, but its boxes are overwritten
  // below, and with them any unsaved changes.
  if (!editor.isVisible()) editor.placeBeside(*this);
  editor.Show();
  editor.Text1.setText(wrong);
  editor.Text2.setText(right);
  // Text3 and Text4 keep the old pair, which SpellEdit's save passes to ReplaceSpellingPair ahead
  // of the new one. With "teh"/"the" changed to "teh"/"then", that call gets "teh", "the", "teh",
  // "then".
  editor.Text3.setText(wrong);
  editor.Text4.setText(right);
}
