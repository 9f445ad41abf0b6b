// The windows' side of the views.
#include "program/ProgramViews.h"

#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <cmath>

#include "core/Globals.h"
#include "core/Views.h"
#include "core/turn/TurnDriver.h"
#include "core/windows/LoadPersonality.h"
#include "core/windows/MemoryLoadNotice.h"
#include "core/windows/MsgReplace.h"
#include "core/windows/POptions.h"
#include "core/windows/WordWeights.h"
#include "editors/windows/MindEd.h"
#include "online/windows/DizevirEdod.h"
#include "online/windows/ImageShow.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"
#include "presentation/MainSpeech.h"
#include "presentation/ReplyOutput.h"
#include "presentation/SceneLoader.h"
#include "presentation/SkinSizes.h"
#include "presentation/windows/Full3D.h"
#include "presentation/windows/SceneManager.h"
#include "program/ProgramNeighbours.h"
#include "shell/StartLayout.h"
#include "shell/windows/BallProps.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "threed/head/windows/Main3d.h"
#include "threed/land/windows/Morvek3D.h"
#include "threed/views/HeadView.h"

namespace {

MainInterface& mainWindow() { return forms::get<MainInterface>(); }
ChatWindow& chatWindow() { return forms::get<ChatWindow>(); }
POptions& options() { return forms::get<POptions>(); }
SceneManager& scenes() { return forms::get<SceneManager>(); }

// Both reply boxes, or both input boxes: the main window's console and the chat window's.
std::array<TextBox*, 2> replyBoxes() {
  return {&mainWindow().replyBox(), &chatWindow().replyBox()};
}
std::array<TextBox*, 2> inputBoxes() {
  return {&mainWindow().inputBox(), &chatWindow().inputBox()};
}

BoxFont fontOf(const TextBox& box) {
  return {box.FontName(), box.FontSize(), box.FontBold(), box.FontItalic(), box.ForeColor()};
}

TextBox& inputBox(TurnInput box) {
  switch (box) {
    case TurnInput::Console: return mainWindow().inputBox();
    case TurnInput::Chat: return chatWindow().inputBox();
    case TurnInput::FullScreen: return forms::get<Full3D>().Text1;
    case TurnInput::Land: break;
  }
  return forms::get<Morvek3D>().Text1;
}

Timer& turnTimer(TurnInput box) {
  switch (box) {
    case TurnInput::Console: return mainWindow().Timer25;
    case TurnInput::Chat: return chatWindow().Timer25;
    case TurnInput::FullScreen: return forms::get<Full3D>().Timer25;
    case TurnInput::Land: break;
  }
  return forms::get<Morvek3D>().Timer25;
}

// The longest a typed turn waits for a blink of the character to end; a blink takes well under
// a second, so only a blink timer that never stops reaches it.
constexpr int kBlinkWaitMs = 3000;

// The options window's multithread box is checked (never, when the window was not opened).
bool multithreaded() {
  return forms::isLoaded<POptions>() && options().multithreadBox().Value() == 1;
}

// Whether `box`'s turn waits for a running blink to end: the chat window's with the options'
// multithreading, the full-screen window's and the land's also while the 3D head shows its view.
bool waitsForBlink(TurnInput box) {
  if (box == TurnInput::Console) return false;
  return multithreaded() || (box != TurnInput::Chat && threed::HeadViewShown());
}

bool blinking() { return mainWindow().blinkTimer().Enabled(); }

void unlockInputBoxes() {
  for (TextBox* box : inputBoxes()) box->setLocked(false);
}

// The trigger picture as the turn's reply wants it, unless the scene window's "Hold trigger"
// switch holds it.
void showTriggerPicture(TriggerPicture trigger) {
  if (trigger == TriggerPicture::Unchanged || scenes().holdTriggerSwitch().Value() == 1) return;
  if (trigger == TriggerPicture::Still) {
    mainWindow().ShowStillTriggerPicture();
    return;
  }
  g.TriggerState = trigger == TriggerPicture::Open ? "Open" : "Closed";
  mainWindow().triggerTimer().setEnabled(true);
}

class TurnWindows : public TurnView {
 public:
  void armTurn(TurnInput box, bool on) override {
    if (on) {
      mainWindow().ResponseTimeTimer.setEnabled(true);
      mainWindow().ResponseTimer2.setEnabled(true);
    }
    turnTimer(box).setEnabled(on);
  }
  void showThinking() override {
    auto& main = mainWindow();
    main.thinkingIndicator().setPicture(main.thinkingLook());
    QLabel& indicator = chatWindow().thinkingIndicator();
    indicator.setPixmap(main.thinkingLook().scaled(indicator.size(), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation));
  }
  std::string takeTypedLine(TurnInput box, bool keep) override {
    turnTimer(box).setEnabled(false);
    if (waitsForBlink(box) && blinking())
      events::waitUntil([] { return !blinking(); }, kBlinkWaitMs);
    const std::string line = inputBox(box).Text();
    if (!keep) inputBox(box).setText("");
    return line;
  }
  void speakUserLine(TurnInput box) override {
    SpeakInMessageUser();
    inputBox(box).setText("");
  }
  void showTurn(const TurnOutcome& outcome) override {
    if (outcome.responseLimitEnds) mainWindow().ResponseTimeTimer.setEnabled(false);
    if (outcome.selfTalk) mainWindow().selfTalkTimer().setEnabled(true);
    errorreport::Steps shown("MainInterface", "CPPEngineStart");
    shown(6, [&] { showTriggerPicture(outcome.trigger); });
    shown(7, [&] { forms::get<ChatLog>().showTranscript(outcome.transcript); });
    shown(8, [&] { PopulateReplaceMem(outcome.twoReplies, outcome.secondReply); });
    errorreport::Steps step("MainInterface", "WrapItUp");
    step(4, [] {
      mainWindow().thinkingIndicator().clearPicture();
      chatWindow().thinkingIndicator().clear();
    });
    step(7, [] { PublishOutMessage(); });
    step(6, [&] {
      if (const auto& showReplyPicture = ProgramTurnHooks().ShowReplyPicture)
        showReplyPicture(outcome.reply);
    });
    step(8, [] { SpeakOutMessage(); });
    unlockInputBoxes();
    if (outcome.relevance)
      errorreport::run("MainInterface", "GetLastRel",
                       [&] { forms::get<MindEd>().showLastRelevance(*outcome.relevance); });
  }
};

class ReplyWindows : public ReplyView {
 public:
  void sayReply() override {
    PublishOutMessage();
    SpeakOutMessage();
  }
  void showReply(const std::string& text) override {
    if (chatWindow().Visible())
      chatWindow().replyBox().setText(text);
    else
      mainWindow().replyBox().setText(text);
  }
  void showReplyInChatWindow(const std::string& text) override {
    if (chatWindow().Visible()) chatWindow().replyBox().setText(text);
  }
  void unlockInput() override { unlockInputBoxes(); }
  void unlockConsoleInput() override { mainWindow().inputBox().setLocked(false); }
};

class SettingsWindows : public SettingsView {
 public:
  void setSceneSoundSwitch(bool on) override { scenes().soundSwitch().setValue(on ? 1 : 0); }
  void setAutoTriggerSwitch(bool on) override { scenes().triggerSwitch().setValue(on ? 1 : 0); }
  int sceneSizeSlider() override { return scenes().sizeSlider().Value(); }

  void checkLearning() override { options().learningBox().setValue(1); }
  void checkTeaching() override { options().teachingBox().setValue(1); }
  void checkUserVoice() override { options().userVoiceBox().setValue(1); }
  void checkTalkative() override { options().talkativeBox().setValue(1); }
  void checkSuggestible() override { options().suggestibleBox().setValue(1); }
  void showUserName(const std::string& name) override { options().userNameBox().setText(name); }
  void showMemorySize(int64_t thousands) override {
    options().memorySizeLabel().setText(QString::number(thousands));
  }
  // A chat window made before the settings arrived takes the name as its caption now.
  void showBotName(const std::string& name) override {
    options().botNameBox().setText(name);
    if (forms::isLoaded<ChatWindow>()) chatWindow().showCharacterName();
  }
  void showIdleSeconds(const std::string& seconds) override {
    options().idleSecondsBox().setText(seconds);
  }
  void chooseReplyMode(char mode) override {
    if (mode == '2')
      options().replyModeTwo().setValue(true);
    else if (mode == 'R')
      options().replyModeRandom().setValue(true);
    else
      options().replyModeOne().setValue(true);
  }
  void setQuestionFrequency(int frequency) override {
    options().questionSlider().setValue(frequency);
  }
  void chooseMemoryPriority(bool shortMemory) override {
    (shortMemory ? options().shortMemoryOption() : options().longMemoryOption()).setValue(true);
  }
  bool multithreadedChecked() override { return multithreaded(); }

  void setSelfTalk(bool on) override { mainWindow().selfTalkTimer().setEnabled(on); }

  void setReplyFontName(const std::string& name) override {
    for (TextBox* box : replyBoxes()) box->setFontName(name);
  }
  void setReplyFontSize(double size) override {
    for (TextBox* box : replyBoxes()) box->setFontSize(size);
  }
  void setReplyFontColor(int32_t colour) override {
    for (TextBox* box : replyBoxes()) box->setForeColor(colour);
  }
  void setMainReplyFontSize(double size) override { mainWindow().replyBox().setFontSize(size); }
  void setInputFontName(const std::string& name) override {
    for (TextBox* box : inputBoxes()) box->setFontName(name);
  }
  void setInputFontSize(double size) override {
    for (TextBox* box : inputBoxes()) box->setFontSize(size);
  }
  void setInputFontColor(int32_t colour) override {
    for (TextBox* box : inputBoxes()) box->setForeColor(colour);
  }
  BoxFont replyFont() override { return fontOf(mainWindow().replyBox()); }
  BoxFont inputFont() override { return fontOf(mainWindow().inputBox()); }

  void setLibraryMultiplier(int value) override {
    forms::get<DizevirEdod>().multiplierSlider().setValue(value);
  }
  void showAutosaveMinutes(const std::string& minutes) override {
    forms::get<LoadPersonality>().autosaveBox().setText(minutes);
  }
  void setWordWeightSlider(int value) override {
    forms::get<WordWeights>().weightSlider().setValue(value);
  }
};

// Runs its work once, on the first pass of the event loop after the watched window's next
// paint, when the picture has gone to the screen; or after kLongestWaitMs when no paint comes
// (a window that is not shown or is covered). It lives as the window's child, so a window
// unloaded before then takes the work with it.
class AfterFirstPaint : public QObject {
 public:
  static constexpr int kLongestWaitMs = 1000;

  AfterFirstPaint(QWidget& window, std::function<void()> work)
      : QObject(&window), work_(std::move(work)) {
    window.installEventFilter(this);
    QTimer::singleShot(kLongestWaitMs, this, [this] { run(); });
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, this, [this] { run(); });
    }
    return false;
  }

 private:
  void run() {
    if (!work_) return;
    parent()->removeEventFilter(this);
    const std::function<void()> work = std::move(work_);
    work_ = nullptr;
    deleteLater();
    work();
  }

  std::function<void()> work_;
  bool painted_ = false;
};

class StartupWindows : public StartupView {
 public:
  void setBallPictures(const QImage& picture) override {
    for (EasyButton* button : mainWindow().ballButtons()) button->setPicture(picture);
  }
  void setBallSwitches() override {
    auto& balls = forms::get<BallProps>();
    balls.bounceSwitch().setValue(1);
    balls.ballSoundSwitch().setValue(1);
  }
  void selectOneBall() override { forms::get<BallProps>().oneBallOption().setValue(true); }
  void setSceneVolumeSlider(int value) override { scenes().volumeSlider().setValue(value); }
  void loadMindProfile(const std::string& name) override {
    forms::get<MindEd>().LoadMindProfile(name);
  }
  void checkLibrary() override { forms::get<DizevirEdod>().librarySwitch().setValue(1); }
  void speakLoad() override { ProgramSpeech().SpeakLoad(); }
  void sizeMainWindow(int sceneWidth) override {
    auto& main = mainWindow();
    scenes().SizeMainWindow(sceneWidth);
    scenes().ResetSkinForResize();
    main.MainPic.setGeometry(
        skinsizes::scenePicturePlace(QSizeF(main.size()), main.width()).toRect());
  }
  void loadScene() override { LoadScene(); }
  void setSceneSizeSlider(int value) override { scenes().sizeSlider().setValue(value); }
  void limitInputFont() override {
    if (mainWindow().inputBox().FontSize() < 35) return;
    mainWindow().inputBox().setFontSize(9.75);
    chatWindow().inputBox().setFontSize(9.75);
  }
  int sceneListRow(const std::string& name) override {
    int found = -1;
    for (int row = 0; row < scenes().ListCount(); ++row)
      if (scenes().List(row) == name) found = row;
    return found;
  }
  void startAutosaveTimer() override {
    forms::get<LoadPersonality>().SavePersonalityTimer.setEnabled(true);
  }
  // The first of them to be shown before the main window places all three at once, so none
  // covers another where the screen has room.
  void showSceneWindow() override {
    arrangeBeforeFirstShow();
    scenes().Show();
  }
  void showMainWindow() override {
    arrangeBeforeFirstShow();
    mainWindow().Show();
  }
  void showChatWindow() override {
    arrangeBeforeFirstShow();
    chatWindow().Show();
  }
  void afterMainWindowPainted(std::function<void()> work) override {
    new AfterFirstPaint(mainWindow(), std::move(work));
  }

 private:
  // The chat window may be up already (the skin detaches the chat): it is moved with the rest.
  static void arrangeBeforeFirstShow() {
    if (mainWindow().Visible()) return;
    const StartLayout layout =
        arrangeStartWindows(freeScreenArea(), windowFrameSize(mainWindow()),
                            windowFrameSize(scenes()), windowFrameSize(chatWindow()));
    mainWindow().placeAt(layout.main);
    scenes().placeAt(layout.scene);
    // A window that was up already is placed by its client area (X11's static gravity): its
    // title bar goes above the point, so the point moves down by the title bar's height.
    ChatWindow& chat = chatWindow();
    const int titleBar = windowFrameSize(chat).height() - chat.height();
    chat.placeAt(chat.isVisible() ? layout.chat + QPoint(0, titleBar) : layout.chat);
  }
};

class SceneWindows : public SceneView {
 public:
  void setScenePicture(const QImage& picture) override {
    mainWindow().MainPic.setPicture(QPixmap::fromImage(picture));
  }
  void chooseSkin(const std::string& name) override { scenes().ChooseSkin(name); }
  void startChannelPoll() override { mainWindow().channelPollTimer().setEnabled(true); }
};

}  // namespace

void AfterFirstPaintOf(QWidget& window, std::function<void()> work) {
  new AfterFirstPaint(window, std::move(work));
}

void InstallProgramViews() {
  static TurnWindows turnWindows;
  static ReplyWindows replyWindows;
  static SettingsWindows settingsWindows;
  static StartupWindows startupWindows;
  static SceneWindows sceneWindows;
  views::install(&turnWindows, &settingsWindows, &startupWindows, &sceneWindows, &replyWindows);
  InstallMemoryLoadNoticeWindow();
  InstallHeadWindows();
  InstallProgramNeighbours();
}
