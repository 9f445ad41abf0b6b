// The save-as window of the tuning presets.
#include "editors/windows/SaveMindProf.h"

#include <QPainter>

#include "core/windows/PersonalityArtwork.h"
#include "editors/ReplyTuning.h"
#include "editors/TuningPresets.h"
#include "editors/windows/MindEd.h"
#include "editors/windows/NamingWindow.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

namespace {
// Picture1_Click carries the whole save: it checks the typed name, joins the tuning values in
// force and the tuning window's note into one text, writes that as the preset's file, and only
// then lists the name and hides the window. Form_Load runs its two steps under separate silent
// guards, so a failed scaling still leaves an empty name box.
constexpr const char* kWindow = "SaveMindProf";
}  // namespace

SaveMindProf::SaveMindProf()
    : Form(kWindow), Text1(this, kWindow, "Text1"), Picture1(this, kWindow, "Picture1") {
  face_ = LayOutNamingWindow(*this, QSize(200, 100), Text1, QRect(30, 46, 142, 27), Picture1,
                             QRect(56, 77, 88, 19), QStringLiteral("Please name this preset:"));
  Picture1.onClick([this] { Picture1_Click(); });
}

void SaveMindProf::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] { Text1.setText(""); });
}

void SaveMindProf::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

void SaveMindProf::Picture1_Click() {
  const std::string name = Text1.Text();
  // Both cases end without a message and leave the window open for another name.
  if (name.empty() || name == tuningpresets::kBuiltInPreset) return;
  if (const auto problem = tuningpresets::NameProblem(name)) {
    MsgBox(*problem, vbExclamation);
    return;
  }
  MindEd& tuning = forms::get<MindEd>();
  std::string note = tuning.Text1.Text();
  // The tuning window's placeholder is not a note the user wrote, so a single space is stored in
  // its place.
  if (note == tuningpresets::kCurrentSettingsNote) note = " ";
  const std::string text = tuningpresets::RecordLine(name, replytuning::CurrentPresetValues()) +
                           tuningpresets::NoteBlock(name, note);
  // The throw comes before the list is touched and before Hide, so after a failed write the window
  // stays open with the name still in its box.
  if (const auto failure = tuningpresets::WritePresetFile(name, text))
    throw RuntimeError(failure->number, failure->description);
  // A preset saved again under its own name keeps its one entry.
  if (tuning.List2.findItems(text1252::toQString(name), Qt::MatchExactly).isEmpty())
    tuning.List2.addItem(text1252::toQString(name));
  Hide();
}
