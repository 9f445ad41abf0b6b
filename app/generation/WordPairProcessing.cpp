// A table build step with its captions, its progress and its file.
#include "generation/WordPairProcessing.h"

#include <chrono>

#include "core/Globals.h"
#include "core/personality/PersonalityFiles.h"
#include "generation/GeneratorState.h"
#include "generation/WordPairTables.h"
#include "platform/Files.h"

namespace {

// Events are serviced at most this often while the memory is walked: often enough for the
// 10 ms progress timer, rarely enough that the walk is not slowed down by empty passes.
constexpr auto kServiceInterval = std::chrono::milliseconds(10);

std::string& tableText(int32_t step) {
  if (step == 1) return g.LG1Text;
  if (step == 2) return g.LG2Text;
  return g.LG3Text;
}

}  // namespace

std::string TableStatusCaption(bool anyTableFile) {
  return anyTableFile ? "NLG Kit has been processed for this personality. Reprocess?"
                      : "Next Step: NLG Kit needs to be processed.";
}

bool ProcessWeightSystem(const std::string& memory, int32_t step, TableBuildDisplay* display,
                         const std::function<void()>& serviceEvents) {
  GeneratorState& state = generatorState();
  if (state.TablesBusy || step < 1 || step > 3) return false;
  state.TablesBusy = true;
  struct Release {
    bool& busy;
    ~Release() { busy = false; }
  } release{state.TablesBusy};

  const std::string digit = std::to_string(step);
  state.NLGStep = step;
  if (display) display->SetProgressTimer(true);
  auto lastService = std::chrono::steady_clock::now();
  const auto service = [&] {
    if (!serviceEvents) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastService < kServiceInterval) return;
    lastService = now;
    serviceEvents();
  };
  // The build works on its own copy of the memory and its own walk, so a turn that appends
  // to the memory while events run changes neither.
  const std::string text = BuildWordPairTable(
      memory, static_cast<WordPairTable>(step),
      [&](int32_t position) {
        state.NLGProgress = position;
        service();
      },
      [&] {
        if (display) display->SetStepCaption("Step " + digit + "B: Working... Please wait.");
        if (serviceEvents) serviceEvents();
      });
  if (display) display->SetProgressTimer(false);

  if (const auto path = PersonalityFile(g.CurrentPersonality, ".lg" + digit))
    if (!files::writeWhole(*path, text + "\r\n")) g.NLGKitProcessed = true;
  tableText(step) = text;
  if (display) {
    display->SetStepCaption(step == 3 ? "NLG Kit processing complete."
                                      : "Step " + digit + " complete.");
    if (step == 3) display->SetStatusCaption(TableStatusCaption(true));
  }
  return true;
}
