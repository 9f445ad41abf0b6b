// The word-relations library window ("Dizevir Edod"): the library switch, the multiplier
// slider, the information button and the update button with its status line. Its logic is
// WordRelationsLibrary; closing the window only hides it, so its state stays for the next
// showing.
#pragma once

#include <memory>

#include "controls/ucSlider.h"
#include "online/WordRelationsLibrary.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class DizevirEdod : public Form, private LibraryWindow {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  auto& librarySwitch() { return Check1; }
  auto& multiplierSlider() { return ucSlider4; }
  WordRelationsLibrary& library() { return library_; }

  DizevirEdod();

  PictureImage Background;
  Caption Label1;         // status line of the update check and the download
  CheckBox Check1;        // the library switch
  ucSlider ucSlider4;     // the multiplier, 0 to 10
  PictureImage Image1;    // the 'Check For Update' button
  PictureImage Picture2;  // the information button

  void Check1_Click();
  void ucSlider4_Click();
  void Picture2_Click();
  void Image1_Click();

 private:
  void setStatus(const std::string& text) override;
  void setSwitch(bool checked) override;
  void enableSwitch(bool enabled) override;

  WordRelationsLibrary library_;
};
