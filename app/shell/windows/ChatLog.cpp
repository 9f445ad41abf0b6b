// The chat-log window's controls, its close and the saving of the transcript.
#include "shell/windows/ChatLog.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/turn/ChatLogging.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"
#include "shell/windows/ChatBackground.h"

namespace {

// The save button's face: a rounded plate with its caption.
QPixmap saveButtonFace() {
  // A new pixmap has undefined content, so it is made transparent first; the window then shows
  // through outside the rounded corners.
  QPixmap face(72, 24);
  face.fill(Qt::transparent);
  QPainter painter(&face);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient plate(0, 0, 0, 24);
  plate.setColorAt(0, QColor(126, 88, 186));
  plate.setColorAt(1, QColor(82, 50, 132));
  painter.setPen(QPen(QColor(210, 190, 240), 1));
  painter.setBrush(plate);
  // The half-pixel offset centres the 1-pixel outline on whole pixels: the edges at 0.5 and 71.5
  // fall on columns 0 and 71 of the 72.
  painter.drawRoundedRect(QRectF(0.5, 0.5, 71, 23), 6, 6);
  painter.setPen(Qt::white);
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9, QFont::Bold));
  painter.drawText(QRectF(0, 0, 72, 24), Qt::AlignCenter, QStringLiteral("Save..."));
  return face;
}

}  // namespace

ChatLog::ChatLog()
    : Form("ChatLog"),
      Text1(this, "ChatLog", "Text1", true),
      Picture1(this, "ChatLog", "Picture1") {
  setWindowTitle(QStringLiteral("Chat Log"));
  resize(420, 352);
  Text1.setGeometry(8, 8, 404, 304);
  // Right-aligned with the text box: 340 + 72 and 8 + 404 both end at 412.
  Picture1.setGeometry(340, 320, 72, 24);
  Picture1.setPicture(saveButtonFace());
  Picture1.setCursor(Qt::PointingHandCursor);
  Picture1.setToolTip(QStringLiteral("Save the chat log to a text file"));
  Picture1.onClick([this] { Picture1_Click(); });
  Text1.onChange([this] { Text1_Change(); });
}

// `showing_` is set while the box is filled, so that Text1_Change does not write the shown text
// back as if the user had edited it.
void ChatLog::showTranscript(const std::string& transcript) {
  showing_ = true;
  // The conversation's new lines join the end; a trimmed or edited transcript is shown whole.
  const std::string& shown = Text1.Text();
  // With 100 characters shown and a transcript of 130 that begins with them, only the last 30 are
  // appended. An equal or shorter transcript goes through setText.
  if (transcript.size() > shown.size() && transcript.compare(0, shown.size(), shown) == 0)
    Text1.appendText(transcript.substr(shown.size()));
  else
    Text1.setText(transcript);
  showing_ = false;
  Text1.setSelStart(65000);
}

void ChatLog::Text1_Change() {
  if (!showing_) SetChatLogTranscript(Text1.Text());
}

// Errors of the load are skipped: a control that cannot be scaled keeps its size.
void ChatLog::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  showTranscript(ChatLogTranscript());
}

void ChatLog::Picture1_Click() {
  FileDialogRequest request;
  request.filter = "Text Files (*.txt)|*.txt";
  request.initialFolder = DataFolderText();
  request.save = true;
  const std::string chosen = dialogs().fileDialog(request).value_or("");
  if (chosen.empty()) return;
  // writeWhole returns a failure as a value; it is thrown here with its number and description
  // kept.
  if (const auto failure = files::writeWhole(text1252::toQString(chosen), Text1.Text() + "\r\n"))
    throw RuntimeError(failure->number, failure->description);
}

// Hiding keeps the window loaded with its text. At the program's end the unload comes last, after
// the event is answered.
void ChatLog::closeEvent(QCloseEvent* event) {
  if (!g.AppClosing) {
    event->ignore();
    hide();
    return;
  }
  event->accept();
  forms::unload(*this);
}

void ChatLog::paintEvent(QPaintEvent*) { PaintChatBackground(*this); }
