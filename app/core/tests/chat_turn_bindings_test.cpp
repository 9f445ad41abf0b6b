// The responders and text helpers on the program's shared values: the program's random source
// seeded, its clock set, the rule and spelling files read from a data root.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "core/Globals.h"
#include "core/ISayRules.h"
#include "core/SpellingList.h"
#include "core/text/ChatTurnBindings.h"
#include "core/text/ScriptedResponders.h"
#include "core/windows/POptions.h"
#include "dictionary_fixture.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Forms.h"

namespace {

// Every test starts from a fresh SharedGlobals, an empty data root of its own and the same random
// state, so no result depends on which tests ran before. Tests that need a rule or spelling file
// write it themselves.
class ChatTurnBindings : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    ASSERT_TRUE(root_.isValid());
    g.DataRoot = root_.path().toStdString() + "/";
    QDir(root_.path()).mkpath("Data");
    g.UsersName = "User";
    g.BotsName = "Mira";
    programRandom().setState(4242);
  }
  // The clock test's source captures a local of that test by reference, so it must be dropped
  // before the next test reads the time.
  void TearDown() override { programclock::setSource({}); }

  void WriteData(const std::string& name, const std::string& bytes) {
    // writeWhole returns something that tests true on failure, hence ASSERT_FALSE. The assertion
    // leaves this helper only; the calling test goes on.
    ASSERT_FALSE(files::writeWhole(root_.path() + "/Data/" + QString::fromStdString(name), bytes));
  }
  // Both copies are set because the text functions differ in which they read: SpellCheckInMessage
  // works on InMessage, ISayUSay2 on InMessagePlain.
  void Say(const std::string& line) { g.InMessage = g.InMessagePlain = line; }
  // The entry that the program's next random number picks out of n, without using it up.
  static std::size_t NextPick(std::size_t n) {
    // The pick is made on a copy holding the same state, so the program's source does not advance.
    // A draw of 0.37 with n = 12 gives 4.44, hence entry 4. Call it directly before the code under
    // test: a draw in between would make the prediction wrong.
    RandomSource copy;
    copy.setState(programRandom().state());
    return static_cast<std::size_t>(std::floor(copy.next() * static_cast<float>(n)));
  }

  QTemporaryDir root_;
};

TEST_F(ChatTurnBindings, NameLearnedInTheChainReachesGlobalsAndTheOptionsBox) {
  // The order counts, as the drawn number is an index into this list; the size must match the 12
  // given to NextPick.
  const std::vector<std::string> welcome = {" Where have you been?",
                                            " I am glad you are here.",
                                            " I've been waiting for you.",
                                            " Its about time.",
                                            " You are finally here.",
                                            " I've been thinking about you.",
                                            " I've been lonely without you.",
                                            " Finally, someone to talk to.",
                                            " You are here.",
                                            " Thanks for stopping by.",
                                            " I can't wait to talk with you.",
                                            " I am so excited to be talking with you Anna."};
  // With the name question as her previous reply, the bare "anna." is taken as the answer: the
  // stop goes and the first letter is raised.
  g.PreviousReply = std::string(kNameQuestion);
  Say("anna.");
  const std::size_t pick = NextPick(12);
  int sequenceTurns = 0;
  EXPECT_EQ(OfferToResponders([&] { ++sequenceTurns; }), "Hi Anna." + welcome[pick]);
  EXPECT_EQ(sequenceTurns, 1);
  // The reply comes back as the return value; OutMessage stays empty.
  EXPECT_EQ(g.OutMessage, "");
  EXPECT_EQ(g.UsersName.text(), "Anna");
  EXPECT_EQ(forms::get<POptions>().Text2.Text(), "Anna");
  EXPECT_TRUE(g.GreetingGiven);
}

// Listed in the order the responder draws from, since the tests compare by index.
const std::vector<std::string> kGreetings = {"Hi babe.",
                                             "Hello baby.",
                                             "How are you?",
                                             "Hey sweet thing.",
                                             "Hi baby.",
                                             "Hello. I am so glad you stopped by.",
                                             "Hi! I can't wait to talk.",
                                             "Hey you, I was getting so lonely.",
                                             "I am so happy you are here.",
                                             "Hello, I hope you feel like talking."};

TEST_F(ChatTurnBindings, GreetingsDrawFromTheProgramsRandomSource) {
  for (int turn = 0; turn < 5; ++turn) {
    Say("hello there.");
    // Predicted anew on every turn, because each greeting moves the random source on.
    const std::size_t pick = NextPick(kGreetings.size());
    EXPECT_EQ(OfferToResponders({}), kGreetings[pick]);
  }
}

// The greeting she gave last turn came from a responder: the last engine reply is older.
TEST_F(ChatTurnBindings, AGreetingIsNotTheLineSheLastShowedAgain) {
  g.PreviousReply = "Lovely weather for it.";
  // LastOutMessage is set to the very greeting the next draw would pick, so a responder that
  // ignored it would repeat the line and fail the test.
  g.LastOutMessage = kGreetings[NextPick(kGreetings.size())];
  Say("hey there");
  EXPECT_NE(OfferToResponders({}), g.LastOutMessage);
}

TEST_F(ChatTurnBindings, GreetsReadsTheProgramsClock) {
  g.UsersName = "Anna";
  const QDate day(2026, 12, 17);
  programclock::setSource([&] { return QDateTime(day, QTime(15, 30, 0)); });
  Greets();
  EXPECT_EQ(g.OutMessage, "Good afternoon Anna.");
  programclock::setSource([&] { return QDateTime(day, QTime(0, 0, 0)); });
  Greets();
  EXPECT_EQ(g.OutMessage, "Oh wow Anna. Its exactly midnight!");
}

TEST_F(ChatTurnBindings, AccessWordActivatesMindTweakForTheRun) {
  Say("vortexpadling.");
  // Called directly, Hellos leaves its answer in OutMessage instead of returning it.
  Hellos();
  EXPECT_EQ(g.OutMessage, "Dero Rozud is now activated.");
  EXPECT_TRUE(g.MindTweakActivated.equals(1));
}

TEST_F(ChatTurnBindings, RulesAndSpellingListComeFromTheirFiles) {
  // Neither the blank lines nor "hello", which has no "#", takes a row, so "morning" lands in row
  // 0. The rule text is kept whole, while the spelling text loses its last line break.
  WriteData("ISayYouSay.dat", "\r\n\r\nhello\r\nmorning#Good morning to you\r\n\r\n");
  WriteData("Spellchecker.dat", "\r\nmornin#morning\r\nteh#the\r\n\r\n");
  ListISays();
  ListSpellCheker();
  EXPECT_EQ(g.ISayRules.ISayTable[0][0], "morning");
  EXPECT_EQ(g.ISayText, "\r\n\r\nhello\r\nmorning#Good morning to you\r\n\r\n");
  EXPECT_EQ(g.Spelling.WrongSpellings[1], "teh");
  EXPECT_EQ(g.SpellingText, "\r\nmornin#morning\r\nteh#the\r\n");

  // One line covers four repairs: a listed misspelling, one in capitals, a doubled space and the
  // space before the mark.
  g.InMessage = "teh  MORNIN sun !";
  SpellCheckInMessage();
  EXPECT_EQ(g.InMessage, "the morning sun!");
  // "the" is a word of the line's own beside the trigger, unless the trivial-word lists hold it.
  g.InMessagePlain = "the morning!";
  ISayUSay2();
  EXPECT_EQ(g.OutMessage, "");
  ParseTriv("the\r\n", 1);
  ISayUSay2();
  EXPECT_EQ(g.OutMessage, "Good morning to you");
  EXPECT_EQ(g.LastISayReply, "Good morning to you");
}

TEST_F(ChatTurnBindings, MissingFilesLeaveEmptyTablesAndKeepTheTexts) {
  // Old rows and texts are planted to show the difference: without the files the tables are
  // emptied, the texts stay as they were, and no message appears.
  g.ISayRules.ISayTable[0][0] = "old";
  g.Spelling.WrongSpellings[0] = "old";
  g.ISayText = "kept";
  g.SpellingText = "kept";
  auto& dialogs = ScriptedDialogs::install();
  ListISays();
  ListSpellCheker();
  EXPECT_EQ(g.ISayRules.ISayTable[0][0], "");
  EXPECT_EQ(g.Spelling.WrongSpellings[0], "");
  EXPECT_EQ(g.ISayText, "kept");
  EXPECT_EQ(g.SpellingText, "kept");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ChatTurnBindings, SpellingListPastCapacityIsReportedAndKeepsWhatFits) {
  std::string many;
  // The loop's <= makes one pair too many: w0 to w5001 are 5002 pairs for 5001 places, so w5000 is
  // the last one kept.
  for (std::size_t i = 0; i <= kSpellingCapacity; ++i) many += "w" + std::to_string(i) + "#r\r\n";
  WriteData("Spellchecker.dat", many);
  auto& dialogs = ScriptedDialogs::install();
  // The answer is queued before the call, since the error report asks for it while ListSpellCheker
  // runs.
  dialogs.answerMessage(vbIgnore);
  ListSpellCheker();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  // rfind with position 0 can match only at the start, so this checks the beginning of the message
  // and leaves the rest open.
  EXPECT_EQ(dialogs.shown()[0].text.rfind(
                "Error 9\r\nThe spelling list holds at most 5001 pairs; the pairs after them were "
                "not read.\r\nLocation: MorvekGIRL.Spellchecker.ListSpellCheker",
                0),
            0u);
  EXPECT_EQ(g.Spelling.WrongSpellings.back(), "w5000");
}

TEST_F(ChatTurnBindings, DictionaryHelpersUseTheProgramsDictionary) {
  // "walked" is not listed and gets its flags through "walk". The flags of "saw" decide the
  // pronoun after it: with "t" the closing "you" turns into "me", with "N" into "I".
  g.DictionaryText = fixture::DictionaryText({{"walk", "Vt"}, {"saw", "t"}});
  EXPECT_EQ(GetWordFlags("walked"), "Vt");
  std::string line = "I saw you";
  ChangeYourForMyEtc(line);
  EXPECT_EQ(line, "you saw me");
  g.DictionaryText = fixture::DictionaryText({{"saw", "N"}});  // a new text gets a new index
  // The call rewrites its argument in place, so the sentence has to be set again.
  line = "I saw you";
  ChangeYourForMyEtc(line);
  EXPECT_EQ(line, "you saw I");
}

TEST_F(ChatTurnBindings, TrivialListsAndDreamNamesUseTheGlobals) {
  // The number selects the list to fill: 3 touches TrivialArray3 and leaves the first empty. The
  // last line break yields a closing entry without a value.
  ParseTriv("a\r\nb\r\n", 3);
  EXPECT_EQ(g.TrivialArray3, (TrivialArray{"a", "b", std::nullopt}));
  EXPECT_TRUE(g.TrivialArray1.empty());
  g.UsersName = "Anna";
  EXPECT_EQ(ChangeYouForUser("I saw you."), "I saw Anna.");
}

}  // namespace
