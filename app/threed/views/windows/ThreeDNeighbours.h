// What the 3D windows ask of windows in the folders above them: the head window's menu opens
// the drives editor, the tuning window, the word-relations library and the chat log, and its
// closing gives the chat window, the main window and the scene window back, and the head follows
// the program's voice. The program's
// wiring implements it over those windows and installs it with the views before the first
// window is made.
#pragma once

#include "platform/windows/Neighbours.h"

class Form;

class ThreeDNeighbours {
 public:
  virtual ~ThreeDNeighbours() = default;

  // The window, made on this first asking.
  virtual Form& drivesEditor() = 0;
  virtual Form& tuningWindow() = 0;
  virtual Form& libraryWindow() = 0;
  virtual Form& chatLog() = 0;
  virtual Form& mainWindow() = 0;
  virtual Form& chatWindow() = 0;
  // The scene window once it is made, else none (asking does not make it).
  virtual Form* madeSceneWindow() = 0;
  // The dream window is shown (a window never opened counts as not shown).
  virtual bool dreamWindowShown() = 0;
  // The chat window goes back into the main window's console.
  virtual void dockChatIntoConsole() = 0;
  // The head, in whichever window shows it, moves its mouth with the program's voice (connected
  // once, however often asked).
  virtual void followSpeech() = 0;
};
