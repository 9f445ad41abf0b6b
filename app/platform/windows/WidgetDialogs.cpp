// The widget dialogs over Qt's standard dialogs.
#include "platform/windows/WidgetDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Events.h"
#include "platform/Text1252.h"

namespace {

QString buttonText(MsgBoxResult button) {
  switch (button) {
    case vbOK: return QStringLiteral("OK");
    case vbCancel: return QStringLiteral("Cancel");
    case vbAbort: return QStringLiteral("&Abort");
    case vbRetry: return QStringLiteral("&Retry");
    case vbIgnore: return QStringLiteral("&Ignore");
    case vbYes: return QStringLiteral("&Yes");
    case vbNo: return QStringLiteral("&No");
  }
  return {};
}

}  // namespace

// Qt takes a filter's patterns from the parentheses that end its name, separated by spaces: a
// caption's "(*.bmp;*.jpg)" kept as written would be read as the one pattern "*.bmp;*.jpg",
// which no file matches. So each name keeps its caption and shows the filter's own patterns.
QString qtFileFilter(const std::string& filter) {
  const QStringList parts = text1252::toQString(filter).split(QLatin1Char('|'));
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '))
        .replace(QLatin1String("*.*"), QLatin1String("*"));
    patterns = patterns.simplified();
    QString name = parts[i].trimmed();
    if (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
      name = name.left(name.lastIndexOf(QLatin1Char('('))).trimmed();
    if (name.isEmpty()) name = patterns;
    entries << name + QLatin1String(" (") + patterns + QLatin1Char(')');
  }
  return entries.join(QLatin1String(";;"));
}

namespace {

// The font with the name of the face it is drawn with. Qt's font dialog selects a face by its
// style name, and for a font without one it may settle on another face of the family (an
// oblique one comes first in some families), which OK would then apply to a font the user did
// not change.
QFont withFaceName(QFont font) {
  if (!font.styleName().isEmpty()) return font;
  const QFontInfo drawn(font);
  if (drawn.family() == font.family()) font.setStyleName(drawn.styleName());
  return font;
}

}  // namespace

MsgBoxResult WidgetDialogs::messageBox(const std::string& text, int style,
                                       const std::string& caption) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(text1252::toQString(caption));
  box.setText(text1252::toQString(text));
  switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  const auto buttons = buttonsOf(style);
  std::vector<std::pair<QPushButton*, MsgBoxResult>> made;
  for (MsgBoxResult button : buttons) {
    const auto role = button == vbCancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
    made.emplace_back(box.addButton(buttonText(button), role), button);
  }
  for (const auto& [widget, result] : made)
    if (result == defaultAnswerOf(style)) box.setDefaultButton(widget);
  {
    const events::NestedLoop nested;
    box.exec();
  }
  for (const auto& [widget, result] : made)
    if (box.clickedButton() == widget) return result;
  // Closed without a button: the box's cancel answer where it has one, else its default.
  for (MsgBoxResult button : buttons)
    if (button == vbCancel) return vbCancel;
  return buttons.size() == 1 ? buttons.front() : buttons.back();
}

std::optional<std::string> WidgetDialogs::inputBox(const std::string& prompt,
                                                   const std::string& title,
                                                   const std::string& defaultText) {
  bool ok = false;
  const events::NestedLoop nested;
  const QString text = QInputDialog::getText(
      QApplication::activeWindow(), text1252::toQString(title), text1252::toQString(prompt),
      QLineEdit::Normal, text1252::toQString(defaultText), &ok);
  if (!ok) return std::nullopt;
  return text1252::fromQString(text);
}

std::optional<std::string> WidgetDialogs::fileDialog(const FileDialogRequest& request) {
  QString folder = text1252::toQString(request.initialFolder);
  // A folder not made yet: the nearest one above it that is there.
  while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
    const QString above = QFileInfo(folder).absolutePath();
    folder = above == QFileInfo(folder).absoluteFilePath() ? QString() : above;
  }
  if (!request.fileName.empty())
    folder = folder.isEmpty() ? text1252::toQString(request.fileName)
                              : folder + QLatin1Char('/') + text1252::toQString(request.fileName);
  const QString title = text1252::toQString(request.title);
  const QString filter = qtFileFilter(request.filter);
  const events::NestedLoop nested;
  const QString chosen =
      request.save
          ? QFileDialog::getSaveFileName(QApplication::activeWindow(), title, folder, filter)
          : QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
  if (chosen.isEmpty()) return std::nullopt;
  return text1252::fromQString(chosen);
}

std::optional<QFont> WidgetDialogs::fontDialog(const QFont& initial) {
  bool ok = false;
  const events::NestedLoop nested;
  QFont font = QFontDialog::getFont(&ok, withFaceName(initial), QApplication::activeWindow());
  if (!ok) return std::nullopt;
  // The face's name served the dialog only; the caller reads family, weight and slant.
  font.setStyleName(QString());
  return font;
}

std::optional<QColor> WidgetDialogs::colorDialog(const QColor& initial) {
  const events::NestedLoop nested;
  const QColor colour = QColorDialog::getColor(initial, QApplication::activeWindow());
  if (!colour.isValid()) return std::nullopt;
  return colour;
}
