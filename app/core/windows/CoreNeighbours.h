// What the splash, intro, options and personality windows ask of windows and services in the
// folders above them (the main and chat windows, the drives editor, the tuning window, the
// program's voice). Those folders build
// on this one, so these windows reach them through this interface, which the program's wiring
// implements over them and installs with the views before the first window is made.
#pragma once

#include <array>

#include "platform/windows/Neighbours.h"

class TextBox;
namespace platform {
class SpeechVoice;
}

class CoreNeighbours {
 public:
  virtual ~CoreNeighbours() = default;

  // The main window shown.
  virtual void showMainWindow() = 0;
  // The keyboard goes to the input box: the chat window's while it is shown, else the main
  // window's.
  virtual void giveKeyboardToInput() = 0;
  // The sensor board switched on: the main window's sensor timer runs.
  virtual void startSensor() = 0;
  // The reply boxes, or the input boxes, of the main window and the chat window (in that order).
  virtual std::array<TextBox*, 2> replyBoxes() = 0;
  virtual std::array<TextBox*, 2> inputBoxes() = 0;
  // The drives editor, or the tuning window, shown.
  virtual void showDrivesEditor() = 0;
  virtual void showTuningWindow() = 0;
  // The program's voices the options window lists: the SAPI 4 direct-speech control and the
  // SAPI 5 voice.
  virtual platform::SpeechVoice& directSpeech() = 0;
  virtual platform::SpeechVoice& voice() = 0;
};
