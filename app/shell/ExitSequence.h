// The farewell and exit of the program. The first close request of the main window stops the
// engine's background work and the sounds, has the companion speak one of six goodbye lines
// naming the user, and starts the exit timer; its ticks (600 ms apart) show status texts in
// both input boxes, save the personality (tick 6) and the settings (ticks 7 and 8), and end
// the program at tick 9. A close request while the exit timer runs ends the program at once,
// but only after the saves that have not run yet (so a hurried user loses nothing); a close
// request during the goodbye line starts the farewell again. An end asked for from outside
// (a signal) skips the farewell and the delays: it stops what sounds, saves what the ticks
// have not saved yet and ends the program at once, without a word.
//
// The files of one exit reach the disk in this order, each replaced whole: the personality's
// related words (".dt2"), word web (".dt3") and memory (".mem"), then the head's look (while
// the head window is open) and the full-body characters' settings, "Data\Settings.dat" (which names
// the personality, scene and skin) and "Data\LastRawOutMsgs.dat". A kill leaves some first part of
// them new and the rest old, and a start understands every such mix: the settings never name files
// newer than themselves that are not yet there, and a memory file never stands without the related
// words and word web saved with it.
//
// The sequence reaches the windows, the engine and the files through ExitActions, so it runs
// without widgets.
#pragma once

#include <functional>
#include <string>

#include "core/Variant.h"

// The goodbye line n (1 to 6) for the user `name`.
std::string GoodbyeLine(int n, const std::string& name);

struct ExitActions {
  std::function<void()> stopEngineWork;  // StopDT3Parse, then HoldInitiative and Timer3 off,
                                         // ForceReturn, StopSound(-1)
  std::function<void()> stopSpeech;      // every voice silenced, its queue dropped
  std::function<void(const std::string&)> showGoodbye;  // both reply boxes
  std::function<void()> publishAndSpeak;  // PublishOutMessage, SpeakOutMessage (waits)
  std::function<void()> startExitTimer;
  std::function<bool()> exitTimerRunning;
  // The status text of the main window's and of the chat window's input box.
  std::function<void(const std::string&)> mainStatus;
  std::function<void(const std::string&)> chatStatus;
  // The saves report their own failures (Retry runs them again).
  std::function<void()> savePersonality;
  std::function<void()> saveSettings;
  // The head's look ("LastRun"), saved as closing the head window saves it, while that window
  // is open.
  std::function<void()> saveHeadLook;
  std::function<void()> stopWave;   // the wave player's sound stops
  std::function<void()> unloadAll;  // UnloadAllForms("")
  std::function<void()> endProgram;
};

// The shared values the sequence reads and writes.
struct ExitGlobals {
  bool& AppClosing;
  bool& HoldInitiative;
  std::string& LastOutMessage;
  std::string& Speaker;
  const Variant& UsersName;
  const bool& Talkative;
  Variant& ExitTicks;
};

class ExitSequence {
 public:
  ExitSequence(ExitGlobals globals, ExitActions actions, std::function<float()> rnd)
      : g_(globals), act_(std::move(actions)), rnd_(std::move(rnd)) {}

  // A close request (the main window's Form_Unload). Returns the Cancel it leaves: true
  // while the window is to stay.
  bool closeRequest();
  // One tick of the exit timer.
  void tick();
  // The end without farewell (a signal): silent, quick, after the saves not yet run; without
  // them when `save` is false (nothing has been loaded that could be saved).
  void endWithoutFarewell(bool save = true);
  // True once the program end has been asked for.
  bool ended() const { return ended_; }

 private:
  void savePersonalityOnce();
  void saveSettingsOnce();
  void saveHeadLookOnce();
  // The saves the ticks have not run yet, then the end.
  void saveTheRestAndEnd();
  void end();

  ExitGlobals g_;
  ExitActions act_;
  std::function<float()> rnd_;
  bool personalitySaved_ = false;
  bool headLookSaved_ = false;
  int settingsSaves_ = 0;  // the exit saves the settings three times over ticks 7 and 8
  bool ended_ = false;
};
