// The personality files, the options and the turn's logging as a user meets them in the real
// program offscreen: started on a fresh default data root with the real engine library and
// real speech, every window opened from the main menu, the font and colour dialogs answered in
// the real widget dialogs.
#include <QColorDialog>
#include <QFile>
#include <QFontDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include "core/Engine.h"
#include "core/settings/SettingsWriter.h"
#include "core/tests/startup_fixture.h"
#include "core/turn/TurnDriver.h"
#include "core/windows/LoadPersonality.h"
#include "core/windows/MsgReplace.h"
#include "core/windows/NewPers.h"
#include "core/windows/POptions.h"
#include "core/windows/WordWeights.h"
#include "editors/windows/ISay.h"
#include "editors/windows/MindEd.h"
#include "generation/windows/NLGKit.h"
#include "platform/tests/answer_dialog.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"

namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class FirstRunPersonality : public StartupFixture {
 protected:
  // The program started as a new user starts it, the user named and the chat docked into the
  // main window, where the user types.
  void startAsAUser() {
    startThroughIntro(start());
    ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
    g.Talkative = false;
    forms::get<ChatWindow>().Image2_Click();
    say("Ann.");
  }
  static MainInterface& mainWindow() { return forms::get<MainInterface>(); }
  static MainMenus& menus() { return forms::get<MainMenus>(); }
  void say(const std::string& line) { typeTurn(mainWindow(), mainWindow().Text2, line); }
  // Types `text` at the start of the box, in front of what it holds, as a user who clicks
  // into the box and types.
  static void typeAtStart(TextBox& box, const std::string& text) {
    if (auto* editor = box.findChild<QPlainTextEdit*>()) {
      editor->setFocus();
      editor->moveCursor(QTextCursor::Start);
      QTest::keyClicks(editor, QString::fromStdString(text));
    } else if (auto* line = box.findChild<QLineEdit*>()) {
      line->setFocus();
      line->home(false);
      QTest::keyClicks(line, QString::fromStdString(text));
    } else {
      ADD_FAILURE() << "no editor in the box";
    }
  }
  std::string personalityFile(const std::string& name) const {
    return readData(QString::fromStdString("Personalities/" + name));
  }
  bool personalityFileExists(const std::string& name) const {
    return QFile::exists(dataRoot() + QString::fromStdString("Personalities/" + name));
  }
  // A new personality made in the New Personality window; replacing one answers Yes.
  void createPersonality(const std::string& name, bool replaces) {
    menus().mnuNewPersonality->trigger();
    NewPers& window = forms::get<NewPers>();
    window.Text2.setText(name);
    if (replaces) dialogs->answerMessage(vbYes);
    window.Picture2.click();
    ASSERT_EQ(g.CurrentPersonality, name);
  }
};

}  // namespace

// A word-weight build leaves no pair file in "Data", when it succeeds and when it fails.
TEST_F(FirstRunPersonality, WordWeightBuildsLeaveNoPairFile) {
  startAsAUser();
  menus().mnuPRO->trigger();
  forms::get<MindEd>().Image10.click();
  WordWeights& weights = forms::get<WordWeights>();
  ASSERT_TRUE(weights.isVisible());
  const QString pairFile = dataRoot() + "Data/Mira.w3tmp";
  weights.Image1.click();
  EXPECT_EQ(weights.Label1.text1252(), "Done!");
  EXPECT_TRUE(personalityFileExists("Mira.dt3"));
  EXPECT_FALSE(QFile::exists(pairFile));

  // The map cannot be written (a folder stands in its place): the failure is reported and the
  // pair file goes all the same.
  ASSERT_TRUE(QFile::remove(dataRoot() + "Personalities/Mira.dt3"));
  ASSERT_TRUE(QDir().mkpath(dataRoot() + "Personalities/Mira.dt3"));
  dialogs->clear();
  weights.Image1.click();
  EXPECT_NE(weights.Label1.text1252(), "Done!");
  EXPECT_FALSE(dialogs->shown().empty());
  EXPECT_FALSE(QFile::exists(pairFile));
}

// Each personality's note is its own: a new personality's chooser shows no note of the one
// before, and a note is saved for the personality whose note the box shows.
TEST_F(FirstRunPersonality, NotesStayWithTheirPersonality) {
  startAsAUser();
  menus().mnuChoosePersonality->trigger();
  LoadPersonality& chooser = forms::get<LoadPersonality>();
  ASSERT_TRUE(chooser.isVisible());
  typeAtStart(chooser.Text1, "old note");
  dialogs->answerMessage(vbYes);
  chooser.Image2.click();
  EXPECT_EQ(personalityFile("Mira.not"), "old note\r\n");

  createPersonality("Tour", false);
  menus().mnuChoosePersonality->trigger();
  EXPECT_EQ(chooser.Label1.text1252(), "Tour");
  EXPECT_EQ(chooser.Text1.Text(), "");
  typeAtStart(chooser.Text1, "Tour note");
  dialogs->clear();
  dialogs->answerMessage(vbYes);
  chooser.Image2.click();
  ASSERT_FALSE(dialogs->shown().empty());
  EXPECT_EQ(dialogs->shown().back().text, "Do you want to save the note for Tour Personality?");
  EXPECT_EQ(personalityFile("Tour.not"), "Tour note\r\n");
  EXPECT_EQ(personalityFile("Mira.not"), "old note\r\n");

  // Mira clicked in the list shows her note; saving it writes her file, not Tour's.
  const auto mira = chooser.List1.findItems(QStringLiteral("Mira"), Qt::MatchExactly);
  ASSERT_EQ(mira.size(), 1);
  chooser.List1.setCurrentItem(mira.front());
  EXPECT_EQ(chooser.Text1.Text(), "old note");
  typeAtStart(chooser.Text1, "Her ");
  dialogs->clear();
  dialogs->answerMessage(vbYes);
  chooser.Image2.click();
  EXPECT_EQ(dialogs->shown().back().text, "Do you want to save the note for Mira Personality?");
  EXPECT_EQ(personalityFile("Mira.not"), "Her old note\r\n");
  EXPECT_EQ(personalityFile("Tour.not"), "Tour note\r\n");
}

// Replacing a personality removes its generated sentence lists with the rest of its files:
// the new personality's kit shows none of the old sentences.
TEST_F(FirstRunPersonality, ReplacingAPersonalityRemovesItsSentenceLists) {
  startAsAUser();
  menus().NLGKitMenu->trigger();
  NLGKit& kit = forms::get<NLGKit>();
  QTest::mouseClick(&kit.Command1, Qt::LeftButton);
  // The master-list search runs until it has found a sentence; the user then stops it.
  QTimer stopWhenFound;
  QObject::connect(&stopWhenFound, &QTimer::timeout, [&] {
    if (kit.List1.count() > 0) kit.Command4.click();
  });
  stopWhenFound.start(50);
  QTimer::singleShot(90000, [&] { kit.Command4.click(); });
  QTest::mouseClick(&kit.Command3, Qt::LeftButton);
  stopWhenFound.stop();
  ASSERT_GT(kit.List1.count(), 0);
  kit.Text3.setText("The rain is soft tonight.");
  kit.Command7.click();
  ASSERT_TRUE(personalityFileExists("Mira.lgs"));
  ASSERT_TRUE(personalityFileExists("Mira.lgq"));

  createPersonality("Mira", true);
  for (const char* extension : {".dt3", ".lg1", ".lg2", ".lg3", ".lgs", ".lgq", ".not"})
    EXPECT_FALSE(personalityFileExists(std::string("Mira") + extension)) << extension;
  menus().NLGKitMenu->trigger();
  EXPECT_EQ(forms::get<NLGKit>().List1.count(), 0);
  EXPECT_EQ(forms::get<NLGKit>().List2.count(), 0);
}

// The character's chat font in Main Options: the font dialog opens on the chat text's font, so
// OK without a change (and Cancel in the colour dialog) leaves the chat text as it was.
TEST_F(FirstRunPersonality, ChatFontDialogOpensOnTheCurrentFont) {
  startAsAUser();
  menus().mnuMainOptions->trigger();
  POptions& options = forms::get<POptions>();
  TextBox& reply = mainWindow().replyBox();
  const std::string family = reply.FontName();
  const double size = reply.FontSize();
  ASSERT_FALSE(reply.FontItalic());
  {
    const RealDialogs real;
    QFont offered;
    const auto fontShown = answerNextDialog<QFontDialog>([&](QFontDialog& d) {
      offered = d.currentFont();
      d.accept();
    });
    const auto colourShown = answerNextDialog<QColorDialog>([](QColorDialog& d) { d.reject(); });
    options.Command1.click();
    EXPECT_TRUE(*fontShown);
    EXPECT_TRUE(*colourShown);
    EXPECT_EQ(offered.family().toStdString(), family);
    EXPECT_FALSE(offered.italic()) << offered.styleName().toStdString();
    EXPECT_FALSE(offered.bold()) << offered.styleName().toStdString();
  }
  EXPECT_FALSE(reply.FontItalic());
  EXPECT_FALSE(reply.FontBold());
  EXPECT_EQ(reply.FontName(), family);
  EXPECT_DOUBLE_EQ(reply.FontSize(), size);
  SaveSettings();
  EXPECT_TRUE(contains(readData("Data/Settings.dat"), "\r\nMorvFontItalic=False\r\n"));
}

// Every reply the user sees is in the chat log and in the reply correction's rows: an I-say
// rule's answer and a greeting as much as the engine's replies.
TEST_F(FirstRunPersonality, ScriptedRepliesAreLoggedAndOfferedForCorrection) {
  startAsAUser();
  menus().ISayMenu->trigger();
  ISay& rules = forms::get<ISay>();
  rules.Text1.setText("lucky number");
  rules.Text2.setText("Violet, like the evening sky.");
  rules.Image1.click();
  const std::string& log = forms::get<ChatLog>().transcriptBox().Text();
  MsgReplace& corrections = forms::get<MsgReplace>();

  say("What is your lucky number?");
  EXPECT_EQ(g.LastOutMessage, "Violet, like the evening sky.");
  EXPECT_TRUE(contains(log,
                       "Ann: What is your lucky number?\r\nMira: Violet, like the "
                       "evening sky.\r\n"))
      << log;
  EXPECT_EQ(corrections.Text13.Text(), "Violet, like the evening sky.");
  // The engine's last reply is the one she gave: a line that only reacts is about it.
  EXPECT_EQ(engine::GetRawOutMessage(), "Violet, like the evening sky.");

  say("I like the rain.");
  const std::string engineReply = g.LastOutMessage;
  EXPECT_TRUE(contains(log, "Mira: " + engineReply + "\r\n")) << log;
  EXPECT_EQ(corrections.Text7.Text(), "Violet, like the evening sky.");
  EXPECT_EQ(corrections.Text13.Text(), engineReply);
}
