// The sequencer window "Awareness Sequencer": the drive profiles, the scenes and the saved
// schedules to pick from, the 20 entries of the schedule as rows of a profile box, a turn box
// and a scene box, the on/off switch, the choice of what follows the last entry, and the
// schedule commands Load, Save, Save As, Delete and Clear. It keeps no schedule of its own:
// every box mirrors a field of the sequencer's state (editors/Sequencer) and every change goes
// there at once; the file work is editors/SequenceFile. Closing it unloads it; the next show
// reads the lists again and fills the boxes from the state.
#pragma once

#include <QListWidget>
#include <QPixmap>
#include <array>
#include <string>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class Sequence : public Form {
  Q_OBJECT
 public:
  Sequence();
  void Form_Load() override;

  QListWidget List1;  // the drive profiles of "Data\Profile.dat"
  QListWidget List2;  // the scenes of the scene folder
  QListWidget List3;  // the saved schedules of "Data\Profile3.dat"
  // Row n (1..20, from the top): profile box Text<n>, turn box Text<20+n>, scene box
  // Text<61-n>; profile picker Picture<n>, scene picker Picture<41-n>.
  TextBox Text1{this, "Sequence", "Text1"}, Text2{this, "Sequence", "Text2"},
      Text3{this, "Sequence", "Text3"}, Text4{this, "Sequence", "Text4"},
      Text5{this, "Sequence", "Text5"};
  TextBox Text6{this, "Sequence", "Text6"}, Text7{this, "Sequence", "Text7"},
      Text8{this, "Sequence", "Text8"}, Text9{this, "Sequence", "Text9"},
      Text10{this, "Sequence", "Text10"};
  TextBox Text11{this, "Sequence", "Text11"}, Text12{this, "Sequence", "Text12"},
      Text13{this, "Sequence", "Text13"}, Text14{this, "Sequence", "Text14"},
      Text15{this, "Sequence", "Text15"};
  TextBox Text16{this, "Sequence", "Text16"}, Text17{this, "Sequence", "Text17"},
      Text18{this, "Sequence", "Text18"}, Text19{this, "Sequence", "Text19"},
      Text20{this, "Sequence", "Text20"};
  TextBox Text21{this, "Sequence", "Text21"}, Text22{this, "Sequence", "Text22"},
      Text23{this, "Sequence", "Text23"}, Text24{this, "Sequence", "Text24"},
      Text25{this, "Sequence", "Text25"};
  TextBox Text26{this, "Sequence", "Text26"}, Text27{this, "Sequence", "Text27"},
      Text28{this, "Sequence", "Text28"}, Text29{this, "Sequence", "Text29"},
      Text30{this, "Sequence", "Text30"};
  TextBox Text31{this, "Sequence", "Text31"}, Text32{this, "Sequence", "Text32"},
      Text33{this, "Sequence", "Text33"}, Text34{this, "Sequence", "Text34"},
      Text35{this, "Sequence", "Text35"};
  TextBox Text36{this, "Sequence", "Text36"}, Text37{this, "Sequence", "Text37"},
      Text38{this, "Sequence", "Text38"}, Text39{this, "Sequence", "Text39"},
      Text40{this, "Sequence", "Text40"};
  TextBox Text41{this, "Sequence", "Text41"}, Text42{this, "Sequence", "Text42"},
      Text43{this, "Sequence", "Text43"}, Text44{this, "Sequence", "Text44"},
      Text45{this, "Sequence", "Text45"};
  TextBox Text46{this, "Sequence", "Text46"}, Text47{this, "Sequence", "Text47"},
      Text48{this, "Sequence", "Text48"}, Text49{this, "Sequence", "Text49"},
      Text50{this, "Sequence", "Text50"};
  TextBox Text51{this, "Sequence", "Text51"}, Text52{this, "Sequence", "Text52"},
      Text53{this, "Sequence", "Text53"}, Text54{this, "Sequence", "Text54"},
      Text55{this, "Sequence", "Text55"};
  TextBox Text56{this, "Sequence", "Text56"}, Text57{this, "Sequence", "Text57"},
      Text58{this, "Sequence", "Text58"}, Text59{this, "Sequence", "Text59"},
      Text60{this, "Sequence", "Text60"};
  PictureImage Picture1{this, "Sequence", "Picture1"}, Picture2{this, "Sequence", "Picture2"},
      Picture3{this, "Sequence", "Picture3"}, Picture4{this, "Sequence", "Picture4"},
      Picture5{this, "Sequence", "Picture5"};
  PictureImage Picture6{this, "Sequence", "Picture6"}, Picture7{this, "Sequence", "Picture7"},
      Picture8{this, "Sequence", "Picture8"}, Picture9{this, "Sequence", "Picture9"},
      Picture10{this, "Sequence", "Picture10"};
  PictureImage Picture11{this, "Sequence", "Picture11"}, Picture12{this, "Sequence", "Picture12"},
      Picture13{this, "Sequence", "Picture13"}, Picture14{this, "Sequence", "Picture14"},
      Picture15{this, "Sequence", "Picture15"};
  PictureImage Picture16{this, "Sequence", "Picture16"}, Picture17{this, "Sequence", "Picture17"},
      Picture18{this, "Sequence", "Picture18"}, Picture19{this, "Sequence", "Picture19"},
      Picture20{this, "Sequence", "Picture20"};
  PictureImage Picture21{this, "Sequence", "Picture21"}, Picture22{this, "Sequence", "Picture22"},
      Picture23{this, "Sequence", "Picture23"}, Picture24{this, "Sequence", "Picture24"},
      Picture25{this, "Sequence", "Picture25"};
  PictureImage Picture26{this, "Sequence", "Picture26"}, Picture27{this, "Sequence", "Picture27"},
      Picture28{this, "Sequence", "Picture28"}, Picture29{this, "Sequence", "Picture29"},
      Picture30{this, "Sequence", "Picture30"};
  PictureImage Picture31{this, "Sequence", "Picture31"}, Picture32{this, "Sequence", "Picture32"},
      Picture33{this, "Sequence", "Picture33"}, Picture34{this, "Sequence", "Picture34"},
      Picture35{this, "Sequence", "Picture35"};
  PictureImage Picture36{this, "Sequence", "Picture36"}, Picture37{this, "Sequence", "Picture37"},
      Picture38{this, "Sequence", "Picture38"}, Picture39{this, "Sequence", "Picture39"},
      Picture40{this, "Sequence", "Picture40"};
  CheckBox Check1{this, "Sequence", "Check1", QStringLiteral("On/Off")};
  OptionButton Option1{this, "Sequence", "Option1", QStringLiteral("Loop")};
  OptionButton Option2{this, "Sequence", "Option2", QStringLiteral("End")};
  PictureImage Image1{this, "Sequence", "Image1"};  // Load
  PictureImage Image2{this, "Sequence", "Image2"};  // Save
  PictureImage Image3{this, "Sequence", "Image3"};  // Save As
  PictureImage Image4{this, "Sequence", "Image4"};  // Delete
  PictureImage Image5{this, "Sequence", "Image5"};  // Clear

  // Step box number n (1..60) and picker number n (1..40).
  TextBox& StepBox(int n) { return *boxes_.at(static_cast<size_t>(n - 1)); }
  PictureImage& Picker(int n) { return *pickers_.at(static_cast<size_t>(n - 1)); }

  // `Text1_Click` .. `Text60_Click`, `Text21_Change` .. `Text40_Change`,
  // `Picture1_Click` .. `Picture40_Click`.
  void Text_Click(int n);
  void Text_Change(int n);
  void Picture_Click(int n);
  void Check1_Click();
  void Option1_Click();
  void Option2_Click();
  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();
  void Image5_Click();

  // The entry selected in List3; empty when none is.
  std::string SelectedSchedule() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void listNames();
  std::array<TextBox*, 60> boxes_;
  std::array<PictureImage*, 40> pickers_;
  QPixmap face_;
};

// Puts the sequencer into the program: the drives editor's profile load and the scene
// player's load as its services, its turn step and its scene step into every chat turn.
void InstallSequencer();
