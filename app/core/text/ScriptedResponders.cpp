// The responders' patterns and reply tables. Every random choice is one draw: r from the
// program's random source, floor(r * n) picking one of n entries in table order (drawn again
// where it would repeat her previous line).
#include "core/text/ScriptedResponders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TextFunctions.h"
#include "core/text/ReplyFormatting.h"
#include "core/text/SentenceSplitting.h"
#include "core/text/WildcardPattern.h"

namespace {

// A redraw that keeps hitting the last reply gives up after this many draws.
constexpr int kMaxRedraws = 100;

std::size_t Draw(ResponderContext& turn, std::size_t n) {
  const double r = turn.Rnd();
  const auto k = static_cast<std::size_t>(std::max(0.0, std::floor(r * static_cast<double>(n))));
  return std::min(k, n - 1);
}

// What `pick` draws, drawn again while it is `avoid`, a bounded number of times: the last
// draw stands when they keep hitting it.
template <typename Pick>
auto DrawAvoiding(Pick pick, std::string_view avoid) {
  auto reply = pick();
  for (int draws = 0; reply == avoid && draws < kMaxRedraws; ++draws) reply = pick();
  return reply;
}

// A table's reply is not the line she last showed again ("hi", then "hey there").
template <std::size_t N>
std::string DrawFrom(ResponderContext& turn, const std::array<std::string_view, N>& replies) {
  return std::string(DrawAvoiding([&] { return replies[Draw(turn, N)]; }, turn.LastReplyShown));
}

// The responders' patterns seek whole words ("*bye*" does not fire on "byelaw", "hi*" not on
// "history"); a pattern whose first word may be capitalised says so ("*[Hh]ow are you*").
bool LikeAny(std::string_view text, std::initializer_list<std::string_view> patterns) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](std::string_view pattern) { return LikeWords(text, pattern); });
}

constexpr std::array<std::string_view, 10> kGreetingReplies = {
    "Hi babe.",
    "Hello baby.",
    "How are you?",
    "Hey sweet thing.",
    "Hi baby.",
    "Hello. I am so glad you stopped by.",
    "Hi! I can't wait to talk.",
    "Hey you, I was getting so lonely.",
    "I am so happy you are here.",
    "Hello, I hope you feel like talking."};

constexpr std::array<std::string_view, 10> kGoodbyeReplies = {
    "Please don't go.",
    "I love you. Come back soon.",
    "Talk to you tomorrow.",
    "We'll chat later.",
    "Thanks for talking to me. Bye.",
    "Its been a fun chat. Come back soon.",
    "Do you have to go?",
    "Goodbye babe. Kiss.",
    "I can't wait to talk again.",
    "See you later."};

constexpr std::array<std::string_view, 16> kHowAreYouReplies = {
    "I am doing ok.",
    "I am doing pretty good",
    "I am doing great now that you are here.",
    "I am very happy you are here.",
    "I am doing just wonderful.",
    "Pretty good.",
    "Its a wonderful day.",
    "I am feeling happy since you are here.",
    "I feel very well.",
    "You always make me feel good.",
    "Doing pretty good.",
    "Excellent, thanks for asking.",
    "I couldn't be happier.",
    "I couldn't be happier",
    "I was lonely but now you are here.",
    "All systems at optimum capacity, just kidding, I am good."};

// The welcome phrases after "Hi <name>."; the last one ends in the name and is built apart.
constexpr std::array<std::string_view, 11> kWelcomePhrases = {" Where have you been?",
                                                              " I am glad you are here.",
                                                              " I've been waiting for you.",
                                                              " Its about time.",
                                                              " You are finally here.",
                                                              " I've been thinking about you.",
                                                              " I've been lonely without you.",
                                                              " Finally, someone to talk to.",
                                                              " You are here.",
                                                              " Thanks for stopping by.",
                                                              " I can't wait to talk with you."};

std::optional<std::string> IntroducedName(std::string_view line);
std::vector<std::string_view> WordsOfLine(std::string_view line);

// Her last line asked the user's name.
bool NameAsked(const ResponderContext& turn) {
  return turn.PreviousReply == kNameQuestion || turn.LastReplyShown == kNameAskedAgain;
}

// How many words the line has, and how many of them are neither greeting words nor her name.
struct GreetingWords {
  size_t all = 0, besides = 0;
};
GreetingWords CountGreetingWords(const ResponderContext& turn) {
  static const std::set<std::string_view> kGreeting = {
      "hi",   "hello",   "hey",       "hiya",    "heya",      "hullo", "howdy", "yo",
      "good", "morning", "afternoon", "evening", "greetings", "there", "oh"};
  const std::string lowered = LCase(turn.InMessage), botsName = LCase(turn.BotsName);
  const std::vector<std::string_view> words = WordsOfLine(lowered);
  GreetingWords count{words.size(), 0};
  for (const std::string_view word : words)
    if (!kGreeting.contains(word) && word != botsName) ++count.besides;
  return count;
}

// The line greets and says nothing else: "hello", "hi there", "good morning", "hi mira".
bool OnlyGreets(const ResponderContext& turn) {
  const GreetingWords count = CountGreetingWords(turn);
  return count.all > 0 && count.besides == 0;
}

// The line greets and goes on to say more: three words or more besides the greeting and her
// name ("hey mira, i had such a rough day"), where "hi there" or "hello again" only greet.
bool SaysMoreThanAGreeting(const ResponderContext& turn) {
  constexpr size_t kMoreThanAGreeting = 3;
  return CountGreetingWords(turn).besides >= kMoreThanAGreeting;
}

// The line asks something: it holds a question mark or opens the way a question does.
bool Asks(const std::string& line) {
  return line.find('?') != std::string::npos || OpensAsQuestion(line);
}

// The name the line gives in so many words: "my name is ann", "im sam btw".
std::optional<std::string> IntroducedInSoManyWords(const std::string& line) {
  if (LikeWords(line, "*[Yy]ou are speaking to *")) return WordsBetween("speaking to", ".", line);
  if (LikeWords(line, "*[Mm]y name is *")) return WordsBetween("name is", ".", line);
  // The introduction may open any sentence of the line: "cool name. im sarah".
  for (size_t at = 0; at < line.size();) {
    if (auto name = IntroducedName(std::string_view(line).substr(at))) return name;
    const size_t end = line.find_first_of(".!?", at);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  if (LikeWords(line, "*[Ii]t is me *")) return WordsBetween("is me", ".", line);
  return std::nullopt;
}

// The name the line tells, by the first rule that fits; nothing when none fits.
std::optional<std::string> ToldName(const ResponderContext& turn) {
  const std::string& line = turn.InMessage;
  if (auto name = IntroducedInSoManyWords(line)) return name;
  // The stored name is pasted in as literal text: wildcard characters in it match themselves.
  const std::string name = LikeLiteral(turn.UsersName);
  if (LikeAny(line, {"*[Ii]t is " + name + "[!a-z]*", "*[Tt]hat is " + name + "[!a-z]*"}))
    return turn.UsersName;
  // Right after the name question the whole line is the name, unless the line is the question
  // itself, replayed because the user pressed Enter on an empty box, a greeting ("hello"), a
  // question of the user's own ("who are you?") or a sentence longer than any name ("hey mira,
  // work was rubbish today").
  const bool replayed =
      turn.InMessage == turn.PreviousReply || turn.InMessagePlain == turn.PreviousReply;
  constexpr size_t kNameWordsAtMost = 3;
  if (NameAsked(turn) && !replayed && !OnlyGreets(turn) && !Asks(turn.InMessage) &&
      WordsOfLine(LCase(line)).size() <= kNameWordsAtMost)
    return turn.InMessage;
  return std::nullopt;
}

// Changes of a memory text other than appends at its end, counted by MemoryTextEdited.
uint64_t g_memoryEdits = 0;

// The memory text in lower case, kept from turn to turn so that a turn lower-cases only the
// sentences appended since the last one. The copy is made anew for another text, after an edit
// that MemoryTextEdited reports, for a text that got shorter, and when the ends of the part it
// holds no longer match the text (a cheap guard against an edit that went unreported).
class LoweredMemory {
 public:
  const std::string& Of(const std::string& memory) {
    if (&memory != source_ || edits_ != g_memoryEdits || memory.size() < lowered_.size() ||
        !EndsMatch(memory)) {
      source_ = &memory;
      edits_ = g_memoryEdits;
      lowered_.clear();
    }
    const std::size_t from = lowered_.size();
    lowered_.resize(memory.size());
    for (std::size_t i = from; i < memory.size(); ++i) lowered_[i] = LowerChar(memory[i]);
    return lowered_;
  }

 private:
  bool EndsMatch(const std::string& memory) const {
    constexpr std::size_t kSpan = 64;
    const std::size_t n = std::min(kSpan, lowered_.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (LowerChar(memory[i]) != lowered_[i]) return false;
      const std::size_t back = lowered_.size() - 1 - i;
      if (LowerChar(memory[back]) != lowered_[back]) return false;
    }
    return true;
  }

  const std::string* source_ = nullptr;
  uint64_t edits_ = 0;
  std::string lowered_;
};

}  // namespace

void MemoryTextEdited() { ++g_memoryEdits; }

namespace {

// The words of a lowered line: runs of letters, digits and apostrophes.
std::vector<std::string_view> WordsOfLine(std::string_view line) {
  std::vector<std::string_view> words;
  const auto inWord = [](char c) { return IsWordCharacter(c) || c == '\''; };
  for (std::size_t at = 0; at < line.size();) {
    while (at < line.size() && !inWord(line[at])) ++at;
    const std::size_t begin = at;
    while (at < line.size() && inWord(line[at])) ++at;
    if (at > begin) words.push_back(line.substr(begin, at - begin));
  }
  return words;
}

// Given names, lowered: a word of these after "i'm" is a name ("im sam btw"), where "im tired"
// or "i'm new here" tells something else. Names that are ordinary words there ("will", "frank",
// "hope", "sunny") are left out.
constexpr std::string_view kGivenNames[] = {
    "aaron",     "abby",      "abdul",     "abigail",   "adam",      "adele",       "adrian",
    "ahmed",     "aidan",     "aisha",     "alan",      "albert",    "alex",        "alexa",
    "alexander", "alexis",    "alfie",     "ali",       "alice",     "alicia",      "alison",
    "amanda",    "amber",     "amelia",    "amir",      "amy",       "ana",         "andre",
    "andrea",    "andrew",    "andy",      "angela",    "angelo",    "anita",       "ann",
    "anna",      "anne",      "annie",     "anthony",   "anton",     "antonio",     "archie",
    "arjun",     "arthur",    "ashley",    "aurora",    "austin",    "ava",         "barbara",
    "ben",       "benjamin",  "beth",      "bethany",   "betty",     "bianca",      "bob",
    "bobby",     "brad",      "brandon",   "brenda",    "brian",     "bridget",     "brooke",
    "bruce",     "bryan",     "caleb",     "callum",    "cameron",   "camila",      "carl",
    "carla",     "carlos",    "carol",     "caroline",  "carrie",    "casey",       "catherine",
    "cathy",     "charles",   "charlie",   "charlotte", "chelsea",   "chen",        "chiara",
    "chloe",     "chris",     "christian", "christina", "christine", "christopher", "claire",
    "clara",     "colin",     "connor",    "craig",     "cynthia",   "daisy",       "dan",
    "daniel",    "daniela",   "danny",     "darren",    "dave",      "david",       "dawn",
    "debbie",    "deborah",   "denise",    "dennis",    "derek",     "diana",       "diane",
    "diego",     "dimitri",   "dominic",   "donna",     "dora",      "doug",        "dylan",
    "eddie",     "edward",    "elaine",    "eleanor",   "elena",     "eli",         "elias",
    "elijah",    "elizabeth", "ella",      "ellie",     "emily",     "emma",        "enzo",
    "eric",      "erica",     "erin",      "ethan",     "eva",       "evan",        "evelyn",
    "faith",     "fatima",    "felix",     "fernando",  "finn",      "fiona",       "florence",
    "francesca", "francis",   "freddie",   "freya",     "gabriel",   "gabriella",   "gail",
    "gary",      "gavin",     "gemma",     "george",    "georgia",   "gerald",      "gina",
    "giulia",    "giuseppe",  "glen",      "gordon",    "grace",     "greg",        "gregory",
    "hannah",    "harold",    "harper",    "harriet",   "harry",     "harvey",      "hassan",
    "hayley",    "heather",   "hector",    "helen",     "henry",     "holly",       "hugo",
    "ian",       "imogen",    "irene",     "isaac",     "isabel",    "isabella",    "isla",
    "ivan",      "jack",      "jacob",     "jade",      "jake",      "james",       "jamie",
    "jan",       "jane",      "janet",     "jasmine",   "jason",     "javier",      "jay",
    "jean",      "jeff",      "jennifer",  "jenny",     "jeremy",    "jess",        "jessica",
    "jim",       "jimmy",     "joan",      "joanna",    "joe",       "joel",        "john",
    "johnny",    "jon",       "jonathan",  "jordan",    "jorge",     "jose",        "joseph",
    "josh",      "joshua",    "joy",       "juan",      "julia",     "julian",      "julie",
    "justin",    "kai",       "karen",     "kate",      "katherine", "kathy",       "katie",
    "keith",     "kelly",     "ken",       "kenny",     "kevin",     "khalid",      "kim",
    "kirsty",    "kyle",      "laura",     "lauren",    "layla",     "leah",        "lee",
    "leo",       "leon",      "liam",      "lily",      "linda",     "lisa",        "logan",
    "lola",      "louis",     "louise",    "lucas",     "lucia",     "lucy",        "luis",
    "luke",      "luna",      "lydia",     "maddie",    "marco",     "marcus",      "margaret",
    "maria",     "mariam",    "marie",     "mario",     "mark",      "marta",       "martin",
    "mary",      "mason",     "matt",      "matteo",    "matthew",   "max",         "maya",
    "megan",     "mehmet",    "mei",       "mia",       "michael",   "michelle",    "miguel",
    "mike",      "mila",      "milo",      "mohammed",  "molly",     "monica",      "muhammad",
    "nadia",     "naomi",     "natalie",   "nathan",    "neil",      "niamh",       "nick",
    "nicola",    "nicole",    "nina",      "noah",      "nora",      "oliver",      "olivia",
    "omar",      "oscar",     "owen",      "pablo",     "paige",     "pamela",      "paolo",
    "patrick",   "paul",      "paula",     "pedro",     "peter",     "phil",        "philip",
    "phoebe",    "piotr",     "poppy",     "priya",     "rachel",    "rahul",       "raj",
    "rebecca",   "rhys",      "ricardo",   "richard",   "rob",       "robert",      "robin",
    "roger",     "rosa",      "rose",      "rosie",     "ross",      "ruby",        "ruth",
    "ryan",      "sally",     "sam",       "samantha",  "samuel",    "sandra",      "sara",
    "sarah",     "scott",     "sean",      "sebastian", "sergio",    "shannon",     "sharon",
    "sienna",    "simon",     "sofia",     "sophie",    "spencer",   "stella",      "stephanie",
    "stephen",   "steve",     "steven",    "stuart",    "susan",     "suzanne",     "tara",
    "tessa",     "thomas",    "tim",       "timothy",   "tina",      "toby",        "tom",
    "tommy",     "tony",      "tyler",     "valentina", "vanessa",   "victor",      "victoria",
    "vincent",   "wendy",     "william",   "yasmin",    "yusuf",     "zach",        "zara",
    "zoe"};
static_assert(std::is_sorted(std::begin(kGivenNames), std::end(kGivenNames)));

// The name a user gives by introducing themselves: "im sam btw", "hi, i'm chloe!", "hello i am
// raj and i work in a bank", "my names dan", "call me jo", "sam here". The line starts with it,
// after a greeting at most.
std::optional<std::string> IntroducedName(std::string_view line) {
  const std::string lowered = LCase(line);
  const std::vector<std::string_view> words = WordsOfLine(lowered);
  static const std::set<std::string_view> kGreeting = {"hi", "hey",  "hello", "hiya", "yo",
                                                       "oh", "well", "ok",    "okay", "so"};
  static const std::set<std::string_view> kMeeting = {"nice", "pleased", "good", "lovely", "great"};
  std::size_t k = 0;
  while (k < words.size() && kGreeting.contains(words[k])) ++k;
  // "nice to meet you, i'm tom"
  if (k + 4 <= words.size() && kMeeting.contains(words[k]) && words[k + 1] == "to" &&
      words[k + 2] == "meet" && (words[k + 3] == "you" || words[k + 3] == "u"))
    k += 4;
  const auto isName = [&](std::size_t at) {
    return at < words.size() &&
           std::binary_search(std::begin(kGivenNames), std::end(kGivenNames), words[at]);
  };
  const auto says = [&](std::initializer_list<std::string_view> lead) {
    return k + lead.size() <= words.size() &&
           std::equal(lead.begin(), lead.end(), words.begin() + static_cast<std::ptrdiff_t>(k));
  };
  // "i'm sam", "my names sam", "call me sam", or "sam here".
  if (says({"i", "am"}) || says({"my", "name's"}) || says({"my", "names"}) ||
      says({"call", "me"})) {
    k += 2;
  } else if (says({"i'm"}) || says({"im"})) {
    ++k;
  } else if (!(isName(k) && k + 2 == words.size() && words[k + 1] == "here")) {
    return std::nullopt;
  }
  if (!isName(k)) return std::nullopt;
  std::string name(words[k]);
  Capitalise(name);
  return name;
}

// A word that says no: "not", "never", "don't", "cant".
bool Denies(std::string_view word) {
  static const std::set<std::string_view> kNo = {"no",     "not",   "never", "nothing",
                                                 "nobody", "cant",  "dont",  "didnt",
                                                 "isnt",   "wasnt", "wont",  "aint"};
  return kNo.contains(word) || word.ends_with("n't");
}

// A rule answers a line that says its trigger and little else: "thanks" answers "ok thanks"
// but not "thanks to the rain the match was cancelled", and "maybe" answers "maybe not" but
// not "maybe i should get a dog", which are for her memory to answer. Beside a trigger the
// line may hold one word of its own (a word of none of the trivial-word lists, nor her name),
// but none beside a trigger of one word that is no trivial word ("lol", "thanks") and does not
// open the line: "night" does not answer "bad night". And a trigger of one word answers a line
// of more than four words only where it opens it ("sorry i didnt mean that", but not "he keeps
// me up at night with it").
bool SaysLittleElse(const ResponderContext& turn, std::string_view line, std::string_view trigger) {
  const std::vector<std::string_view> words = WordsOfLine(line);
  const std::vector<std::string_view> triggerWords = WordsOfLine(trigger);
  std::vector<std::string_view> said = triggerWords;
  const bool oneWord = said.size() == 1;
  const std::string botsName = LCase(turn.BotsName);
  std::size_t own = 0, named = 0;
  bool opens = false;
  for (std::size_t k = 0; k < words.size(); ++k) {
    // The trigger's own words, where they stand in a row.
    if (!said.empty() && k + said.size() <= words.size() &&
        std::equal(said.begin(), said.end(), words.begin() + static_cast<std::ptrdiff_t>(k))) {
      opens = k == 0;
      k += said.size() - 1;
      said.clear();
      continue;
    }
    // A denial before the trigger turns it round: "im not very good with computers" is not met
    // with "Good! I'm glad", nor "i don't feel good" (after it, "maybe not", it does not).
    if (!said.empty() && Denies(words[k])) return false;
    if (words[k] == botsName) {
      ++named;
      continue;
    }
    if (!turn.IsTrivial || !turn.IsTrivial(words[k])) ++own;
  }
  // A trigger that says no ("not really", "nothing much") answers a line of at most four words
  // more: "not really sure what to do about my job" goes on to tell something of its own.
  if (!oneWord)
    return own <= 1 && (std::none_of(triggerWords.begin(), triggerWords.end(), Denies) ||
                        words.size() - named <= triggerWords.size() + 4);
  const bool filler = turn.IsTrivial && turn.IsTrivial(trigger);
  return own <= (filler || opens ? 1u : 0u) && (opens || words.size() - named <= 4);
}

}  // namespace

void ISayUSay2(ResponderContext& turn) {
  const std::string line = LCase(turn.InMessagePlain);
  const auto& triggers = turn.ISayTable;
  std::size_t rule = triggers.size();
  for (std::size_t i = 0; i < triggers.size() && rule == triggers.size(); ++i) {
    if (triggers[i][0].empty()) return;  // the list has ended
    for (const std::string& trigger : triggers[i]) {
      // A trigger is said in so many words: "hi" does not fire on "this".
      const std::string lowered = LCase(trigger);
      if (trigger.size() > 1 && ContainsWords(line, lowered) &&
          SaysLittleElse(turn, line, lowered)) {
        rule = i;
        break;
      }
    }
  }
  if (rule == triggers.size() || rule >= turn.USayTable.size()) return;

  const auto& replies = turn.USayTable[rule];
  const auto n = static_cast<std::size_t>(std::count_if(
      replies.begin(), replies.end(), [](const std::string& r) { return !r.empty(); }));
  const auto drawReply = [&] { return n == 0 ? replies[0] : replies[Draw(turn, n)]; };
  // Avoid repeating the last reply, but only while a counted slot differs from it; the first
  // differing slot serves when the draws keep missing.
  const auto differing =
      std::find_if(replies.begin(), replies.begin() + n,
                   [&](const std::string& r) { return r != turn.LastISayReply; });
  std::string reply;
  if (n > 1 && differing != replies.begin() + n) {
    reply = DrawAvoiding(drawReply, turn.LastISayReply);
    if (reply == turn.LastISayReply) reply = *differing;
  } else {
    reply = drawReply();
  }
  turn.OutMessage = reply;
  turn.LastISayReply = reply;
}

void MyNameIs(ResponderContext& turn) {
  const auto name = ToldName(turn);
  if (!name) return;
  turn.GreetingGiven = true;
  if (*name == turn.UsersName) {
    turn.OutMessage = "And my name is " + turn.BotsName + ".";
    return;
  }
  std::string learned = *name;
  Capitalise(learned);
  learned.erase(std::remove(learned.begin(), learned.end(), '.'), learned.end());
  turn.UsersName = learned;
  if (turn.ShowUsersName) turn.ShowUsersName(turn.UsersName);
  const std::size_t k = Draw(turn, kWelcomePhrases.size() + 1);
  const std::string welcome =
      k < kWelcomePhrases.size()
          ? std::string(kWelcomePhrases[k])
          : " I am so excited to be talking with you " + turn.UsersName + ".";
  turn.OutMessage = "Hi " + turn.UsersName + "." + welcome;
}

namespace {

// The line asks how she is: "how are you", "how's it going", "you ok?".
bool AsksHowSheIs(const std::string& line) {
  return LikeAny(line, {"*[Hh]ow are you*", "ow are you*[?]*", "*[Hh]ow *you *today[?]*",
                        "*[Hh]ow * doing[?]*", "*[Hh]ow are you feeling[?]*",
                        "*[Hh]ow are you this * morning[?]*", "*[Aa]re you ok[?]*",
                        "*[Yy]ou ok[?]*", "*[Hh]ow* it going[?.!]*", "*[Hh]ow* it going",
                        "*[Hh]ow* it hanging[?]*", "*[Hh]ow goes it[?]*"});
}

}  // namespace

void Hellos(ResponderContext& turn) {
  std::string_view line = turn.InMessage;
  if (line.ends_with('.')) line.remove_suffix(1);
  if (line == "vortexpadling") {
    turn.OutMessage = "Dero Rozud is now activated.";
    turn.MindTweakShown = 1;
    return;
  }
  if (!LikeAny(LCase(turn.InMessage), {"hello*", "hi*", "greets*", "hey*"})) return;
  // "hi how are you doing today" asks how she is, and is answered so; "hey mira, i had such a
  // rough day" tells something, which is answered rather than greeted.
  if (AsksHowSheIs(turn.InMessage) || SaysMoreThanAGreeting(turn)) return;
  // A greeting given for the name question is greeted back, and the name asked again.
  const bool forTheName = NameAsked(turn) && OnlyGreets(turn);
  turn.OutMessage = forTheName ? std::string(kNameAskedAgain) : DrawFrom(turn, kGreetingReplies);
  turn.GreetingGiven = true;
}

namespace {

// The line thanks her: its thanks come first, or after a word that only leads in ("ok thanks",
// "aw thank you"). "im good thanks, just got home" answers how the user is and tells more.
bool OpensWithThanks(std::string_view line) {
  static const std::set<std::string_view> kLeadIn = {"oh",    "ok",  "okay", "well", "aw",   "aww",
                                                     "ah",    "yes", "yeah", "yep",  "no",   "cool",
                                                     "great", "lol", "haha", "hey",  "many", "big"};
  const std::string lowered = LCase(line);
  for (const std::string_view word : WordsOfLine(lowered)) {
    if (word == "thanks" || word == "thank" || word == "thankyou") return true;
    if (!kLeadIn.contains(word)) return false;
  }
  return false;
}

// The line ends by taking leave: "shes waking up i have to go", "i should go now", but not "i
// have to go to work" or "i should go running more".
bool TakesLeave(std::string_view line) {
  static constexpr std::array<std::string_view, 12> kLeaving = {
      "[Ii] have to go", "[Ii] should go",   "[Ii] need to go",       "[Ii] must go",
      "[Ii] better go",  "[Ii]'d better go", "[Ii]d better go",       "[Ii] had better go",
      "[Ii] gotta go",   "[Ii] got to go",   "[Ii] should get going", "[Ii] have to get going"};
  for (const std::string_view leaving : kLeaving) {
    const std::string at = "*" + std::string(leaving);
    if (LikeAny(line, {at, at + "[,.!]*", at + " now*"})) return true;
  }
  return false;
}

}  // namespace

void ByeBye(ResponderContext& turn) {
  // "Goodbye." and "Good bye." start with a capital, which "*bye*" no longer finds inside them.
  if (LikeAny(turn.InMessage, {"*bye*", "*cya*", "*talk*you*later*", "*goodnight*", "*[Gg]oodbye*",
                               "*see*ya*", "*see*you*later*", "*[Gg]ood*bye*"}) ||
      TakesLeave(turn.InMessage))
    turn.OutMessage = DrawFrom(turn, kGoodbyeReplies);
}

void HowAreYous(ResponderContext& turn) {
  if (AsksHowSheIs(turn.InMessage)) {
    turn.OutMessage = DrawFrom(turn, kHowAreYouReplies);
  } else if (LikeAny(turn.InMessage, {"*[Tt]hanks*", "*[Tt]hank you*"}) &&
             OpensWithThanks(turn.InMessage)) {
    const std::array<std::string, 5> thanks = {
        "Grin.", "You are so welcomed " + turn.UsersName + ".", "I mean it.", "Its only the truth.",
        "You are so nice to me."};
    turn.OutMessage = thanks[Draw(turn, thanks.size())];
  }
}

void WhatIsMyName(ResponderContext& turn) {
  if (LikeWords(turn.InMessage, "*your name*[?]*"))
    turn.OutMessage = "My name is " + turn.BotsName + " and you are " + turn.UsersName + ".";
  if (LikeWords(turn.InMessage, "*my name*[?]*"))
    turn.OutMessage = "You are called " + turn.UsersName + " and I am " + turn.BotsName + ".";
}

void IDontKnowThatWord(ResponderContext& turn) {
  if (!turn.Teaching) return;
  WordArray words = MakeWordArray(100);
  BreakUpSentence(turn.InMessage, words);
  static LoweredMemory lowered;
  const std::string& memory = lowered.Of(turn.MemoryText);
  for (std::size_t i = 0; i < words.size() && !words[i].empty(); ++i) {
    // A word the memory holds only inside longer words ("ok" in "book") is not known.
    if (!ContainsWords(memory, LCase(words[i]))) {
      turn.OutMessage =
          "I don't know this word: " + words[i] + ". Please expain and use some sentences with it.";
      return;
    }
  }
}

void Greets(ResponderContext& turn) {
  turn.GreetingGiven = true;
  const std::string& name = turn.UsersName;
  turn.OutMessage = "Hello " + name + ". I can't wait to talk.";
  // Each bound is compared with a fresh reading of the clock.
  const auto after = [&](int seconds) { return turn.SecondsSinceMidnight() > seconds; };
  const auto before = [&](int seconds) { return turn.SecondsSinceMidnight() < seconds; };
  constexpr int kHour = 3600, kMinute = 60;
  if (after(1 * kMinute) && before(11 * kHour + 59 * kMinute)) {
    turn.OutMessage = "Good morning " + name + ".";
  } else if (turn.SecondsSinceMidnight() == 0) {
    turn.OutMessage = "Oh wow " + name + ". Its exactly midnight!";
  } else if (after(12 * kHour) && before(18 * kHour)) {
    turn.OutMessage = "Good afternoon " + name + ".";
  } else if (after(18 * kHour) && before(23 * kHour + 59 * kMinute)) {
    turn.OutMessage = "Good evening " + name + ".";
  }
}

std::optional<std::string> OfferToResponders(ResponderContext& turn,
                                             const std::function<void()>& checkSequenceTurn) {
  const auto answered = [&]() -> std::optional<std::string> {
    if (turn.OutMessage.empty()) return std::nullopt;
    return std::exchange(turn.OutMessage, std::string());
  };
  // A line that gives a new name in so many words is met as one before any rule that its other
  // words fire: "nice to meet you, i'm tom" is not only nice to meet.
  if (const auto name = IntroducedInSoManyWords(turn.InMessage);
      name && LCase(*name) != LCase(turn.UsersName)) {
    if (checkSequenceTurn) checkSequenceTurn();
    MyNameIs(turn);
    if (auto reply = answered()) return reply;
  }
  ISayUSay2(turn);
  if (auto reply = answered()) return reply;
  if (checkSequenceTurn) checkSequenceTurn();
  for (auto* responder :
       {&MyNameIs, &Hellos, &ByeBye, &HowAreYous, &MyNameIs, &WhatIsMyName, &IDontKnowThatWord}) {
    responder(turn);
    if (auto reply = answered()) return reply;
  }
  return std::nullopt;
}

std::string WordsBetween(std::string_view startMarker, std::string_view endMarker,
                         std::string_view text) {
  // Zero-based positions; a marker that does not occur counts as found at the start.
  std::size_t start = 0;
  if (!startMarker.empty()) {
    const auto at = text.find(startMarker);
    start = (at == std::string_view::npos ? 0 : at) + startMarker.size();
  }
  std::size_t end = text.size();
  if (!endMarker.empty() && start <= text.size()) {
    const auto at = text.find(endMarker, start);
    if (at != std::string_view::npos) end = at;
  }
  if (start >= end) return {};
  return Trim(text.substr(start, end - start));
}
