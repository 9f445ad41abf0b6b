// The save-as window of the drive profiles.
#include "editors/windows/SaveProfile.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "core/windows/PersonalityArtwork.h"
#include "editors/DriveProfiles.h"
#include "editors/Drives.h"
#include "editors/windows/Awareness.h"
#include "editors/windows/NamingWindow.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

namespace {
constexpr const char* kWindow = "SaveProfile";
}  // namespace

SaveProfile::SaveProfile()
    : Form(kWindow), Text1(this, kWindow, "Text1"), Picture1(this, kWindow, "Picture1") {
  // The designed 198 x 100 face leaves the Save button's right edge outside it; the window is
  // a little wider so that the button shows whole.
  face_ = LayOutNamingWindow(*this, QSize(206, 100), Text1, QRect(35, 44, 133, 26), Picture1,
                             QRect(124, 75, 77, 19), QStringLiteral("Please name this profile:"));
  Picture1.onClick([this] { Picture1_Click(); });
}

void SaveProfile::Form_Load() {
  errorreport::trySilently([this] {
    scaleWindow(*this, screenScaleFactors());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  });
}

void SaveProfile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

// Closing by the title bar unloads the window; the next Show loads it with an empty name.
void SaveProfile::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

void SaveProfile::Picture1_Click() {
  const std::string name = Text1.Text();
  const driveprofiles::FileText file = driveprofiles::ReadProfileFile();
  // A file that exists but cannot be read is never rewritten.
  if (file.failure) throw RuntimeError(file.failure->number, file.failure->description);
  Awareness& editor = forms::get<Awareness>();
  std::vector<std::string> taken = driveprofiles::ProfileNames(file.text);
  for (int row = 0; row < editor.List1.count(); ++row)
    taken.push_back(text1252::fromQString(editor.List1.item(row)->text()));
  if (const auto problem = driveprofiles::NameProblem(name, taken)) {
    MsgBox(*problem, vbExclamation);
    return;
  }
  const driveprofiles::DriveSet set = drives::CurrentDriveSet(editor);
  if (const auto problem = driveprofiles::IdeaTextProblem(set)) {
    MsgBox(*problem, vbExclamation);
    return;
  }
  const std::string text = driveprofiles::WithRecordAppended(file.text, name, set);
  if (const auto failure = driveprofiles::WriteProfileFile(text))
    throw RuntimeError(failure->number, failure->description);
  editor.List1.addItem(text1252::toQString(name));
  Hide();
}
