// The kit's hooks and list pushes.
#include "generation/SentenceKit.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/personality/PersonalityFiles.h"
#include "core/personality/PersonalityLoadDisplay.h"
#include "core/turn/EngineReply.h"
#include "generation/GeneratedReply.h"
#include "generation/GeneratorState.h"
#include "generation/KitView.h"
#include "generation/SentenceLists.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace {
// Ties the sentence generator to the chat turn, the personality load and the engine's memory.
// InstallSentenceGenerator registers the hooks, which later run GeneratedSentence and reload both
// sentence lists. The view sits in one static pointer that starts as null, so the hooks look it up
// when they run and work without one.
KitView*& currentView() {
  static KitView* view = nullptr;
  return view;
}
}  // namespace

KitView* kitView() { return currentView(); }
// The pointer is not owned here: pass null before the view is destroyed, or the hooks would call
// into a dead object.
void setKitView(KitView* view) { currentView() = view; }

std::string GeneratedSentence(const std::string& statement) {
  return GetNLGMessage(statement, g.LG1Text, g.LG2Text, g.NLGScanDepth, ProgramGeneratorServices(),
                       [](const std::string& diagram) {
                         if (KitView* view = kitView()) view->ShowDiagram(diagram);
                       });
}

void InstallSentenceGenerator() {
  GeneratedSentenceSource() = GeneratedSentence;
  InstallGeneratorStatusHandler([](const std::string& caption) {
    KitView* view = kitView();
    if (view) view->SetStatusCaption(caption);
    // The lists are read even without a view, because reading also refreshes the list texts in
    // generatorState.
    const auto master = ListNLGSentences1();
    const auto chosen = ListNLGSentences2();
    if (view) {
      view->ShowMasterList(master);
      view->ShowChosenList(chosen);
    }
  });
}

void PushListToEngine(const std::string& listText, bool alone) {
  engine::LoadMemory(alone ? listText : g.MemoryText + "\r\n\r\n" + listText);
}

void ReturnPlainMemory() { engine::LoadMemory(g.MemoryText); }

bool AnyTableFile() {
  for (const char* extension : {".lg1", ".lg2", ".lg3"}) {
    const auto path = PersonalityFile(g.CurrentPersonality, extension);
    if (path && files::fileExists(*path)) return true;
  }
  return false;
}

std::optional<int32_t> KitNumber(const std::string& text) {
  if (const auto number = numbers::textToInteger(text)) return *number;
  return std::nullopt;
}

void ClearMasterList() {
  GeneratorState& state = generatorState();
  state.SentFindCounter1 = 0;
  // TestNLG checks this flag once per turn, so a candidate in progress is finished first.
  state.StopProcessing1 = true;
  state.NLGSentenceList.clear();
}
