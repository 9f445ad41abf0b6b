// The scene properties window: the current scene's personality, voice and skin associations
// and its thirteen trigger flags, each edit rewriting the scene file at once. Its load fills
// every control from the scene file and writes nothing; the scene window runs the load again
// after each scene pick. Closing the window discards it.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class SceneProps : public Form {
  Q_OBJECT
 public:
  SceneProps();
  void Form_Load() override;

  QListWidget List1;      // personalities to choose from
  Caption Label1;         // the associated personality
  PictureImage Image1;    // a copy of the main window's scene picture
  PictureImage Picture1;  // "Associate"
  PictureImage Picture2;  // the personality's "Disassociate"
  Caption Label2;         // the associated voice
  QComboBox Combo1;       // every installed voice: SAPI 4 modes first
  PictureImage Picture3;  // the voice's "Disassociate"
  Caption Label3;         // the associated skin
  PictureImage Picture5;  // "THIS SKIN"
  PictureImage Picture4;  // the skin's "Disassociate"
  // Check1 to Check10 the ideas' triggers, Check11 love, Check12 ego, Check13 libido.
  CheckBox& Check(int number) { return *checks_.at(static_cast<size_t>(number - 1)); }
  // The voice names of Combo1's first 201 items.
  std::vector<std::string> VoiceNames;

  void Check_Click(int number);
  void Combo1_Click();
  void Picture1_Click();
  void Picture2_Click();
  void Picture3_Click();
  void Picture4_Click();
  void Picture5_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void fillVoices();
  std::array<std::unique_ptr<CheckBox>, 13> checks_;
  bool loading_ = false;  // the load sets the boxes; their handlers write nothing then
};
