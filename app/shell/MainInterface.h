// The main window: the character's reply box, the user's input box and the timers of the
// conversation. So far it holds the controls that start-up and the settings use; the chat
// turn, the idle scheduler and the exit sequence fill it in.
#pragma once

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Timer.h"
#include "presentation/MainSpeech.h"

class MainInterface : public Form {
  Q_OBJECT
 public:
  MainInterface();
  void Form_Load() override;

  TextBox Text1;  // the character's replies
  TextBox Text2;  // the user's input
  Timer Timer3;   // initiative: the character speaks by itself after a quiet period (1 s)
  Timer Timer16;  // magic-ball swarm motion
  Timer Timer18;  // magic-ball bounce motion
  Timer Timer14;  // sound-channel poll (100 ms), switched on by PlaySound

  // The speech objects, the voice set-up and the speech events (SpeakLoad, Voice, DirectSS1,
  // TTS and their handlers).
  MainSpeech Speech;

  void Timer14_Timer();

 protected:
  // Closing the main window ends the program.
  void closeEvent(QCloseEvent* event) override;
};
