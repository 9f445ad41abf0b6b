// One step of the table processing that the generation kit runs for the loaded personality:
// the pair, start or end table built from the memory text, written to the personality's
// ".lg1", ".lg2" or ".lg3" file (the table text and one more CR LF) and kept as LG1Text,
// LG2Text or LG3Text. What the kit window shows meanwhile goes through TableBuildDisplay.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The kit window's part in a table build: its progress timer (Timer1), its step line (Label1)
// and its status line (Label3).
class TableBuildDisplay {
 public:
  virtual ~TableBuildDisplay() = default;
  virtual void SetProgressTimer(bool on) = 0;
  virtual void SetStepCaption(const std::string& caption) = 0;
  virtual void SetStatusCaption(const std::string& caption) = 0;
};

// Builds table `step` (1 pair, 2 start, 3 end) from `memory`; NLGStep and NLGProgress show how
// far it is, `serviceEvents` lets the window's events run while it walks the memory, and
// `display` (may be null) shows the step. A build started while another runs (from an event
// serviced inside it) is refused with false and changes nothing. A table file that cannot be
// written stays as it was; the table in memory is replaced all the same.
bool ProcessWeightSystem(const std::string& memory, int32_t step, TableBuildDisplay* display,
                         const std::function<void()>& serviceEvents);

// The status caption of the kit for a personality with (or without) word-pair table files.
std::string TableStatusCaption(bool anyTableFile);
