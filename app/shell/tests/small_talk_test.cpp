// The shipped personality in a newcomer's first conversation: a fixed list of everyday lines,
// written without looking at Mira's memory, typed one after the other into the real program
// on a fresh default data root. A reply is on topic when it shares a content word with the
// line (a word of none of the trivial-word lists) or holds a word that the personality's
// related words give for a word of the line; a line waits for the response limit when the
// engine's search found fewer than two records for it (its own count of candidates).
#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "core/Engine.h"
#include "shell/tests/conversation_fixture.h"

namespace {

using WordSet = std::set<std::string>;

// The words of a text, lower-cased; a contraction splits at its apostrophe ("it's": "it",
// "s"), so that its halves count as the words they are.
std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// The words of every trivial-word list of the data root.
WordSet trivialWords(const std::vector<std::string>& lists) {
  WordSet trivial;
  for (const std::string& list : lists)
    for (const std::string& word : wordsOf(list)) trivial.insert(word);
  return trivial;
}

// The related words of a related-words text: "%word{|one|two|" lines.
std::map<std::string, WordSet> relatedWords(const std::string& text) {
  std::map<std::string, WordSet> related;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t brace = line.find("{|");
    if (line.empty() || line[0] != '%' || brace == std::string::npos) continue;
    const std::string key = line.substr(1, brace - 1);
    std::istringstream entries(line.substr(brace + 2));
    for (std::string entry; std::getline(entries, entry, '|');)
      if (!entry.empty() && entry != "\r") related[key].insert(entry);
  }
  return related;
}

struct TopicCheck {
  WordSet trivial;
  std::map<std::string, WordSet> related;

  bool isContent(const std::string& word) const {
    return word.size() > 2 && !trivial.contains(word);
  }
  // The reply holds a content word of the line or a related word of one of the line's words.
  bool onTopic(const std::string& line, const std::string& reply) const {
    WordSet topic;
    for (const std::string& word : wordsOf(line)) {
      if (isContent(word)) topic.insert(word);
      if (const auto found = related.find(word); found != related.end())
        for (const std::string& other : found->second)
          if (isContent(other)) topic.insert(other);
    }
    const auto words = wordsOf(reply);
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& word) { return topic.contains(word); });
  }
};

// A reply that is one of the user's own lines given back, as the memory learned it.
bool givesBackALine(const std::string& reply, const std::vector<std::string>& typed) {
  const auto words = wordsOf(reply);
  return std::any_of(typed.begin(), typed.end(), [&](const std::string& line) {
    return wordsOf(engine::ChangeYouMy(line)) == words || wordsOf(line) == words ||
           wordsOf(engine::SwitchYouMe(line)) == words;
  });
}

class SmallTalkTest : public ConversationFixture {};

}  // namespace

TEST_F(SmallTalkTest, MostEverydayLinesGetAReplyOnTheirTopicWithoutWaitingForTheLimit) {
  MainInterface& main = startChattingAs("Sam.");
  // The response limit as the tuning window sets it: a line the search finds fewer than two
  // records for waits two seconds here instead of the shipped five.
  g.MessageDelay = 2;
  // The voice off, as the options window switches it: the replies are not spoken.
  g.SpeechOff = true;
  const TopicCheck check{
      trivialWords({readData("Data/TrivialWords.dat"), readData("Data/TrivialWords2.dat"),
                    readData("Data/TrivialWords3.dat")}),
      relatedWords(readData("Personalities/Mira.dt2"))};
  ASSERT_FALSE(check.trivial.empty());
  ASSERT_FALSE(check.related.empty());

  const std::vector<std::string> lines = fixtureLines("small_talk_lines.txt");
  ASSERT_GE(lines.size(), 60u);
  std::vector<std::string> typed;
  int onTopic = 0, waited = 0, gaveBack = 0;
  std::string transcript;
  for (const std::string& line : lines) {
    const size_t callsBefore = calls.size();
    typeLine(main.Text2, line);
    ASSERT_TRUE(waitForTurnEnd(main)) << line;
    const std::string reply = g.LastOutMessage;
    typed.push_back(line);
    const bool askedEngine = std::find(calls.begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                       calls.end(), "DeliverMessage") != calls.end();
    const bool waitedHere = askedEngine && std::stoi(engine::GetRecNumber()) < 2;
    const bool lineGivenBack = givesBackALine(reply, typed);
    const bool topical = !waitedHere && !lineGivenBack && check.onTopic(line, reply);
    onTopic += topical;
    waited += waitedHere;
    gaveBack += lineGivenBack;
    transcript += "Sam: " + line + "\nMira: " + reply + "  [" + (topical ? "on topic" : "off") +
                  (waitedHere ? ", waited" : "") + (lineGivenBack ? ", own line" : "") + "]\n";
  }
  const int total = static_cast<int>(lines.size());
  std::ostringstream figures;
  figures << onTopic << " of " << total << " on topic, " << waited << " waited for the limit, "
          << gaveBack << " gave back a line of the user's";
  std::cout << transcript << figures.str() << "\n";
  EXPECT_GE(onTopic * 4, total * 3) << figures.str();
  EXPECT_LE(waited * 20, total) << figures.str();
}
