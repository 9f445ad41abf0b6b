// The windows' side of the neighbours.
#include "program/ProgramNeighbours.h"

#include "core/windows/CoreNeighbours.h"
#include "editors/windows/Awareness.h"
#include "editors/windows/MindEd.h"
#include "generation/windows/GenerationNeighbours.h"
#include "online/windows/OnlineNeighbours.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

namespace {

MainInterface& mainWindow() { return forms::get<MainInterface>(); }
ChatWindow& chatWindow() { return forms::get<ChatWindow>(); }

class CoreWindowsNeighbours : public CoreNeighbours {
 public:
  void showMainWindow() override { mainWindow().Show(); }
  void giveKeyboardToInput() override { GiveKeyboardToInput(); }
  void startSensor() override {
    mainWindow().TurnOnVagina();
    mainWindow().sensorTimer().setEnabled(true);
  }
  std::array<TextBox*, 2> replyBoxes() override {
    return {&mainWindow().replyBox(), &chatWindow().replyBox()};
  }
  std::array<TextBox*, 2> inputBoxes() override {
    return {&mainWindow().inputBox(), &chatWindow().inputBox()};
  }
  void showDrivesEditor() override { forms::get<Awareness>().Show(); }
  void showTuningWindow() override { forms::get<MindEd>().Show(); }
};

class GenerationWindowsNeighbours : public GenerationNeighbours {
 public:
  void appendDreamLog(const std::string& line) override {
    auto& log = mainWindow().dreamLog();
    log.setText(log.Text() + line);
  }
  void setDreamTimer(bool on) override { mainWindow().dreamTimer().setEnabled(on); }
};

class OnlineWindowsNeighbours : public OnlineNeighbours {
 public:
  void focusInputBox() override {
    if (chatWindow().Visible())
      chatWindow().inputBox().SetFocus();
    else
      mainWindow().inputBox().SetFocus();
  }
  QLabel& newsPicture() override { return mainWindow().NewsImage; }
};

}  // namespace

void InstallProgramNeighbours() {
  static CoreWindowsNeighbours coreWindows;
  static GenerationWindowsNeighbours generationWindows;
  static OnlineWindowsNeighbours onlineWindows;
  neighbours::install<CoreNeighbours>(&coreWindows);
  neighbours::install<GenerationNeighbours>(&generationWindows);
  neighbours::install<OnlineNeighbours>(&onlineWindows);
}
