// The Avatar Room: the small tool window in which the user changes the 3D head's look. Its
// background picture carries every label, the hair-colour swatches and the captions of the
// invisible click areas; over it lie the ten face sliders, the texture-set list (List1), the
// face-profile list (List2) with its name box (Text1), the three hair-model options and the
// click areas for the hair colours (Image1 to Image5), saving, loading and deleting a profile
// (Image6 to Image8) and choosing the background picture (Image9). Every choice goes at once
// to the head through its logic (threed/head/HeadModel, threed/head/FaceProfiles). Closing the
// window hides it while the program runs.
#pragma once

#include <QImage>
#include <QListWidget>
#include <array>
#include <memory>

#include "controls/ucSlider.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class Options3D : public Form {
  Q_OBJECT
 public:
  Options3D();
  ~Options3D() override;
  void Form_Load() override;

  QListWidget List1;                                    // texture sets
  QListWidget List2;                                    // face profiles
  TextBox Text1;                                        // the profile name to save under
  OptionButton Option1, Option2, Option3;               // natural, bobbed, curly
  PictureImage Image1, Image2, Image3, Image4, Image5;  // black, brown, red, blond, pink
  PictureImage Image6, Image7, Image8, Image9;          // save as, load, delete, background
  std::array<std::unique_ptr<ucSlider>, 10> Sliders;    // ucSlider1 to ucSlider10

  ucSlider& slider(int n) { return *Sliders[static_cast<size_t>(n - 1)]; }
  OptionButton& hairOption(int index);  // 0 natural, 1 bobbed, 2 curly

  void List1_Click();
  void List2_Click();
  void HairModel_Click(int index);   // Option1_Click to Option3_Click
  void HairColour_Click(int index);  // Image1_Click to Image5_Click
  void Image6_Click();
  void Image7_Click();
  void Image8_Click();
  void Image9_Click();
  void Slider_Change(int n);  // ucSlider1_Change to ucSlider10_Change

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage background_;
};

// The Avatar Room's caption until the head is loaded, and after.
inline constexpr const char* kAvatarRoomCaption = "Avatar Room";
// The background dialog's filter.
inline constexpr const char* kBackgroundFilter = "Images Files (*.bmp;*.jpg)|*.bmp;*.jpg";
