// The main window's close request and exit timer over the exit sequence, and the skin
// buttons that start it.
#include <QCloseEvent>

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "core/personality/PersonalityFiles.h"
#include "core/settings/SettingsWriter.h"
#include "platform/ErrorReport.h"
#include "platform/Random.h"
#include "platform/windows/Forms.h"
#include "presentation/MainSpeech.h"
#include "presentation/SoundChannels.h"
#include "shell/ExitSequence.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/ShellHooks.h"
#include "threed/head/FaceProfiles.h"
#include "threed/head/windows/Main3d.h"

namespace {

// Routes the close event, the skin button and the exit timer into one ExitSequence, made on first
// need and kept in exit_. The sequence gets the program's globals and a set of callbacks, through
// which it reaches windows, speech, sound and saving. Form_Unload turns its answer into a cancel
// flag, and closeEvent hands that flag to Qt. The function kept here is what finally ends the
// program, so it has to be set before an exit is to have that effect.
std::function<void()>& programEnd() {
  // main() sets how the program ends (ending its event loop); a program that set nothing, as
  // a test driving the windows, goes on.
  static std::function<void()> end = [] {};
  return end;
}

}  // namespace

class MainInterface::Exit {
 public:
  explicit Exit(MainInterface& window)
      : sequence(globals(), actions(window), [] { return Rnd(); }) {}
  ExitSequence sequence;

 private:
  // The values are matched by position, so their order must follow that of ExitGlobals.
  static ExitGlobals globals() {
    return ExitGlobals{g.AppClosing, g.HoldInitiative, g.LastOutMessage, g.Speaker,
                       g.UsersName,  g.Talkative,      g.ExitTicks};
  }

  // The callbacks that capture the window hold a reference to it, so the window must outlive them;
  // exit_ belongs to the window.
  static ExitActions actions(MainInterface& window) {
    ExitActions act;
    act.stopEngineWork = [&window] {
      engine::StopDT3Parse();
      window.Timer3.setEnabled(false);
      engine::ForceReturn();
      StopSound(-1);
    };
    act.stopSpeech = [] {
      ProgramSpeech().Voice().purge();
      ProgramSpeech().DirectSS1().purge();
      ProgramSpeech().TTS().purge();
    };
    act.showGoodbye = [&window](const std::string& line) {
      window.Text1.setText(line);
      forms::get<ChatWindow>().replyBox().setText(line);
    };
    act.publishAndSpeak = [] { shellhooks::PublishAndSpeak(); };
    act.startExitTimer = [&window] { window.Timer9.setEnabled(true); };
    act.exitTimerRunning = [&window] { return window.Timer9.Enabled(); };
    act.mainStatus = [&window](const std::string& text) { window.Text2.setText(text); };
    act.chatStatus = [](const std::string& text) {
      forms::get<ChatWindow>().inputBox().setText(text);
    };
    act.savePersonality = [] { SavePersonality(); };
    act.saveSettings = [] { SaveSettings(); };
    act.saveHeadLook = [] {
      // The loaded test comes first, so get is not reached for a head window that is not loaded.
      if (forms::isLoaded<Main3d>() && forms::get<Main3d>().isVisible()) threed::Save3DSettings();
    };
    act.stopWave = [] { ProgramSounds().StopWave(); };
    act.unloadAll = [] { UnloadAllForms(""); };
    // Looks the function up when the exit ends, so a setProgramEnd made after this sequence was
    // built still counts.
    act.endProgram = [] { programEnd()(); };
    return act;
  }
};

MainInterface::~MainInterface() = default;

// Exit is complete only in this file, so its delete has to stand here.
void MainInterface::ExitDeleter::operator()(Exit* exit) const { delete exit; }

void MainInterface::setProgramEnd(std::function<void()> end) { programEnd() = std::move(end); }

void MainInterface::Form_Unload(int16_t& cancel) {
  // A repeated request must meet the same sequence, or the progress of an exit under way would be
  // lost.
  if (!exit_) exit_.reset(new Exit(*this));
  cancel = exit_->sequence.closeRequest() ? 1 : 0;
}

// Unloading the window (at the end of the exit) is a close request that cannot be refused.
void MainInterface::Form_Unload() {
  int16_t cancel = 0;
  Form_Unload(cancel);
}

void MainInterface::Timer9_Timer() {
  // Before the first close request there is no sequence, and a tick does nothing.
  if (exit_) exit_->sequence.tick();
}

void MainInterface::ExitMorvek() {
  int16_t cancel = 1;
  errorreport::run("MainInterface", "Form_Unload", [&] { Form_Unload(cancel); });
}

void MainInterface::Image1_Click() { ExitMorvek(); }

void MainInterface::EndWithoutFarewell() {
  // With no main window there is no sequence to run, so the program ends at once and nothing is
  // saved from here.
  if (!forms::isLoaded<MainInterface>()) {
    programEnd()();
    return;
  }
  // Until start-up has loaded the settings and the personality, saving would overwrite them.
  const bool loaded = !g.StartingUp;
  MainInterface& window = forms::get<MainInterface>();
  if (!window.exit_) window.exit_.reset(new Exit(window));
  window.exit_->sequence.endWithoutFarewell(loaded);
}

void MainInterface::closeEvent(QCloseEvent* event) {
  // Starts as refused: if Form_Unload fails before it sets the flag, a close event that gets past
  // the report is ignored and the window stays.
  int16_t cancel = 1;
  errorreport::run("MainInterface", "Form_Unload", [&] { Form_Unload(cancel); });
  if (cancel)
    event->ignore();
  else
    event->accept();
}
