// The dream generator: a timer of the main window walks the memory text forwards, one record
// a tick, and feeds each record to the engine's Markov learner; every 25th tick it asks the
// learner for a sentence, shows it as made in the dream window's hidden box and, repaired, at
// the end of the main window's dream log and drawn over the dream background while the dream
// window is shown. After each chat turn with the dream window shown, DreamLandMovement puts
// the walk near the memory record the engine's reply came from and empties the learner.
//
// While the dream window is hidden the timer goes on, but the learner is emptied after every
// sentence it makes, so it never holds more than one sentence's worth of records.
#pragma once

#include <cstdint>
#include <string>

// The engine's Markov learner and raw reply, as the dreams use them.
class DreamLearner {
 public:
  virtual ~DreamLearner() = default;
  virtual void NiallInput(const std::string& text) = 0;
  virtual std::string NiallOutput() = 0;
  virtual void NiallRemove() = 0;
  virtual std::string GetRawOutMessage() = 0;
};
// The engine library's learner.
DreamLearner& engineDreamLearner();

// The windows the dreams move: the dream window (shown or not, its hidden sentence box and
// its view) and the main window's dream timer and dream log. With no windows loaded the dream
// window counts as hidden and nothing is shown.
class DreamWorld {
 public:
  virtual ~DreamWorld() = default;
  virtual bool dreamWindowShown() { return false; }
  // The dream window's Text1: set, then read back.
  virtual void setSentenceBox(const std::string& text) { sentence_ = text; }
  virtual std::string sentenceBox() { return sentence_; }
  // The main window's Text11: one more line.
  virtual void appendDreamLog(const std::string&) {}
  // The dream view redrawn from DreamText.
  virtual void drawDreamView() {}
  // The main window's DreamlandTimer.
  virtual void setDreamTimer(bool) {}

 private:
  std::string sentence_;
};
DreamWorld& dreamWorld();
void setDreamWorld(DreamWorld* world);

// The dream generator's state, kept for the whole run.
struct DreamState {
  int32_t DreamTickCount = 0;
  std::string DreamText;         // the last repaired dream sentence
  std::string DreamTextWrapped;  // DreamText broken into lines, as last drawn
};
DreamState& dreamState();

// A tick makes a sentence on the tick after this many.
inline constexpr int32_t kDreamSentenceTicks = 25;
// The dream timer's interval.
inline constexpr int kDreamTickMs = 200;

// The walk step: the record after the one at `cursor` (1-based, 0 unset), with `cursor` moved
// to its first character; the empty text at the end of the memory. Only records followed by a
// blank line are returned.
std::string PreviousMemoryItemD(const std::string& memory, int32_t& cursor);
// Where the walk starts again when it ran off the end: two characters into the second
// separator, so the next step reads the record after the third.
int32_t DreamWalkRestart(const std::string& memory);
// A record that holds "#[" loses its last six characters (the use counter " #[1]#").
std::string WithoutUseCounter(const std::string& record);

// One dream tick (DreamlandTimer_Timer).
void DreamTick(DreamLearner& learner, DreamWorld& world);
// The turn's last step.
void DreamLandMovement(DreamLearner& learner, DreamWorld& world);

// The program's forms, over the engine and the loaded windows.
void DreamlandTimer_Timer();
void DreamLandMovement();
// Puts DreamLandMovement at the end of every chat turn.
void InstallDreams();
