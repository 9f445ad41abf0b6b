// The windows' side of the views: each step the logic asks for, on the controls of the window
// that shows it. Installed when the windows library is loaded, so every program that links
// the windows has them from its first line on.
#include <QPixmap>

#include "core/Views.h"
#include "core/windows/LoadPersonality.h"
#include "core/windows/MsgReplace.h"
#include "core/windows/POptions.h"
#include "core/windows/WordWeights.h"
#include "editors/windows/MindEd.h"
#include "online/windows/DizevirEdod.h"
#include "presentation/SceneLoader.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/BallProps.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/ReplyOutput.h"

namespace {

// Carries out the program logic's view calls on the controls of the windows. Four objects at the
// end of the file, one per view interface, are handed to views::install while static data is being
// set up, and the logic then reaches the windows through them. They hold no state: a form is
// fetched with forms::get at the moment of a call, which can be what first creates it. Text
// settings shared by the console and the chat window are written to both, while fonts are read
// back from the main window alone.
MainInterface& mainWindow() { return forms::get<MainInterface>(); }
ChatWindow& chatWindow() { return forms::get<ChatWindow>(); }
POptions& options() { return forms::get<POptions>(); }
SceneManager& scenes() { return forms::get<SceneManager>(); }

// Both reply boxes, or both input boxes: the main window's console and the chat window's.
std::array<TextBox*, 2> replyBoxes() { return {&mainWindow().Text1, &chatWindow().Text1}; }
std::array<TextBox*, 2> inputBoxes() { return {&mainWindow().Text2, &chatWindow().Text2}; }

// The braces fill BoxFont by position, so this order has to match the order BoxFont expects: name,
// size, bold, italic, colour.
BoxFont fontOf(const TextBox& box) {
  return {box.FontName(), box.FontSize(), box.FontBold(), box.FontItalic(), box.ForeColor()};
}

// The steps of a conversation turn: ending the wait, showing and speaking the reply, and bringing
// the log, correction and options windows up to date.
class TurnWindows : public TurnView {
 public:
  // While this timer runs, its handler counts ResponseTicks and calls engine::ForceReturn once the
  // count reaches MessageDelay, so it has to stop when the wait for a reply is over.
  void stopResponseTimer() override { mainWindow().ResponseTimeTimer.setEnabled(false); }
  void clearThinkingPictures() override {
    mainWindow().Image6.clearPicture();
    chatWindow().Image4.clear();
  }
  // Both boxes are unlocked together because the next line may be typed in either window.
  void unlockInput() override {
    mainWindow().Text2.setLocked(false);
    chatWindow().Text2.setLocked(false);
  }
  void publishReply() override { PublishOutMessage(); }
  void speakReply() override { SpeakOutMessage(); }
  bool triggerHeld() override { return scenes().Check2.Value() == 1; }
  void animateTriggerPicture() override { mainWindow().Timer13.setEnabled(true); }
  void showStillTriggerPicture() override { mainWindow().ShowStillTriggerPicture(); }
  std::string chatLogText() override { return forms::get<ChatLog>().Text1.Text(); }
  // The caret is placed after the new text is in, at position 65000, which lies beyond the end of
  // any shorter log.
  void setChatLogText(const std::string& text) override {
    auto& log = forms::get<ChatLog>();
    log.Text1.setText(text);
    log.Text1.setSelStart(65000);
  }
  // The call inside differs from this method only by its capital P: it reaches the free function
  // and does not recurse.
  void populateReplaceMem(bool twoReplies, const std::string& secondReply) override {
    PopulateReplaceMem(twoReplies, secondReply);
  }
  void showUserName(const std::string& name) override { options().Text2.setText(name); }
  void showMemorySize(int64_t thousands) override {
    options().Label1.setText(QString::number(thousands));
  }
};

// Puts settings on the controls that show them and reads back the few that the logic needs. Check
// boxes take 1 for ticked and 0 for clear.
class SettingsWindows : public SettingsView {
 public:
  void setSceneSoundSwitch(bool on) override { scenes().Check3.setValue(on ? 1 : 0); }
  void setAutoTriggerSwitch(bool on) override { scenes().Check1.setValue(on ? 1 : 0); }
  int sceneSizeSlider() override { return scenes().ucSlider3.Value(); }

  // This and the four methods after it can only tick a box. None of them unticks one, so a box
  // that is already ticked stays ticked when the call is not made.
  void checkLearning() override { options().Check4.setValue(1); }
  void checkTeaching() override { options().Check9.setValue(1); }
  void checkUserVoice() override { options().Check1.setValue(1); }
  void checkTalkative() override { options().Check5.setValue(1); }
  void checkSuggestible() override { options().Check8.setValue(1); }
  void showUserName(const std::string& name) override { options().Text2.setText(name); }
  void showBotName(const std::string& name) override { options().Text1.setText(name); }
  void showIdleSeconds(const std::string& seconds) override { options().Text3.setText(seconds); }
  // '2' selects Option2 and 'R' selects Option5. Any other character, a lower-case 'r' included,
  // falls back to Option1.
  void chooseReplyMode(char mode) override {
    if (mode == '2')
      options().Option2.setValue(true);
    else if (mode == 'R')
      options().Option5.setValue(true);
    else
      options().Option1.setValue(true);
  }
  void setQuestionFrequency(int frequency) override { options().ucSlider4.setValue(frequency); }
  void chooseMemoryPriority(bool shortMemory) override {
    (shortMemory ? options().Option3 : options().Option4).setValue(true);
  }
  // The isLoaded test comes first so that asking does not create the options window. While that
  // window has not been made, the answer is false.
  bool multithreadedChecked() override {
    return forms::isLoaded<POptions>() && options().Check7.Value() == 1;
  }

  // Timer3's handler switches the timer off when the last reply contains "your turn.", and this
  // call sets it going again.
  void startSelfTalk() override { mainWindow().Timer3.setEnabled(true); }

  void setReplyFontName(const std::string& name) override {
    for (TextBox* box : replyBoxes()) box->setFontName(name);
  }
  void setReplyFontSize(double size) override {
    for (TextBox* box : replyBoxes()) box->setFontSize(size);
  }
  void setReplyFontColor(int32_t colour) override {
    for (TextBox* box : replyBoxes()) box->setForeColor(colour);
  }
  // Unlike setReplyFontSize, this leaves the chat window's reply box at its own size, so the two
  // boxes can differ afterwards.
  void setMainReplyFontSize(double size) override { mainWindow().Text1.setFontSize(size); }
  void setInputFontName(const std::string& name) override {
    for (TextBox* box : inputBoxes()) box->setFontName(name);
  }
  void setInputFontSize(double size) override {
    for (TextBox* box : inputBoxes()) box->setFontSize(size);
  }
  void setInputFontColor(int32_t colour) override {
    for (TextBox* box : inputBoxes()) box->setForeColor(colour);
  }
  // The main window's box answers for both. That holds for the input boxes set through this class,
  // but after setMainReplyFontSize the size given here may not be the chat window's.
  BoxFont replyFont() override { return fontOf(mainWindow().Text1); }
  BoxFont inputFont() override { return fontOf(mainWindow().Text2); }

  void setLibraryMultiplier(int value) override {
    forms::get<DizevirEdod>().ucSlider4.setValue(value);
  }
  void showAutosaveMinutes(const std::string& minutes) override {
    forms::get<LoadPersonality>().Text2.setText(minutes);
  }
  void setWordWeightSlider(int value) override {
    forms::get<WordWeights>().ucSlider1.setValue(value);
  }
};

// The steps of program start: first control values, window sizes, the first scene and the order in
// which windows appear, which the caller decides.
class StartupWindows : public StartupView {
 public:
  void setBallPictures(const QImage& picture) override {
    auto& main = mainWindow();
    for (EasyButton* button : {&main.EasyButton1, &main.EasyButton2, &main.EasyButton3,
                               &main.EasyButton4, &main.EasyButton5})
      button->setPicture(picture);
  }
  void setBallSwitches() override {
    auto& balls = forms::get<BallProps>();
    balls.Check2.setValue(1);
    balls.Check7.setValue(1);
    balls.Option1.setValue(true);
  }
  void setSceneVolumeSlider(int value) override { scenes().ucSlider4.setValue(value); }
  void loadMindProfile(const std::string& name) override {
    forms::get<MindEd>().LoadMindProfile(name);
  }
  void checkLibrary() override { forms::get<DizevirEdod>().Check1.setValue(1); }
  void speakLoad() override { mainWindow().SpeakLoad(); }
  // Derives the window and its scene picture from one width, cutting fractions off. For 900 the
  // window becomes 900 by 679 (900 / 1.325), and the picture sits at 60, 56 and measures 780 by
  // 557. The picture is worked out from the window's actual size, so the resize has to come first.
  void sizeMainWindow(int sceneWidth) override {
    auto& main = mainWindow();
    const double width = sceneWidth;
    main.resize(static_cast<int>(width), static_cast<int>(width / 1.325));
    scenes().ResetSkinForResize();
    // One fifteenth of the width is left free on each side, which keeps the picture centred.
    const double pictureWidth = main.width() - 2 * (main.width() / 15.0);
    main.MainPic.setGeometry(static_cast<int>(main.width() / 15.0),
                             static_cast<int>(main.height() / 12.0), static_cast<int>(pictureWidth),
                             static_cast<int>(pictureWidth / 1.4));
  }
  void loadScene() override { LoadScene(); }
  void setSceneSizeSlider(int value) override { scenes().ucSlider3.setValue(value); }
  // Only the main window's size is tested, but both boxes are changed. A size of 34.5 leaves them
  // alone; 35 or more puts both at 9.75.
  void limitInputFont() override {
    if (mainWindow().Text2.FontSize() < 35) return;
    mainWindow().Text2.setFontSize(9.75);
    chatWindow().Text2.setFontSize(9.75);
  }
  // Gives the row of a scene name, or -1 when it is not listed. The loop runs on after a match, so
  // a name at rows 2 and 5 gives 5.
  int sceneListRow(const std::string& name) override {
    int found = -1;
    for (int row = 0; row < scenes().ListCount(); ++row)
      if (scenes().List(row) == name) found = row;
    return found;
  }
  void startAutosaveTimer() override {
    forms::get<LoadPersonality>().SavePersonalityTimer.setEnabled(true);
  }
  void showSceneWindow() override { scenes().Show(); }
  void showMainWindow() override { mainWindow().Show(); }
  void showChatWindow() override { chatWindow().Show(); }
};

class SceneWindows : public SceneView {
 public:
  // A QPixmap belongs to the GUI thread, so this must be called there; the logic itself passes
  // only a QImage.
  void setScenePicture(const QImage& picture) override {
    mainWindow().MainPic.setPicture(QPixmap::fromImage(picture));
  }
  void chooseSkin(const std::string& name) override { scenes().ChooseSkin(name); }
  void startChannelPoll() override { mainWindow().Timer14.setEnabled(true); }
};

// views::install receives the addresses of these objects, so they have static storage and last as
// long as the program. They stand above `installed` because static data in one file is initialised
// from top to bottom.
TurnWindows turnWindows;
SettingsWindows settingsWindows;
StartupWindows startupWindows;
SceneWindows sceneWindows;

// The constant exists for its initialiser, which does the registration. The lambda passes
// addresses only and fetches no form, since no widget can be made before the QApplication exists.
const bool installed = [] {
  views::install(&turnWindows, &settingsWindows, &startupWindows, &sceneWindows);
  return true;
}();

}  // namespace
