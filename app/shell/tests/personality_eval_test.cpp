// Mira's conversation on lines nobody tuned her memory to: the held-out lines of a new user
// (tools/personality/eval/held_out.txt) typed one after the other into the real program on a
// fresh default data root, and facts a user tells her asked back later in the session and after
// a restart (told_facts.txt). The figures read by hand are in the project's notes; the test
// holds the automatic proxy: a reply is on topic when it holds a content word of the line or
// a form of one; broken when it is empty, her previous reply again word for
// word, or the user's own line given back.
//   MORVEK_EVAL_LINES=FILE runs another set of lines (the tuning set while the memory is tuned);
//   MORVEK_EVAL_OUT=FILE writes the transcript there, one "line<TAB>reply<TAB>marks" a row
//   (the facts' to FILE-facts).
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <iostream>

#include "core/Engine.h"
#include "shell/tests/conversation_fixture.h"
#include "shell/tests/topic_check.h"

namespace {

using namespace topic_check;

QString evalFile(const char* name) {
  return qEnvironmentVariable("MORVEK_SOURCE_DIR") + "/tools/personality/eval/" + name;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void writeTranscript(const std::string& transcript, const char* suffix = "") {
  if (qEnvironmentVariable("MORVEK_EVAL_OUT").isEmpty()) return;
  const QString out = qEnvironmentVariable("MORVEK_EVAL_OUT") + suffix;
  QFile file(out);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(transcript.data(), static_cast<qint64>(transcript.size()));
}

class PersonalityEvalTest : public ConversationFixture {
 protected:
  MainInterface& startQuietly() {
    MainInterface& main = startChattingAs("Sam.");
    g.SpeechOff = true;  // the voice off, as the options window switches it
    return main;
  }
  // Types the line key by key, letters outside plain ASCII ("café") as a keyboard layout that
  // has them sends them, and presses Enter.
  std::string say(MainInterface& main, const std::string& line) {
    QWidget* editor = main.Text2.findChild<QLineEdit*>();
    if (!editor) editor = main.Text2.findChild<QPlainTextEdit*>();
    EXPECT_NE(editor, nullptr);
    if (!editor) return {};
    editor->setFocus();
    for (const QChar letter : QString::fromStdString(line)) {
      if (letter.unicode() < 128)
        QTest::keyClick(editor, letter.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(waitForTurnEnd(main)) << line;
    return g.LastOutMessage;
  }
};

}  // namespace

TEST_F(PersonalityEvalTest, HeldOutLinesMostlyGetRepliesOnTheirTopic) {
  const QString chosen = qEnvironmentVariable("MORVEK_EVAL_LINES");
  const std::vector<std::string> lines =
      linesOfFile(chosen.isEmpty() ? evalFile("held_out.txt") : chosen);
  ASSERT_GE(lines.size(), 100u);
  MainInterface& main = startQuietly();
  // The judge takes no related words from the personality it judges: a broad table would
  // call its own loose replies on topic.
  const TopicCheck check{
      trivialWords({readData("Data/TrivialWords.dat"), readData("Data/TrivialWords2.dat"),
                    readData("Data/TrivialWords3.dat")}),
      {}};

  std::vector<std::string> said;
  std::string previous, transcript;
  int onTopic = 0, broken = 0;
  for (const std::string& line : lines) {
    const std::string reply = say(main, line);
    said.push_back(line);
    const bool repeated = !reply.empty() && reply == previous;
    const bool brokenHere = reply.empty() || repeated || givesBackALine(reply, said);
    const bool topical = !brokenHere && check.onTopic(line, reply);
    onTopic += topical;
    broken += brokenHere;
    transcript += line + "\t" + reply + "\t" + (topical ? "on topic" : "") +
                  (brokenHere ? "broken" : "") + "\n";
    previous = reply;
  }
  writeTranscript(transcript);
  const int total = static_cast<int>(lines.size());
  std::cout << onTopic << " of " << total << " on topic, " << broken << " broken\n";
  EXPECT_GE(onTopic * 100, total * 75) << transcript;  // 88 % of the held-out lines today
  EXPECT_LE(broken * 100, total * 5) << transcript;
}

struct Fact {
  std::string told, asked, expected;
};

// The told-and-asked pairs: "told | asked | expected" lines.
std::vector<Fact> toldFacts() {
  std::vector<Fact> facts;
  for (const std::string& line : linesOfFile(evalFile("told_facts.txt"))) {
    const size_t first = line.find(" | "), second = line.rfind(" | ");
    if (first == second) continue;
    facts.push_back({line.substr(0, first), line.substr(first + 3, second - first - 3),
                     line.substr(second + 3)});
  }
  return facts;
}

class ToldFactsEvalTest : public PersonalityEvalTest {
 protected:
  // Asks every fact; the number of replies that hold what was told.
  int askAll(MainInterface& main, const std::vector<Fact>& facts, const char* suffix) {
    int recalled = 0;
    std::string transcript;
    for (const Fact& fact : facts) {
      const std::string reply = say(main, fact.asked);
      const bool found = lower(reply).find(fact.expected) != std::string::npos;
      recalled += found;
      transcript += fact.asked + "\t" + reply + "\t" + (found ? "recalled" : "") + "\n";
    }
    writeTranscript(transcript, suffix);
    return recalled;
  }
};

// Each fact told in an ordinary sentence, then, once all are told, asked the way a person asks
// it.
TEST_F(ToldFactsEvalTest, FactsTheUserToldComeBackWhenAskedInTheSession) {
  const std::vector<Fact> facts = toldFacts();
  ASSERT_GE(facts.size(), 30u);
  MainInterface& main = startQuietly();
  for (const Fact& fact : facts) say(main, fact.told);
  const int recalled = askAll(main, facts, "-facts");
  std::cout << recalled << " of " << facts.size() << " recalled in the session\n";
  // 26 of the 30 come back today: a fact asked in other words than it was told ("what is my
  // job?" after "i work as a plumber") is not found. The figure may not fall.
  EXPECT_GE(recalled, 24);
}

// The facts told, the program closed and started anew, and then each asked.
TEST_F(ToldFactsEvalTest, FactsTheUserToldComeBackAfterARestart) {
  const std::vector<Fact> facts = toldFacts();
  ASSERT_GE(facts.size(), 30u);
  MainInterface& main = startQuietly();
  for (const Fact& fact : facts) say(main, fact.told);
  main.close();
  ASSERT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<MainInterface>(); }, 30000));
  resetProgram();
  startThroughIntro(start());
  ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
  auto& again = forms::get<MainInterface>();
  g.Talkative = false;
  g.SpeechOff = true;
  if (forms::get<ChatWindow>().isVisible()) forms::get<ChatWindow>().Image2_Click();
  const int recalled = askAll(again, facts, "-restart");
  std::cout << recalled << " of " << facts.size() << " recalled after a restart\n";
  EXPECT_GE(recalled, 22);  // 24 of the 30 today
}
