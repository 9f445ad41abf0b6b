// The save-as window of the tuning presets.
#include "editors/windows/SaveMindProf.h"

#include <QPainter>

#include "core/windows/PersonalityArtwork.h"
#include "editors/ReplyTuning.h"
#include "editors/TuningPresets.h"
#include "editors/windows/MindEd.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

namespace {
constexpr const char* kWindow = "SaveMindProf";
}  // namespace

SaveMindProf::SaveMindProf()
    : Form(kWindow), Text1(this, kWindow, "Text1"), Picture1(this, kWindow, "Picture1") {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("Save Profile"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(200, 100);
  Text1.setGeometry(30, 46, 142, 27);
  Text1.setFontName("MS Sans Serif");
  Text1.setFontSize(12);
  Text1.setFontBold(true);
  Picture1.setGeometry(56, 77, 88, 19);
  Picture1.setPicture(artwork::buttonPicture(Picture1.size(), QStringLiteral("Save"), 8));
  Picture1.setCursor(Qt::PointingHandCursor);
  Picture1.onClick([this] { Picture1_Click(); });

  face_ = artwork::namingFace(size(), QStringLiteral("Please name this preset:"));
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
  if (name.empty() || name == tuningpresets::kBuiltInPreset) return;
  if (const auto problem = tuningpresets::NameProblem(name)) {
    MsgBox(*problem, vbExclamation);
    return;
  }
  MindEd& tuning = forms::get<MindEd>();
  std::string note = tuning.Text1.Text();
  if (note == tuningpresets::kCurrentSettingsNote) note = " ";
  const std::string text = tuningpresets::RecordLine(name, replytuning::CurrentPresetValues()) +
                           tuningpresets::NoteBlock(name, note);
  if (const auto failure = tuningpresets::WritePresetFile(name, text))
    throw RuntimeError(failure->number, failure->description);
  // A preset saved again under its own name keeps its one entry.
  if (tuning.List2.findItems(text1252::toQString(name), Qt::MatchExactly).isEmpty())
    tuning.List2.addItem(text1252::toQString(name));
  Hide();
}
