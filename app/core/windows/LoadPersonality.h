// The personality chooser "Choose Personality": the list of personalities with a note on
// each, loading the chosen one, and the autosave interval with its timer, which saves the
// loaded personality every SavePersonalityValue + 1 minutes from the window's creation to the
// end of the program, shown or hidden.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <string>

#include "platform/Timer.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class LoadPersonality : public Form {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  auto& autosaveBox() { return Text2; }

  LoadPersonality();
  void Form_Load() override;
  void Form_Unload() override;

  QListWidget List1;           // personality names
  TextBox Text1;               // note on a personality
  TextBox Text2;               // autosave interval, in timer ticks
  PictureImage Image1;         // load the selected personality
  PictureImage Image2;         // save the note
  Caption Label1;              // name of the loaded personality
  Timer SavePersonalityTimer;  // periodic saving of the personality
  std::string NoteOwner;       // the personality whose note Text1 shows; Save Note writes its file

  void List1_Click();
  void Image1_Click();
  void Image2_Click();
  void Text1_Change();
  void Text2_Change();
  void SavePersonalityTimer_Timer();

  // Fills List1 with the personalities of the personality folder.
  void ListPersonalities();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap face_;
};

// Shows the note of `name` in the chooser's Text1 (empty when it has none) and keeps it in
// PersonalityNoteText; the note box belongs to `name` from then on.
void LoadPersonalityNote(const std::string& name);
// Has the chooser, while it is loaded, show the note of every personality that is loaded.
void InstallPersonalityNoteFollower();
