// The drives editor "Awareness": sliders for love, ego and libido, ten ideas with a text and a
// level each, a behave box per drive, the stored drive profiles with Load, Save, Save As and
// Delete, random drive mode ("Schitzo") with its Random button and Universe run, and the
// ideas-only switch. The window is thin: what its controls do lives in editors/Drives,
// editors/DriveProfiles and editors/RandomDrives. Closing it unloads it; the next load builds
// it again from the drive globals.
#pragma once

#include <QListWidget>
#include <QPixmap>
#include <array>

#include "controls/ucSlider.h"
#include "editors/RandomDrives.h"
#include "platform/Timer.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class Awareness : public Form, public randomdrives::RandomDriveWindow {
  Q_OBJECT
 public:
  Awareness();
  void Form_Load() override;
  void Form_Unload() override;

  // The drive sliders: love, ego, libido, then ideas 1 to 10.
  ucSlider ucSlider1, ucSlider2, ucSlider3;
  ucSlider ucSlider4, ucSlider5, ucSlider6, ucSlider7, ucSlider8, ucSlider9, ucSlider10, ucSlider11,
      ucSlider12, ucSlider13;
  // The behave boxes: libido, ego, love, then ideas 1 to 10.
  CheckBox Check2, Check3, Check4;
  CheckBox Check5, Check6, Check7, Check8, Check9, Check10, Check11, Check12, Check13, Check14;
  CheckBox Check1;   // Randomize with Universe code
  CheckBox Check16;  // Schitzo (random drive mode)
  CheckBox Check19;  // Talk About Ideas Only
  // The idea texts 1 to 10, the Universe count and the random speed.
  TextBox Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10;
  TextBox Text11;                                       // times of a Universe run
  TextBox Text12;                                       // Speed = (ms)
  QListWidget List1;                                    // the stored profiles, in file order
  PictureImage Picture1;                                // the random-mode animation
  PictureImage Picture2, Picture3, Picture4, Picture5;  // its four frames, hidden
  PictureImage Picture6;                                // Random
  PictureImage Picture7;                                // Load
  PictureImage Picture8;                                // Save
  PictureImage Picture9;                                // Save As
  PictureImage Picture10;                               // Delete
  PictureImage Picture22;                               // ? (ideas-only help)
  PictureImage Picture23;                               // Sequencer
  Timer Timer1;                                         // the random re-roll

  void Picture6_Click();
  void Picture7_Click();
  void Picture8_Click();
  void Picture9_Click();
  void Picture10_Click();
  void Picture22_Click();
  void Picture23_Click();
  void Check16_Click();
  void Check19_Click();
  void Timer1_Timer();
  void Text11_Change();
  void Text12_Change();

  // The name selected in List1; empty when none is.
  std::string SelectedProfile() const;

  // The controls of each drive (drives in the order of editors/Drives).
  ucSlider& SliderOf(int drive);
  CheckBox& BehaveBoxOf(int drive);
  TextBox& IdeaBoxOf(int idea);

  // drives::DriveControls and randomdrives::RandomDriveWindow.
  std::string IdeaBox(int idea) const override;
  void SetIdeaBox(int idea, const std::string& text) override;
  bool BehaveBox(int drive) const override;
  void SetBehaveBox(int drive, bool checked) override;
  void SetSlider(int drive, int32_t value) override;
  bool UniverseChecked() const override { return Check1.Value() == 1; }
  std::string CountText() const override { return Text11.Text(); }
  void SetCountText(const std::string& text) override { Text11.setText(text); }
  std::string SpeedText() const override { return Text12.Text(); }
  void SetSpeedText(const std::string& text) override { Text12.setText(text); }
  void SetTimerEnabled(bool enabled) override { Timer1.setEnabled(enabled); }
  bool TimerEnabled() const override { return Timer1.Enabled(); }
  void SetTimerInterval(int milliseconds) override { Timer1.setInterval(milliseconds); }
  void ShowFrame(int frame) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void drawFace();
  void listProfiles();
  std::array<ucSlider*, 13> sliders_;
  std::array<CheckBox*, 13> behaveBoxes_;
  std::array<TextBox*, 10> ideaBoxes_;
  bool refusingRandomMode_ = false;  // Check16 is being set back after a refused switch-on
  QPixmap face_;
};

// `LoadAwareProf` for the awareness sequencer: the named profile becomes the drive set in
// force, in the globals, the engine and the drives editor (loaded hidden when it is not yet).
void LoadAwareProf(const std::string& name);
