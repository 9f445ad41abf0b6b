// The generation windows as a user meets them in the real program offscreen: started on a fresh
// default data root with the real engine library, the real parser and real speech, the windows
// opened from the main menu and their dialogs answered in the real widget dialogs.
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>

#include "core/settings/SettingsWriter.h"
#include "core/tests/startup_fixture.h"
#include "core/turn/TurnDriver.h"
#include "generation/DreamPicture.h"
#include "generation/Dreamer.h"
#include "generation/GeneratorState.h"
#include "generation/SentenceKit.h"
#include "generation/windows/DreamOptions.h"
#include "generation/windows/NLGKit.h"
#include "generation/windows/ReadText.h"
#include "generation/windows/SubMind.h"
#include "platform/TerminationSignals.h"
#include "platform/tests/answer_dialog.h"
#include "platform/tests/keep_screenshot.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"
#include "threed/views/ThreeDState.h"

namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class FirstRunGeneration : public StartupFixture {
 protected:
  void TearDown() override {
    MainInterface::setProgramEnd([] {});
    platform::installTerminationSignals({});
    StartupFixture::TearDown();
  }

  // The program started as a new user starts it, the opening line given and the chat docked
  // into the main window, where the user types.
  void startAsAUser() {
    startThroughIntro(start());
    ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
    g.Talkative = false;
    forms::get<ChatWindow>().Image2_Click();
  }
  static MainInterface& mainWindow() { return forms::get<MainInterface>(); }
  static MainMenus& menus() { return forms::get<MainMenus>(); }
  void say(const std::string& line) { typeTurn(mainWindow(), mainWindow().Text2, line); }
  // The kit opened from the menu with its tables processed from Mira's memory.
  NLGKit& processedKit() {
    menus().NLGKitMenu->trigger();
    NLGKit& kit = forms::get<NLGKit>();
    QTest::mouseClick(&kit.Command1, Qt::LeftButton);
    EXPECT_EQ(kit.Label3.text1252(), "NLG Kit has been processed for this personality. Reprocess?");
    return kit;
  }
  // Clicks the kit's Process button, which returns when the master-list search ends; a search
  // still running after a generous bound is stopped here, so that a fault fails the test
  // instead of hanging it. True when the search ended by itself.
  static bool searchEndsByItself(NLGKit& kit) {
    bool stoppedByTest = false;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&] {
      stoppedByTest = true;
      generatorState().StopProcessing1 = true;
    });
    bound.start(60000);
    QTest::mouseClick(&kit.Command3, Qt::LeftButton);
    return !stoppedByTest;
  }
  std::string settingsText() const { return readData("Data/Settings.dat"); }
};

enum class Ending { MenuExit, Signal };

class KitSearchAtTheEnd : public FirstRunGeneration,
                          public ::testing::WithParamInterface<Ending> {};

}  // namespace

// The user ends the program while the kit searches the master list: by the menu's Exit or by a
// kill. The search ends with the program, without its "Done!" box, and the program's end comes.
TEST_P(KitSearchAtTheEnd, EndsTheSearchAndTheProgram) {
  int ended = 0;
  MainInterface::setProgramEnd([&] { ++ended; });
  ASSERT_TRUE(
      platform::installTerminationSignals([](int) { MainInterface::EndWithoutFarewell(); }));
  startAsAUser();
  NLGKit& kit = processedKit();
  const QString lgs = dataRoot() + "Personalities/Mira.lgs";
  const Ending ending = GetParam();
  QTimer::singleShot(1500, [ending] {
    if (ending == Ending::MenuExit)
      menus().mnuExitMorvek->trigger();
    else
      std::raise(SIGTERM);
  });
  EXPECT_TRUE(searchEndsByItself(kit));
  EXPECT_TRUE(g.AppClosing);
  EXPECT_FALSE(generatorState().SearchRunning);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, 30000));
  for (const std::string& message : messages()) EXPECT_NE(message, "Done!");
  // Nothing writes the master list any more.
  const auto listAtTheEnd = files::readWhole(lgs);
  QTest::qWait(300);
  EXPECT_EQ(files::readWhole(lgs), listAtTheEnd);
}

INSTANTIATE_TEST_SUITE_P(Endings, KitSearchAtTheEnd,
                         ::testing::Values(Ending::MenuExit, Ending::Signal), [](const auto& info) {
                           return std::string(info.param == Ending::MenuExit ? "MenuExit"
                                                                             : "Signal");
                         });

// Closing the kit's window while it searches stops the search; the program goes on.
TEST_F(FirstRunGeneration, ClosingTheKitStopsItsSearch) {
  startAsAUser();
  NLGKit& kit = processedKit();
  kit.Show();
  QTimer::singleShot(1500, [&kit] { kit.close(); });
  EXPECT_TRUE(searchEndsByItself(kit));
  EXPECT_FALSE(forms::isLoaded<NLGKit>());
  EXPECT_FALSE(generatorState().SearchRunning);
  EXPECT_FALSE(g.AppClosing);
}

// "Use NLG Kit to chat" ticked before the kit was processed: the engine answers, not a
// sentence made of the line's last noun.
TEST_F(FirstRunGeneration, GeneratorWithoutTablesLeavesTheEngineReply) {
  startAsAUser();
  say("Ann.");
  menus().NLGKitMenu->trigger();
  NLGKit& kit = forms::get<NLGKit>();
  ASSERT_EQ(kit.Label3.text1252(), "Next Step: NLG Kit needs to be processed.");
  kit.Check1.click();
  ASSERT_TRUE(g.UseNLGKit);
  const std::string line = "I went to the park with my friend.";
  say(line);
  EXPECT_FALSE(g.LastOutMessage.empty());
  EXPECT_NE(g.LastOutMessage.front(), ' ') << g.LastOutMessage;
  EXPECT_GT(std::count(g.LastOutMessage.begin(), g.LastOutMessage.end(), ' '), 0)
      << g.LastOutMessage;
  // No candidate was made, so none reached the parser's diagram box.
  EXPECT_TRUE(kit.Text5.Text().empty()) << kit.Text5.Text();
  EXPECT_TRUE(GeneratedSentence(line).empty());
}

// The dream portal before any chat: the shipped background and a hint that the dreams come
// after a chat turn; the hint goes with the first dream. The dream options' dialogs: the colour
// dialog starts from the dream colour and its Cancel keeps it; the background dialog opens in
// the shipped folder of dream backgrounds.
TEST_F(FirstRunGeneration, DreamPortalAndItsOptions) {
  startAsAUser();
  say("Ann.");
  menus().mnuMorvekLand->trigger();
  SubMind& dream = forms::get<SubMind>();
  ASSERT_TRUE(dream.isVisible());
  EXPECT_NE(threed::threeD().DreamBackgroundTexture, 0) << g.DreamLandImagePath;
  EXPECT_TRUE(dream.Label1.isVisible());
  EXPECT_EQ(dream.Label1.text1252(), kDreamWaitingText);
  EXPECT_TRUE(dream.rect().contains(dream.Label1.geometry()));
  keepScreenshot(dream, "dream_portal_waiting");

  dream.mnuOptions->trigger();
  DreamOptions& options = forms::get<DreamOptions>();
  const QColor dreamColour = DreamColor();
  {
    const RealDialogs real;
    QColor offered;
    const auto fontShown = answerNextDialog<QFontDialog>([](QFontDialog& d) { d.accept(); });
    auto colourShown = answerNextDialog<QColorDialog>([&](QColorDialog& d) {
      offered = d.currentColor();
      d.reject();
    });
    options.Image1.click();
    EXPECT_TRUE(*fontShown);
    EXPECT_TRUE(*colourShown);
    EXPECT_EQ(offered, dreamColour);
  }
  EXPECT_EQ(DreamColor(), dreamColour);
  SaveSettings();
  EXPECT_TRUE(contains(settingsText(), "\r\nBotFontDreamColorR=1\r\n")) << "cancel kept white";

  {
    const RealDialogs real;
    QString folder;
    QStringList offeredFiles;
    const auto shown = answerNextDialog<QFileDialog>([&](QFileDialog& d) {
      folder = d.directory().absolutePath();
      offeredFiles = d.directory().entryList({QStringLiteral("*.jpg")}, QDir::Files);
      d.reject();
    });
    options.Image2.click();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(QDir(folder), QDir(dataRoot() + "3DMedia/Textures/MorvekLand"));
    EXPECT_GE(offeredFiles.size(), 3) << offeredFiles.join(' ').toStdString();
    EXPECT_TRUE(offeredFiles.contains(QStringLiteral("DreamBackground7.jpg")));
  }

  // A chat turn starts the dreams; the first dream sentence takes the hint's place.
  say("I like the rain.");
  ASSERT_TRUE(QTest::qWaitFor([] { return !dreamState().DreamText.empty(); },
                              kDreamTickMs * kDreamSentenceTicks * 6));
  EXPECT_FALSE(dream.Label1.isVisible());
  keepScreenshot(dream, "dream_portal_dreaming");
}

// A text read from a file: the reader's dialog offers text files, and a line that ends with
// its own full stop is read without a comma after it.
TEST_F(FirstRunGeneration, TextReaderReadsAFileAsWritten) {
  startAsAUser();
  const QString story = home.path() + "/garden.txt";
  ASSERT_FALSE(files::writeWhole(story, "We walked in the garden.\r\nThe roses were red\r\nEnd."));
  menus().mnuReadText->trigger();
  ReadText& reader = forms::get<ReadText>();
  {
    const RealDialogs real;
    QStringList filters;
    const auto shown = answerNextDialog<QFileDialog>([&](QFileDialog& d) {
      filters = d.nameFilters();
      d.reject();
    });
    reader.Image1.click();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(filters, QStringList{QStringLiteral("Text Files (*.txt)")});
  }
  EXPECT_EQ(reader.List1.count(), 0);
  dialogs->answerFile(story.toStdString());
  reader.Image1.click();
  ASSERT_EQ(reader.List1.count(), 1);
  reader.List1.setCurrentRow(0);
  g.SpeechOff = true;  // shown, not spoken
  reader.Image2.click();
  EXPECT_EQ(g.LastOutMessage, "We walked in the garden.\r\nThe roses were red, \r\nEnd.");
  EXPECT_EQ(mainWindow().replyBox().Text().find(".,"), std::string::npos);
}
