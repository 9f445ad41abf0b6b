// The spelling edit window's controls and its save.
#include "editors/windows/SpellEdit.h"

#include <QCloseEvent>
#include <QPainter>

#include "core/SpellingList.h"
#include "core/windows/PersonalityArtwork.h"
#include "editors/windows/EditFace.h"
#include "editors/windows/Spellchecker.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"

using artwork::Font;
using artwork::Twips;

namespace {
constexpr const char* kWindow = "SpellEdit";
}  // namespace

// This window keeps its design size: it is not scaled at load.
SpellEdit::SpellEdit()
    : Form(kWindow),
      Label1(QStringLiteral("Make your changes and click Save."), this),
      Text1(this, kWindow, "Text1"),
      Text2(this, kWindow, "Text2"),
      Command1(QStringLiteral("Save"), this),
      Text3(this, kWindow, "Text3"),
      Text4(this, kWindow, "Text4") {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("Spellchecker Edit"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Twips(0, 0, 6330, 2670).size());
  Label1.setGeometry(Twips(420, 180, 5745, 495));
  Label1.setFont(Font("Arial Black", 14.25));
  Text1.setGeometry(Twips(270, 930, 2520, 330));
  Text2.setGeometry(Twips(3450, 930, 2520, 330));
  Command1.setGeometry(Twips(2460, 1725, 1215, 495));
  Command1.setFont(Font("Arial", 14.25, true));
  Text3.setGeometry(Twips(780, 3735, 2520, 330));
  Text4.setGeometry(Twips(3960, 3735, 2520, 330));
  face_ = EditFace(*this, {&Text1, &Text2}, {&Label1});
  connect(&Command1, &QPushButton::clicked, this,
          [this] { runControlHandler(kWindow, "Command1_Click", [this] { Command1_Click(); }); });
}

void SpellEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

// Closing by the title bar unloads the window without saving.
void SpellEdit::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

// Both boxes must be filled, as the list window's add asks: a pair without a misspelling would
// end the part of the list that corrects typed lines, and one without a correction would delete
// the misspelt word from every typed line and could no longer be opened for editing. A pair
// changed or deleted in the list window meanwhile is replaced nowhere; the file is written all
// the same.
void SpellEdit::Command1_Click() {
  if (Text1.Text().empty() || Text2.Text().empty()) {
    MsgBox(Spellchecker::kBothBoxes, vbOKOnly);
    return;
  }
  Spellchecker& list = forms::get<Spellchecker>();
  list.List1.clear();
  list.List2.clear();
  const auto failure = ReplaceSpellingPair(Text3.Text(), Text4.Text(), Text1.Text(), Text2.Text());
  list.ListSpellCheker();
  if (failure) throw RuntimeError(failure->number, failure->description);
  Hide();
}
