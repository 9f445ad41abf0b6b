// The companion's dressing room: her skin preset (List1) and hair colour (List2), the
// transparency of her bra, panties and skirt, the skirt's hue, four body-shape sliders, eight
// garment switches (two of them hidden), three hair-style switches and six colour buttons that
// open the colour picker for one item. Every change goes at once to the look (dressing()) and
// through it to the character in the land; closing the window unloads it.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <array>
#include <functional>
#include <memory>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

// A slider of the rooms: 0 to 100, steps 1 and 5. Its scroll handler runs for the user's moves
// only (mouse or keys), never for a position set from code; its mouse-up handler on a release.
class RoomSlider : public QSlider {
  Q_OBJECT
 public:
  explicit RoomSlider(QWidget* parent);
  int Value() const { return value(); }
  // Sets the position without running the scroll handler.
  void setPosition(int position);
  std::function<void()> onScroll, onMouseUp;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool settingFromCode_ = false;
};

class DressingRoom : public Form {
  Q_OBJECT
 public:
  DressingRoom();
  ~DressingRoom() override;
  void Form_Load() override;

  QGroupBox FrameColours, FrameTransparency, FrameSkirt, FrameGirl;
  std::array<std::unique_ptr<QPushButton>, 6> Commands;  // Command1 to Command6
  std::array<std::unique_ptr<RoomSlider>, 9> Sliders;    // Slider1 to Slider9 (Slider5 unused)
  std::array<std::unique_ptr<CheckBox>, 11> Checks;      // Check1 to Check11
  std::array<std::unique_ptr<QLabel>, 8> Captions;       // the sliders' captions
  QListWidget List1;                                     // skin presets
  QListWidget List2;                                     // hair colours

  RoomSlider& slider(int n) { return *Sliders[static_cast<size_t>(n - 1)]; }
  CheckBox& check(int n) { return *Checks[static_cast<size_t>(n - 1)]; }
  QPushButton& command(int n) { return *Commands[static_cast<size_t>(n - 1)]; }

  void List1_Click();
  void List2_Click();
  void Slider_Scroll(int n);  // Slider1_Scroll ... Slider9_Scroll
  void Slider6_MouseUp();
  void Check_Click(int n);    // Check1_Click ... Check8_Click
  void Hair_Click(int n);     // Check9_Click ... Check11_Click
  void Command_Click(int n);  // Command1_Click ... Command6_Click

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Sets the room's sliders and switches from the look (the room is loaded, hidden, when it is
// not yet); runs no slider work and, guarded by the filling flag, no switch work.
void UpdateDressingRoom();
// Shows the companion's dressing room (the land window's "Dressing Room Xaro").
void ShowDressingRoom();
