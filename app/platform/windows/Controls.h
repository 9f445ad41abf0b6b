// The standard controls of the program's windows: check box, option button and text box.
// Each carries the system's name and its window's name; its event handlers run under the
// standard error report as window.Name_Event. Setting a value from code runs the same handler
// as a user's change: a check box's Click and a text box's Change only when the value changes,
// an option button's Click whenever it is set True.
#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

// Runs a control's handler under the standard error report.
void runControlHandler(const std::string& window, const std::string& procedure,
                       const std::function<void()>& handler);

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  CheckBox(QWidget* parent, std::string window, std::string name, const QString& caption = {});
  // 0 unchecked, 1 checked, 2 greyed.
  int Value() const;
  void setValue(int value);
  bool Enabled() const { return isEnabled(); }
  void setEnabled(bool enabled) { QCheckBox::setEnabled(enabled); }
  void onClick(std::function<void()> handler) { click_ = std::move(handler); }

 private:
  void runClick();
  std::string window_;
  std::string name_;
  std::function<void()> click_;
};

class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  OptionButton(QWidget* parent, std::string window, std::string name, const QString& caption = {});
  bool Value() const { return isChecked(); }
  // True selects it (the others of its group go off) and runs Click; False clears it.
  void setValue(bool value);
  void onClick(std::function<void()> handler) { click_ = std::move(handler); }

 private:
  void runClick();
  std::string window_;
  std::string name_;
  std::function<void()> click_;
};

// A text box, single- or multi-line. Its text is Windows-1252 bytes; a multi-line box holds
// its line breaks as CR LF. Font sizes are kept as set, to four decimals.
class TextBox : public QWidget {
  Q_OBJECT
 public:
  TextBox(QWidget* parent, std::string window, std::string name, bool multiLine = false);

  const std::string& Text() const { return text_; }
  void setText(const std::string& text);
  // Sets the text to Text() followed by `tail`, as setText does, but a multi-line box lays out
  // only what is added: it shows the same, and its undo history is cleared as by setText, while
  // the caret stays where it was.
  void appendText(const std::string& tail);
  bool Locked() const { return locked_; }
  // Puts the caret at `position` (at the end for a larger one) and scrolls it into view.
  void setSelStart(int position);
  // The selection, in characters of Text() (a multi-line box's CR LF counts as two).
  int SelStart() const;
  int SelLength() const;
  // Selects `length` characters from `start` and scrolls the selection into view.
  void setSelection(int start, int length);
  void setLocked(bool locked);

  std::string FontName() const;
  void setFontName(const std::string& name);
  double FontSize() const { return fontSize_; }
  void setFontSize(double points);
  bool FontBold() const { return font().bold(); }
  void setFontBold(bool bold);
  bool FontItalic() const { return font().italic(); }
  void setFontItalic(bool italic);
  bool FontUnderline() const { return font().underline(); }
  void setFontUnderline(bool underline);
  bool FontStrikethru() const { return font().strikeOut(); }
  void setFontStrikethru(bool strikethru);
  // The text colour as the system's colour value.
  int32_t ForeColor() const { return foreColor_; }
  void setForeColor(int32_t colour);

  void onChange(std::function<void()> handler) { change_ = std::move(handler); }
  // The key-release handler (Name_KeyUp) with the system's key code (13 Enter) and the shift
  // state (1 Shift, 2 Ctrl, 4 Alt). It runs only for a key that was also pressed in the box:
  // the release of a key whose press closed a dialog, or was typed into another window, lands
  // in the box that has the focus next and is not the box's key.
  void onKeyUp(std::function<void(int keyCode, int shift)> handler) { keyUp_ = std::move(handler); }
  // Gives the box the keyboard focus.
  void SetFocus();
  // The widget that takes the keys typed into the box.
  QWidget* editor() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyFont(const QFont& font);
  void fitWrapTo(const QString& shown);
  // Positions in Text() and in the shown text, which holds a line break as one character.
  int shownPosition(int textPosition) const;
  int textPosition(int shownPosition) const;
  void takeEditedText();

  std::string window_;
  std::string name_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  std::string text_;
  bool locked_ = false;
  bool updating_ = false;
  double fontSize_ = 8.25;
  int32_t foreColor_;
  std::function<void()> change_;
  std::function<void(int, int)> keyUp_;
  std::vector<int> pressedKeys_;  // the keys pressed in the box and not yet released
};
