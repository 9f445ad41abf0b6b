// The "Magic Ball" window: the control panel of the magic-ball toy. Its painted background
// carries every label; over it lie bare check boxes for the two motions (BOUNCE, MOOSHOO), the
// spiral, the sound and the swarm's three switches, the Number of Balls options, six speed
// sliders, the sound and picture lists with their Set Ball click areas, the Randomize area and
// the ON/OFF switch. The toy's state lives in the shared globals and the main window, so it
// outlasts this window; closing the window unloads it and its load step rebuilds the controls
// from that state.
#pragma once

#include <QListWidget>
#include <QPixmap>
#include <array>

#include "controls/ucSlider.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class BallProps : public Form {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  auto& ballSoundSwitch() { return Check7; }
  auto& bounceSwitch() { return Check2; }
  auto& oneBallOption() { return Option1; }
  auto& onOffSwitch() { return Picture3; }

  BallProps();
  void Form_Load() override;

  CheckBox Check2;                                           // BOUNCE
  CheckBox Check6;                                           // Spiral
  CheckBox Check1;                                           // MOOSHOO
  CheckBox Check3;                                           // Leader
  CheckBox Check4;                                           // Tribe
  CheckBox Check5;                                           // Loyalty
  CheckBox Check7;                                           // Sound fx On/Off
  OptionButton Option1, Option2, Option3, Option4, Option5;  // Number of Balls 1 to 5
  ucSlider ucSlider1;                                        // XSPEED
  ucSlider ucSlider2;                                        // YSPEED
  ucSlider ucSlider4;                                        // XYInterloper
  ucSlider ucSlider5;                                        // YXInterloper
  ucSlider ucSlider3;                                        // Refresh Rate
  ucSlider ucSlider6;                                        // Speed (of the swarm)
  QListWidget List1;                                         // sound names
  QListWidget List2;                                         // picture names
  PictureImage Image1;                                       // Randomize
  // Set Ball1 to Set Ball5 under Sound (Image2 .. Image6) and under Picture (Image7 .. Image11).
  PictureImage Image2, Image3, Image4, Image5, Image6;
  PictureImage Image7, Image8, Image9, Image10, Image11;
  PictureImage Picture3;  // the ON/OFF switch
  QPixmap Picture1;       // the ON picture
  QPixmap Picture2;       // the OFF picture

  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Check4_Click();
  void Check5_Click();
  void Check6_Click();
  void Check7_Click();
  void Option_Click(int count);  // Option1_Click .. Option5_Click
  void ucSlider1_Change();
  void ucSlider2_Change();
  void ucSlider3_Change();
  void ucSlider4_Change();
  void ucSlider5_Change();
  void ucSlider6_Change();
  void Image1_Click();
  void SoundImage_Click(int ball);    // Image2_Click .. Image6_Click
  void PictureImage_Click(int ball);  // Image7_Click .. Image11_Click
  void Picture3_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::array<OptionButton*, 5> options();
  QPixmap background_;
};
