// Check box, option button and text box over the Qt widgets.
#include "platform/windows/Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/ColorValue.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"

void runControlHandler(const std::string& window, const std::string& procedure,
                       const std::function<void()>& handler) {
  if (handler) errorreport::run(window, procedure, handler);
}

CheckBox::CheckBox(QWidget* parent, std::string window, std::string name, const QString& caption)
    : QCheckBox(caption, parent), window_(std::move(window)), name_(std::move(name)) {
  // A user's click has changed the state already when `clicked` arrives.
  connect(this, &QCheckBox::clicked, this, [this] { runClick(); });
}

int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBox::setValue(int value) {
  if (value < 0 || value > 2) throw RuntimeError(380, "Invalid property value");
  if (value == Value()) return;
  setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  runClick();
}

void CheckBox::runClick() { runControlHandler(window_, name_ + "_Click", click_); }

OptionButton::OptionButton(QWidget* parent, std::string window, std::string name,
                           const QString& caption)
    : QRadioButton(caption, parent), window_(std::move(window)), name_(std::move(name)) {
  connect(this, &QRadioButton::clicked, this, [this] { runClick(); });
}

void OptionButton::setValue(bool value) {
  if (!value) {
    // An exclusive group does not let its checked button go off by itself.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
    return;
  }
  setChecked(true);
  runClick();
}

void OptionButton::runClick() { runControlHandler(window_, name_ + "_Click", click_); }

namespace {

// The longest run without a blank that a multi-line box still wraps at word boundaries. Qt
// lays out a run with no place to break at a word boundary in time that grows with the square
// of its length (seconds for a few ten thousand characters in a narrow box), and in linear time
// when it may break anywhere.
constexpr qsizetype kLongestWrappedWord = 256;

bool holdsLongRunWithoutBlank(const QString& text) {
  qsizetype run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > kLongestWrappedWord) return true;
  }
  return false;
}

}  // namespace

// A text with a very long run without a blank wraps anywhere, every other text at its words.
// For the text the box holds now: changing the wrap lays it out again.
void TextBox::fitWrapTo(const QString& shown) {
  multi_->setWordWrapMode(holdsLongRunWithoutBlank(shown)
                              ? QTextOption::WrapAnywhere
                              : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TextBox::TextBox(QWidget* parent, std::string window, std::string name, bool multiLine)
    : QWidget(parent),
      window_(std::move(window)),
      name_(std::move(name)),
      foreColor_(static_cast<int32_t>(SystemColor::WindowText)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (multiLine) {
    multi_ = new QPlainTextEdit(this);
    layout->addWidget(multi_);
    connect(multi_, &QPlainTextEdit::textChanged, this, [this] { takeEditedText(); });
  } else {
    line_ = new QLineEdit(this);
    layout->addWidget(line_);
    connect(line_, &QLineEdit::textEdited, this, [this] { takeEditedText(); });
  }
  (multi_ ? static_cast<QWidget*>(multi_) : line_)->installEventFilter(this);
  QFont initial = font();
  initial.setPointSizeF(fontSize_);
  applyFont(initial);
}

void TextBox::takeEditedText() {
  if (updating_) return;
  std::string edited;
  if (multi_) {
    QString text = multi_->toPlainText();
    fitWrapTo(text);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    edited = text1252::fromQString(text);
  } else {
    edited = text1252::fromQString(line_->text());
  }
  if (edited == text_) return;
  text_ = std::move(edited);
  runControlHandler(window_, name_ + "_Change", change_);
}

void TextBox::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  updating_ = true;
  if (multi_) {
    QString shown = text1252::toQString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A change of the wrap lays the box's text out again: the old text must not be laid out
    // at its words when it holds a long run, nor the new one.
    const bool anywhere = holdsLongRunWithoutBlank(shown);
    if (anywhere) multi_->setWordWrapMode(QTextOption::WrapAnywhere);
    multi_->setPlainText(shown);
    if (!anywhere) multi_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  } else {
    line_->setText(text1252::toQString(text));
  }
  updating_ = false;
  runControlHandler(window_, name_ + "_Change", change_);
}

void TextBox::appendText(const std::string& tail) {
  if (tail.empty()) return;
  // A CR LF split between the old text and the tail, or a run without a blank that the tail
  // makes too long for word wrapping, needs the whole text laid out again.
  const bool wrapsAtWords = multi_ && multi_->wordWrapMode() != QTextOption::WrapAnywhere;
  const size_t lastRun = std::min(text_.size(), static_cast<size_t>(kLongestWrappedWord));
  if (!multi_ || (!text_.empty() && text_.back() == '\r') ||
      (wrapsAtWords && holdsLongRunWithoutBlank(
                           text1252::toQString(text_.substr(text_.size() - lastRun) + tail)))) {
    setText(text_ + tail);
    return;
  }
  text_ += tail;
  updating_ = true;
  QString shown = text1252::toQString(tail);
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QTextDocument& document = *multi_->document();
  // Setting the text clears the undo history; an added line is no step the user can undo.
  document.setUndoRedoEnabled(false);
  QTextCursor end(&document);
  end.movePosition(QTextCursor::End);
  end.insertText(shown);
  document.setUndoRedoEnabled(true);
  updating_ = false;
  runControlHandler(window_, name_ + "_Change", change_);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // Only a key's first press makes it the box's: a key held since it was pressed elsewhere
    // repeats into the box that has the focus now.
    const auto* key = static_cast<QKeyEvent*>(event);
    const int pressed = key->key();
    if (!key->isAutoRepeat() &&
        std::find(pressedKeys_.begin(), pressedKeys_.end(), pressed) == pressedKeys_.end())
      pressedKeys_.push_back(pressed);
  } else if (event->type() == QEvent::FocusOut) {
    // A key held while the focus goes to another control is released there. Not so when the
    // window only loses the keyboard to another window (the window manager hands it to a
    // window that a reply shows or raises): the release comes back to this box, or is passed
    // on to it, and counts, so an Enter pressed at that moment is not lost.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      pressedKeys_.clear();
  } else if (event->type() == QEvent::KeyRelease && keyUp_) {
    auto* key = static_cast<QKeyEvent*>(event);
    const auto press = std::find(pressedKeys_.begin(), pressedKeys_.end(), key->key());
    const bool pressedHere = press != pressedKeys_.end();
    if (pressedHere && !key->isAutoRepeat()) pressedKeys_.erase(press);
    if (pressedHere && !key->isAutoRepeat()) {
      int code = key->key();
      if (code == Qt::Key_Return || code == Qt::Key_Enter)
        code = 13;
      else if (code >= Qt::Key_A && code <= Qt::Key_Z)
        code = 'A' + (code - Qt::Key_A);
      else if (code > 0xFF)
        code = 0;
      const Qt::KeyboardModifiers mods = key->modifiers();
      const int shift = (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
                        (mods & Qt::AltModifier ? 4 : 0);
      runControlHandler(window_, name_ + "_KeyUp", [&] { keyUp_(code, shift); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

QWidget* TextBox::editor() const { return multi_ ? static_cast<QWidget*>(multi_) : line_; }

void TextBox::SetFocus() { editor()->setFocus(); }

void TextBox::setSelStart(int position) {
  if (multi_) {
    QTextCursor cursor = multi_->textCursor();
    cursor.setPosition(
        std::clamp(position, 0, static_cast<int>(multi_->document()->characterCount()) - 1));
    multi_->setTextCursor(cursor);
    multi_->ensureCursorVisible();
  } else {
    line_->setCursorPosition(std::clamp(position, 0, static_cast<int>(line_->text().size())));
  }
}

int TextBox::shownPosition(int textPosition) const {
  if (!multi_) return textPosition;
  int shown = 0;
  for (int i = 0; i < textPosition && i < static_cast<int>(text_.size()); ++i)
    if (!(text_[i] == '\r' && i + 1 < static_cast<int>(text_.size()) && text_[i + 1] == '\n'))
      ++shown;
  return shown;
}

int TextBox::textPosition(int shownPosition) const {
  if (!multi_) return shownPosition;
  int position = 0;
  for (int shown = 0; shown < shownPosition && position < static_cast<int>(text_.size()); ++shown)
    position += text_.compare(position, 2, "\r\n") == 0 ? 2 : 1;
  return position;
}

int TextBox::SelStart() const {
  if (multi_) return textPosition(multi_->textCursor().selectionStart());
  return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
}

int TextBox::SelLength() const {
  if (multi_) {
    const QTextCursor cursor = multi_->textCursor();
    return textPosition(cursor.selectionEnd()) - textPosition(cursor.selectionStart());
  }
  return line_->selectionLength();
}

void TextBox::setSelection(int start, int length) {
  if (multi_) {
    const int last = static_cast<int>(multi_->document()->characterCount()) - 1;
    QTextCursor cursor = multi_->textCursor();
    cursor.setPosition(std::clamp(shownPosition(start), 0, last));
    cursor.setPosition(std::clamp(shownPosition(start + length), 0, last), QTextCursor::KeepAnchor);
    multi_->setTextCursor(cursor);
    multi_->ensureCursorVisible();
  } else {
    line_->setSelection(start, length);
  }
}

void TextBox::setLocked(bool locked) {
  locked_ = locked;
  if (multi_)
    multi_->setReadOnly(locked);
  else
    line_->setReadOnly(locked);
}

std::string TextBox::FontName() const { return text1252::fromQString(font().family()); }

void TextBox::setFontName(const std::string& name) {
  QFont changed = font();
  changed.setFamily(text1252::toQString(name));
  applyFont(changed);
}

void TextBox::setFontSize(double points) {
  if (!(points > 0) || points > 2160) throw RuntimeError(380, "Invalid property value");
  fontSize_ = std::nearbyint(points * 10000.0) / 10000.0;
  QFont changed = font();
  changed.setPointSizeF(fontSize_);
  applyFont(changed);
}

void TextBox::setFontBold(bool bold) {
  QFont changed = font();
  changed.setBold(bold);
  applyFont(changed);
}

void TextBox::setFontItalic(bool italic) {
  QFont changed = font();
  changed.setItalic(italic);
  applyFont(changed);
}

void TextBox::setFontUnderline(bool underline) {
  QFont changed = font();
  changed.setUnderline(underline);
  applyFont(changed);
}

void TextBox::setFontStrikethru(bool strikethru) {
  QFont changed = font();
  changed.setStrikeOut(strikethru);
  applyFont(changed);
}

void TextBox::setForeColor(int32_t colour) {
  foreColor_ = colour;
  QPalette palette = (multi_ ? static_cast<QWidget*>(multi_) : line_)->palette();
  palette.setColor(QPalette::Text, colorFromValue(static_cast<uint32_t>(colour)));
  (multi_ ? static_cast<QWidget*>(multi_) : line_)->setPalette(palette);
}

void TextBox::applyFont(const QFont& changed) {
  setFont(changed);
  (multi_ ? static_cast<QWidget*>(multi_) : line_)->setFont(changed);
}
