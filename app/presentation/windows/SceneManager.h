// The scene window ("Scenes"): the list of scenes the user picks from, the switches for the
// running scene (automatic triggers, the alternate picture, ambient sound), the button that
// opens the scene properties window, and the skin controls (the skin list and the hue, size
// and volume sliders). Start-up loads it hidden, so its load runs once per run. The skin
// loader is in SkinLoader.cpp.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <array>
#include <optional>

#include "controls/ucSlider.h"
#include "platform/PictureControl.h"
#include "platform/Timer.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"
#include "platform/windows/ShapedForm.h"
#include "presentation/SkinLayout.h"

class SceneManager : public Form {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  auto& holdTriggerSwitch() { return Check2; }
  auto& hueSlider() { return ucSlider2; }
  auto& hueTimer() { return Timer2; }
  auto& sizeSlider() { return ucSlider3; }
  auto& soundSwitch() { return Check3; }
  auto& triggerSwitch() { return Check1; }
  auto& volumeSlider() { return ucSlider4; }

  SceneManager();
  void Form_Load() override;
  // Its title strip with its minimize and exit buttons.
  std::vector<QRect> keepClear() const override;

  QListWidget List1;    // scene names, one a row, in folder order
  CheckBox Check1;      // automatic scene triggers
  CheckBox Check2;      // the alternate picture (the trigger picture opened by hand)
  CheckBox Check3;      // ambient scene sound
  QComboBox Combo1;     // the skins
  PictureImage Image1;  // minimizes the window
  PictureImage Image2;  // hides the window
  PictureImage Image3;  // opens the scene properties window
  ucSlider ucSlider1;   // the skin's index, hidden; 1 to the number of skins
  ucSlider ucSlider3;   // main-window width in pixels, 200 to 1920
  ucSlider ucSlider4;   // output volume in per cent, 0 to 100
  ucSlider ucSlider2;   // skin hue, 0 to 100

  // The skin's pictures: Xpress1 works on the window pictures, Xpress2 keeps the console
  // border's picture at the hue the skin carries.
  PictureControl Xpress1, Xpress2;
  // The hue slider's lock: the first tick after a release recolours, the second unlocks.
  Timer Timer2{this, "SceneManager", "Timer2", 500, false};
  int16_t HueTimerTicks = 0;

  // The window's picture from the skin (empty: none), drawn from the top-left corner;
  // ShapedForm1 cuts the window's outline from it.
  void setSkinPicture(const QImage& picture);
  const QImage& SkinPicture() const { return skinPicture_; }
  ShapedForm ShapedForm1{*this, [this]() -> const QImage& { return skinPicture_; }, 0xFF00FF};

  // Makes `CurrentScene` the loaded scene; its triggers go on when it has an alternate or
  // trigger picture. Nothing before the opening line.
  void LoadSMScene();
  void List1_Click();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Combo1_Click();
  // The program's output volume on both channels, in per cent.
  void ucSlider4_Change();
  // The size slider: the main window follows its value once the opening line was given, and
  // its release lays out the scene picture and loads the scene again.
  void ucSlider3_Change();
  void ucSlider3_MouseUp();
  // Sizes the main window for the size slider's `sliderValue` within the screen, at the place
  // the user left it (moved only to stay on the screen).
  void SizeMainWindow(int sliderValue);

  // Applies the skin file "Skins\<name>.skn" to the main, chat and scene windows.
  void ChooseSkin(const std::string& name);
  // Lays the main window out again from the active skin after its size changed.
  void ResetSkinForResize();
  // The same while the size slider's thumb is dragged: the picture scaled fast from one copy
  // at the skin's hue, kept until the release.
  void ResetSkinWhileDragging();
  // Shifts every skin picture on screen from the hue they carry to the hue slider's.
  void ChangeSkinHue();
  // A skin's picture for the busy indicators or the pause buttons while active: shown at the
  // hue the skin carries, its background (the colour of its corner) left out so the skin's
  // button shows around it.
  void setActiveLook(ActivePicture which, const QImage& picture);
  void ucSlider2_MouseUp();
  // A press, click or change while the hue change is pending locks the slider.
  void ucSlider2_Touched();
  void Timer2_Timer();

  int ListCount() const { return List1.count(); }
  std::string List(int row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Notes the list's current row before a press on it changes it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QImage skinPicture_;
  int rowBeforePress_ = -1;
  QObject* listViewport_ = nullptr;     // the scene list's viewport, whose presses are watched
  QPoint sizeAnchor_;                   // where the user left the main window
  std::optional<QPoint> placedBySize_;  // where the size slider last put it
  QImage draggedSkin_;
  // Moves the console (its frame and the controls on it) the least so that the place the skin
  // or the user gave it lies whole inside the main window at the window's size: a window made
  // smaller never cuts it off, and one grown again gives it its place back.
  void KeepConsoleInside();
  QPoint consoleAnchor_;                   // where the skin or the user put the console
  std::optional<QPoint> consolePlacedAt_;  // where a size change last put it
  void showActiveLooks();
  std::array<QImage, 2> activeLooks_;  // the skin's active pictures as its files hold them // the
                                       // main picture at its hue during a size drag
  bool filling_ = false;               // the list is being filled: no pick
};
