// A whole conversation in the real program offscreen: started on a fresh default data root with
// the real engine library and real speech (espeak-ng into SDL's dummy driver), the user types
// into the main window as a person would, and the turns go through the windows' own timers.
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>

#include "core/Engine.h"
#include "core/settings/DefaultDataRoot.h"
#include "core/text/ScriptedResponders.h"
#include "core/windows/Intro.h"
#include "core/windows/POptions.h"
#include "platform/MixerDevice.h"
#include "platform/SoundMixer.h"
#include "platform/tests/keep_screenshot.h"
#include "shell/tests/conversation_fixture.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/MainMenus.h"

namespace {

// The memory item a user's line becomes: the line turned to the character's side.
std::string memoryItem(const std::string& line) {
  return "\r\n" + engine::ChangeYouMy(line) + "\r\n\r\n";
}

// The settings' default replies (DefaultReply1=..., DefaultQReply1=...), what the character
// says when her memory gives her nothing.
std::vector<std::string> defaultReplies(const std::string& settings) {
  std::vector<std::string> replies;
  for (size_t at = settings.find("\r\nDefault"); at != std::string::npos;
       at = settings.find("\r\nDefault", at + 2)) {
    const size_t equals = settings.find('=', at);
    const size_t end = settings.find("\r\n", at + 2);
    const std::string key = settings.substr(at + 2, equals - at - 2);
    if (key.find("Reply") != std::string::npos && equals + 1 < end)
      replies.push_back(settings.substr(equals + 1, end - equals - 1));
  }
  return replies;
}

// The related-words text holds `word`'s entry and `other` among its related words (the shipped
// entry of a word may already relate others, which stand before a taught one).
bool relates(const std::string& related, const std::string& word, const std::string& other) {
  const size_t entry = related.find("%" + word + "{|");
  if (entry == std::string::npos) return false;
  const std::string line = related.substr(entry, related.find("\r\n", entry) - entry);
  return contains(line, "|" + other + "|");
}

class ConversationTest : public ConversationFixture {};

}  // namespace

TEST_F(ConversationTest, ANewUserIsAskedTheNameGreetedAndAnsweredLineByLine) {
  startThroughIntro(start());
  auto& main = forms::get<MainInterface>();
  ASSERT_TRUE(main.isVisible());
  g.Talkative = false;  // the user's lines only: no self-talk between them
  // The chat starts detached; its exit button docks it into the main window's console.
  auto& chat = forms::get<ChatWindow>();
  ASSERT_TRUE(chat.isVisible());
  EXPECT_FALSE(main.Text2.isVisible());
  chat.Image2_Click();
  ASSERT_FALSE(chat.isVisible());
  EXPECT_TRUE(main.Text1.isVisible());
  EXPECT_TRUE(main.Text2.isVisible());

  // The opening line asks a new user's name, in the reply box and in the chat log.
  ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
  EXPECT_EQ(main.Text1.Text(), std::string(kNameQuestion));
  for (const std::string& message : messages()) ADD_FAILURE() << message;
  EXPECT_FALSE(main.Text2.Locked());
  const std::string& log = forms::get<ChatLog>().Text1.Text();

  typeLine(main.Text2, "bob.");
  ASSERT_TRUE(waitForTurnEnd(main));
  EXPECT_EQ(g.UsersName.text(), "Bob");
  EXPECT_TRUE(contains(main.Text1.Text(), "Bob")) << main.Text1.Text();
  // The line is logged before the turn, under the name known then.
  EXPECT_TRUE(contains(log, "User: bob.\r\n")) << log;
  EXPECT_TRUE(main.Text2.Text().empty());

  // Lines whose words the character already knows, so that the engine answers each (an
  // unknown word would make the character ask about it instead).
  const std::vector<std::string> lines = {"What do you like to do?",
                                          "Do you like music?",
                                          "The weather is cold today.",
                                          "Tell me about yourself.",
                                          "Where do you live?",
                                          "I am learning to cook.",
                                          "I like the rain.",
                                          "I love the autumn leaves.",
                                          "What is your favourite season?",
                                          "I went to the park with my friend."};
  for (const std::string& line : lines) {
    const size_t logBefore = log.size();
    typeLine(main.Text2, line);
    ASSERT_TRUE(waitForTurnEnd(main)) << line;
    EXPECT_FALSE(main.Text1.Text().empty()) << line;
    // The user's line and then the reply stand in the chat log, and the reply box shows the
    // reply that was logged.
    const std::string added = log.substr(logBefore);
    EXPECT_EQ(added.find("Bob: " + line + "\r\n"), 0u) << added;
    const std::string replyEntry = "Mira: " + g.LastOutMessage + "\r\n";
    EXPECT_TRUE(contains(added, replyEntry)) << added;
    EXPECT_TRUE(contains(main.Text1.Text(), g.LastOutMessage.substr(0, 10))) << line;
  }

  // Every line the user typed is in the memory text, turned to the character's side.
  for (const std::string& line : lines)
    EXPECT_TRUE(contains(g.MemoryText, memoryItem(line))) << line;
  const std::string lastItem = memoryItem(lines.back());

  // Exit through the window's close: the goodbye, then the saves on the exit timer's ticks,
  // then every window unloaded. The settings file keeps the name for the next run.
  main.close();
  ASSERT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<MainInterface>(); }, 30000));
  EXPECT_TRUE(contains(readData("Data/Settings.dat"), "\r\nUsersName=Bob\r\n"));
  EXPECT_TRUE(contains(readData("Personalities/Mira.mem"), lastItem));
}

TEST_F(ConversationTest, ChatInBothWindowsThenExitThroughTheMenuSavesEverything) {
  startThroughIntro(start());
  auto& main = forms::get<MainInterface>();
  auto& chat = forms::get<ChatWindow>();
  auto& menus = forms::get<MainMenus>();
  g.Talkative = false;
  ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
  chat.Image2_Click();  // docked: the main window's console takes the chat

  const std::vector<std::string> mainLines = {"Ann.", "Do you like music?",
                                              "The weather is cold today."};
  for (const std::string& line : mainLines) {
    typeLine(main.Text2, line);
    ASSERT_TRUE(waitForTurnEnd(main)) << line;
  }
  EXPECT_EQ(g.UsersName.text(), "Ann");
  keepScreenshot(main, "main-chatting");

  // "Detach Chat Window": the chat window shows again and the user goes on typing there.
  menus.mnuChatWindow->trigger();
  ASSERT_TRUE(chat.isVisible());
  const std::vector<std::string> chatLines = {"I like the rain.", "Where do you live?"};
  for (const std::string& line : chatLines) {
    typeLine(chat.Text2, line);
    ASSERT_TRUE(waitForTurnEnd(main)) << line;
    EXPECT_FALSE(chat.Text1.Text().empty()) << line;
  }
  keepScreenshot(chat, "chat-chatting");
  const std::string& log = forms::get<ChatLog>().Text1.Text();
  for (const std::string& line : {mainLines[1], mainLines[2], chatLines[0], chatLines[1]})
    EXPECT_TRUE(contains(log, "Ann: " + line + "\r\n")) << line;

  // "Exit": goodbye, saves, every window unloaded.
  menus.mnuExitMorvek->trigger();
  EXPECT_TRUE(g.AppClosing);
  ASSERT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<MainInterface>(); }, 30000));
  const std::string settings = readData("Data/Settings.dat");
  EXPECT_TRUE(contains(settings, "\r\nUsersName=Ann\r\n"));
  EXPECT_TRUE(contains(settings, "\r\nRunNum=2\r\n"));
  const std::string memory = readData("Personalities/Mira.mem");
  EXPECT_TRUE(contains(memory, "My name is Mira"));
  for (const auto* lines : {&mainLines, &chatLines})
    for (const std::string& line : *lines) EXPECT_TRUE(contains(memory, memoryItem(line))) << line;
}

// Teaching through the window: "kettle=teapot" typed in the chat relates the two words in the
// engine at once, the exit writes the pair to the personality's related words, and the next
// start hands it back to the engine.
TEST_F(ConversationTest, ATaughtRelationIsSavedAndComesBackAtTheNextStart) {
  startThroughIntro(start());
  auto& main = forms::get<MainInterface>();
  g.Talkative = false;
  g.Teaching = false;  // unknown words are not asked about
  ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
  forms::get<ChatWindow>().Image2_Click();
  for (const std::string line : {"Ann.", "kettle=teapot"}) {
    typeLine(main.Text2, line);
    ASSERT_TRUE(waitForTurnEnd(main)) << line;
  }
  EXPECT_TRUE(relates(engine::GetDT2String(), "kettle", "teapot"));
  EXPECT_TRUE(relates(engine::GetDT2String(), "teapot", "kettle"));

  main.close();
  ASSERT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<MainInterface>(); }, 30000));
  const std::string saved = readData("Personalities/Mira.dt2");
  EXPECT_TRUE(relates(saved, "kettle", "teapot")) << saved;
  EXPECT_TRUE(relates(saved, "teapot", "kettle")) << saved;

  resetProgram();
  startThroughIntro(start());
  EXPECT_TRUE(relates(engine::GetDT2String(), "kettle", "teapot"));
}

// The opening line is spoken, then its chime ("Sounds\toodoo.wav", made by the build) sounds on
// the same audio device as the speech before it.
TEST_F(ConversationTest, TheOpeningLineIsSpokenThenItsChimeIsHeard) {
  static std::atomic<int> loudest{0};
  platform::mixer::setOutputObserver([](std::span<const std::int16_t> samples) {
    int peak = loudest;
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
    loudest = peak;
  });
  EXPECT_TRUE(files::fileExists(shippedDataFolder() + "/Sounds/toodoo.wav"));
  startThroughIntro(start());
  ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
  EXPECT_GT(loudest.load(), 1000) << "the opening line was not heard";
  EXPECT_TRUE(files::fileExists(dataRoot() + "Sounds/toodoo.wav"));
  EXPECT_NE(platform::SoundMixer::shared().state(7), platform::SoundMixer::ChannelState::Closed);
  loudest = 0;
  EXPECT_TRUE(QTest::qWaitFor([] { return loudest > 3000; }, 3000)) << "the chime was not heard";
  platform::mixer::setOutputObserver({});
}

// A newcomer's first conversation on the shipped data: teaching mode is off (one click away in
// the options), and ordinary lines that were not picked from Mira's memory get answers from
// it, not a question about an unknown word nor one of the settings' bare default replies.
TEST_F(ConversationTest, ANewcomersEverydayLinesGetRealReplies) {
  MainInterface& main = startChattingAs("Sam.");
  EXPECT_FALSE(g.Teaching);
  auto& options = forms::get<POptions>();
  EXPECT_EQ(options.Check9.Value(), 0);

  const std::vector<std::string> lines = fixtureLines("everyday_lines.txt");
  ASSERT_EQ(lines.size(), 20u);
  const std::vector<std::string> defaults = defaultReplies(readData("Data/Settings.dat"));
  ASSERT_GE(defaults.size(), 10u);
  int real = 0;
  std::string transcript;
  for (const std::string& line : lines) {
    typeLine(main.Text2, line);
    ASSERT_TRUE(waitForTurnEnd(main)) << line;
    const std::string reply = g.LastOutMessage;
    const std::string shown = main.Text1.Text();
    const bool unknownWord = contains(reply, "know this word") || contains(shown, "know this word");
    const bool bareDefault = std::find(defaults.begin(), defaults.end(), reply) != defaults.end();
    if (!reply.empty() && !unknownWord && !bareDefault) ++real;
    transcript += "Sam: " + line + "\nMira: " + reply + (bareDefault ? "  [default]" : "") +
                  (unknownWord ? "  [unknown word]" : "") + "\n";
  }
  std::cout << transcript;
  EXPECT_GE(real, 16) << transcript;

  // Teaching is one click away.
  options.Show();
  keepScreenshot(options, "options-teaching-off");
  options.Check9.setValue(1);
  EXPECT_TRUE(g.Teaching);
}

// The reply modes with the real engine, through the window: mode 1 asks the engine once; mode 2
// hands the engine's reply back to it and shows both replies; "R" draws one of the two.
TEST_F(ConversationTest, ReplyModesThroughTheWindowWithTheRealEngine) {
  MainInterface& main = startChattingAs("Ann.");

  struct Case {
    const char* elaborate;
    const char* line;
  };
  for (const Case& turn :
       {Case{"1", "Do you like cats?"}, Case{"2", "I like the rain."},
        Case{"R", "The weather is cold today."}, Case{"R", "Tell me about the sea."}}) {
    g.Elaborate = turn.elaborate;
    g.SecondReply = Variant();
    g.ElaborateTurnMode = 0;
    typeLine(main.Text2, turn.line);
    ASSERT_TRUE(waitForTurnEnd(main)) << turn.line;
    const std::string reply = g.LastOutMessage;
    // The shown reply has every "?." turned into "?".
    std::string second = g.SecondReply.text();
    for (size_t at = second.find("?."); at != std::string::npos; at = second.find("?.", at))
      second.erase(at + 1, 1);
    ASSERT_FALSE(reply.empty()) << turn.line;
    if (turn.elaborate != std::string("R")) {
      EXPECT_TRUE(g.ElaborateTurnMode.equals(std::stoi(turn.elaborate))) << turn.line;
    }
    if (g.ElaborateTurnMode.equals(1)) {
      EXPECT_TRUE(second.empty()) << turn.line;
    } else {
      ASSERT_TRUE(g.ElaborateTurnMode.equals(2)) << turn.line;
      EXPECT_FALSE(second.empty()) << turn.line;
      // Both replies are shown, the engine's answer to its own first reply last.
      EXPECT_GT(reply.size(), second.size() + 1) << reply;
      EXPECT_EQ(reply.substr(reply.size() - second.size() - 1), " " + second) << reply;
    }
    EXPECT_TRUE(contains(main.Text1.Text(), reply.substr(0, 10))) << reply;
  }
}
