// The save-as window of the sequencer's schedules.
#include "editors/windows/SeqSaveProf.h"

#include <QPainter>

#include "core/windows/PersonalityArtwork.h"
#include "editors/SequenceFile.h"
#include "editors/windows/NamingWindow.h"
#include "editors/windows/Sequence.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

namespace {
constexpr const char* kWindow = "SeqSaveProf";
}  // namespace

SeqSaveProf::SeqSaveProf()
    : Form(kWindow), Text1(this, kWindow, "Text1"), Picture1(this, kWindow, "Picture1") {
  face_ = LayOutNamingWindow(*this, QSize(206, 100), Text1, QRect(35, 44, 133, 26), Picture1,
                             QRect(124, 75, 77, 19), QStringLiteral("Please name this sequence:"));
  Picture1.onClick([this] { Picture1_Click(); });
}

void SeqSaveProf::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
}

void SeqSaveProf::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

// A name the record file cannot hold is refused with its reason before the file is touched. A
// file that exists but cannot be read is reported and never rewritten; a missing one is the
// first save's and starts empty.
void SeqSaveProf::Picture1_Click() {
  const std::string name = Text1.Text();
  if (const auto problem = sequencefile::NameProblem(name)) {
    MsgBox(*problem, vbExclamation);
    return;
  }
  driveprofiles::FileText file;
  for (;;) {
    file = sequencefile::ReadSequenceFile();
    if (!file.failure) break;
    const RuntimeError error(file.failure->number, file.failure->description);
    if (errorreport::report(kWindow, "Picture1_Click", error) == errorreport::Answer::Ignore)
      return;
  }
  const std::string text = sequencefile::WithScheduleAppended(file.text, name, sequencerState());
  const errorreport::Steps step(kWindow, "Picture1_Click");
  step(5, [&] {
    if (const auto failure = sequencefile::WriteSequenceFile(text))
      throw RuntimeError(failure->number, failure->description);
  });
  // A closed sequencer window lists the name from the file at its next opening.
  if (forms::isLoaded<Sequence>()) forms::get<Sequence>().List3.addItem(text1252::toQString(name));
  Hide();
}
