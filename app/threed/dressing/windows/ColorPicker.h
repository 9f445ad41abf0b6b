// The colour picker: the small window in which the user chooses the colour of one of the
// companion's plain-coloured items (the dressing room names it). A colour comes from the colour
// field, the shade strip, the value bar, the 45 swatches or the red, green and blue boxes; the
// preview (Picture4) shows it. A release on the field or the strip, a press on a swatch and OK
// colour the item at once; OK and Cancel close the window, which forgets its state.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "threed/dressing/windows/PickBox.h"

class frmColorPicker : public Form {
  Q_OBJECT
 public:
  frmColorPicker();
  ~frmColorPicker() override;
  void Form_Load() override;

  PickBox Picker1;   // the colour field
  PickBox Light;     // the value bar
  PickBox Picture3;  // the shade strip
  QGroupBox Frame1;
  QLabel LabelRed, LabelGreen, LabelBlue;
  TextBox txtR, txtG, txtB;
  QLabel Label1;
  PickBox Picture4;  // the preview: its colour is the colour chosen
  QPushButton cmdOk, Command2, Command3;
  std::array<std::unique_ptr<PickBox>, 45> Picture1;  // the palette

  double CurrentColor = 0;
  std::array<int32_t, 5> ColorParts{};

  void Picker1_MouseMove(Qt::MouseButtons buttons, QPoint at);
  void Picker1_MouseUp(Qt::MouseButton button, QPoint at);
  void Picture3_MouseMove(Qt::MouseButtons buttons, QPoint at);
  void Picture3_MouseUp(Qt::MouseButton button, QPoint at);
  void Light_MouseMove(Qt::MouseButtons buttons, QPoint at);
  void Picture1_MouseDown(int index, Qt::MouseButton button);
  void Picture1_MouseMove(int index, Qt::MouseButtons buttons);
  // Enter in a box: 0 red, 1 green, 2 blue.
  void Box_KeyDown(int box);
  void Box_GotFocus(int box);
  void cmdOk_Click();
  void Command2_Click();
  void Command3_Click();
  void RGBPicker();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Takes `colour` into the preview when there is one; the kept preview colour otherwise.
  void TakeColour(std::optional<uint32_t> colour);
  void AfterPick();
  TextBox& box(int n);
};

// The window's outer widths of the ">>" toggle, in twips.
inline constexpr int kPickerWideTwips = 5490, kPickerNarrowTwips = 3315;
inline constexpr const char* kPickerNumberRefused = "Number between 0 to 255 only!";

// Names the item the picker colours ("bra", "panties", "fingers", "toes", "string", "beads")
// and shows the picker; a picker not yet on screen opens beside `beside` when given.
void ShowColourPicker(const std::string& item, const QWidget* beside = nullptr);
