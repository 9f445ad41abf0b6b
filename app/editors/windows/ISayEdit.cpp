// The rule edit window's controls and its save.
#include "editors/windows/ISayEdit.h"

#include <QCloseEvent>
#include <QPainter>

#include "core/Globals.h"
#include "core/ISayRules.h"
#include "core/windows/PersonalityArtwork.h"
#include "editors/windows/EditFace.h"
#include "editors/windows/ISay.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/windows/WindowScaling.h"

using artwork::Font;
using artwork::Twips;

namespace {
constexpr const char* kWindow = "ISayEdit";
}  // namespace

ISayEdit::ISayEdit()
    : Form(kWindow),
      Label1(QStringLiteral("Make your changes and click Save."), this),
      Label6(QStringLiteral("I Say..."), this),
      Label7(QStringLiteral("You Say..."), this),
      Text1(this, kWindow, "Text1"),
      Text4(this, kWindow, "Text4"),
      Text6(this, kWindow, "Text6"),
      Text2(this, kWindow, "Text2"),
      Text3(this, kWindow, "Text3"),
      Text5(this, kWindow, "Text5"),
      Label2(QStringLiteral("or"), this),
      Label4(QStringLiteral("or"), this),
      Label3(QStringLiteral("or"), this),
      Label5(QStringLiteral("or"), this),
      Command1(QStringLiteral("Save"), this) {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("I Say You Say Edit"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Twips(0, 0, 8985, 4635).size());
  Label1.setGeometry(Twips(1755, 60, 5745, 495));
  Label6.setGeometry(Twips(1980, 885, 1275, 360));
  Label7.setGeometry(Twips(5880, 870, 1680, 360));
  Text1.setGeometry(Twips(225, 1350, 4185, 330));
  Text4.setGeometry(Twips(195, 2145, 4185, 330));
  Text6.setGeometry(Twips(210, 3015, 4185, 330));
  Text2.setGeometry(Twips(4575, 1335, 4185, 330));
  Text3.setGeometry(Twips(4605, 2145, 4185, 330));
  Text5.setGeometry(Twips(4560, 3015, 4185, 330));
  Label2.setGeometry(Twips(2010, 1710, 390, 360));
  Label4.setGeometry(Twips(1980, 2595, 390, 360));
  Label3.setGeometry(Twips(6405, 1755, 390, 360));
  Label5.setGeometry(Twips(6375, 2595, 390, 360));
  Command1.setGeometry(Twips(3735, 3780, 1215, 495));
  for (QLabel* label : {&Label1, &Label6, &Label7, &Label2, &Label3, &Label4, &Label5})
    label->setFont(Font("Arial Black", 14.25));
  Command1.setFont(Font("Arial", 14.25, true));
  face_ = EditFace(*this, {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6},
                   {&Label1, &Label6, &Label7, &Label2, &Label3, &Label4, &Label5});
  connect(&Command1, &QPushButton::clicked, this,
          [this] { runControlHandler(kWindow, "Command1_Click", [this] { Command1_Click(); }); });
}

void ISayEdit::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
}

void ISayEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

// Closing by the title bar unloads the window without saving.
void ISayEdit::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

// A rule needs a reply and, so that the reader still finds it, a trigger. The old line is found
// by the rule line the Edit button left in ISayEditLine; a rule deleted meanwhile is written
// nowhere. A file that cannot be written is reported and the edit stays in the boxes.
void ISayEdit::Command1_Click() {
  const RuleBoxes triggers{Text1.Text(), Text4.Text(), Text6.Text()};
  const RuleBoxes replies{Text2.Text(), Text3.Text(), Text5.Text()};
  const auto empty = [](const RuleBoxes& boxes) {
    return boxes[0].empty() && boxes[1].empty() && boxes[2].empty();
  };
  if (empty(replies)) {
    MsgBox("USay column must have at least one entry.", vbOKOnly);
    return;
  }
  if (empty(triggers)) {
    MsgBox("ISay column must have at least one entry.", vbOKOnly);
    return;
  }
  ISay& list = forms::get<ISay>();
  // An edit that cannot be written stays in the boxes, so Retry saves it again.
  if (const auto failure = ReplaceEditedRule(triggers, replies))
    throw RuntimeError(failure->number, failure->description);
  for (TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) box->setText({});
  list.ListISays();
  Hide();
}
