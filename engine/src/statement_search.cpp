// Statement search and selection over the scorer's ranking, with the two rings of recent
// replies: the first holds the replies the normal selection accepted, the second every reply
// the search produced. A ring entry is used as a wildcard pattern against a candidate, and a
// candidate that is an entry word for word matches it too: an entry holding a use counter
// ("#[4]#", which as a pattern asks for digits and a set) is still the record it was, and so is
// the record once its counter has moved on.
#include "statement_search.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <algorithm>

#include "numbers.h"
#include "perspective.h"
#include "pos_lookup.h"
#include "random_source.h"
#include "state.h"
#include "statement_scoring.h"
#include "text_helpers.h"
#include "wildcard.h"

namespace xaro {
namespace {

constexpr std::string_view kCrLf2 = "\r\n\r\n";

int RingSize() { return g.memoryText.size() <= 10000 ? 5 : 100; }

void StoreInRing(std::vector<std::string>& ring, int16_t& index, const std::string& text) {
  ring[static_cast<size_t>(index)] = text;
  ++index;
  if (index >= RingSize()) index = 0;
}

std::string_view CandidateAt(int rank) {
  return g.candidateStatements[static_cast<size_t>(g.candidateOrder[static_cast<size_t>(rank)])];
}

bool Contains(const std::string& text, std::string_view sought) {
  return text.find(sought) != std::string::npos;
}

// The engine's lower-case mapping as a table, for loops over many candidates.
struct LowerTable {
  LowerTable() {
    for (int c = 0; c < 256; ++c) map[c] = LowerChar(static_cast<char>(c));
  }
  char operator()(char c) const { return map[static_cast<unsigned char>(c)]; }
  char map[256];
};
const LowerTable kLower;

// A comparison piece: four characters, lower-cased, packed into one number (0 is the empty
// piece), so that comparing two pieces is comparing two numbers.
using Piece = uint64_t;

Piece PackPiece(std::string_view four) {
  Piece piece = 1ull << 32;
  for (size_t i = 0; i < 4; ++i)
    piece |= static_cast<Piece>(static_cast<unsigned char>(kLower(four[i]))) << (8 * i);
  return piece;
}

// The four characters just before the last one.
Piece EndPiece(std::string_view text) { return PackPiece(text.substr(text.size() - 5, 4)); }

// The first ring entry of each lowered ring text, over both rings: an open-addressing table
// keyed by the texts' hashes, which the ring descriptions keep, so that building it each
// selection hashes nothing and allocates once.
class TextFirsts {
 public:
  struct Slot {
    const std::string* text = nullptr;
    size_t hash = 0;
    uint32_t k = 0;
    uint32_t table = 0;  // the table that filled the slot: older ones are free
  };
  // Slots kept from one table to the next, so that a table neither allocates nor clears them:
  // a slot an earlier table filled counts as free.
  struct Slots {
    std::vector<Slot> slots;
    uint32_t tables = 0;  // the tables that used them
  };
  TextFirsts(size_t entries, Slots& kept) : slots_(kept.slots) {
    size_t capacity = 16;
    while (capacity < 4 * entries) capacity *= 2;
    if (++kept.tables == 0 || slots_.size() != capacity) {
      slots_.assign(capacity, Slot{});
      kept.tables = 1;
    }
    table_ = kept.tables;
  }
  // Keeps the first k given for a text; `text` must outlive the table.
  void Add(const std::string& text, size_t hash, size_t k) {
    for (size_t slot = hash & (slots_.size() - 1);; slot = (slot + 1) & (slots_.size() - 1)) {
      Slot& at = slots_[slot];
      if (at.table != table_) {
        at = Slot{&text, hash, static_cast<uint32_t>(k), table_};
        return;
      }
      if (at.hash == hash && *at.text == text) return;
    }
  }
  // The first k of `text`, or `none`.
  size_t First(std::string_view text, size_t hash, size_t none) const {
    for (size_t slot = hash & (slots_.size() - 1);; slot = (slot + 1) & (slots_.size() - 1)) {
      const Slot& at = slots_[slot];
      if (at.table != table_) return none;
      if (at.hash == hash && *at.text == text) return at.k;
    }
  }

 private:
  std::vector<Slot>& slots_;
  uint32_t table_ = 0;
};

size_t TextHash(std::string_view text) { return std::hash<std::string_view>()(text); }

// The text without its use counter: when the first "#[" stands after the first character, every
// " #[n]#" with the n that follows it is removed, whatever the letter case.
std::string WithoutUseCounter(const std::string& text) {
  const size_t open = text.find("#[");
  if (open == std::string::npos || open == 0) return text;
  const size_t close = text.find("]#", open + 2);
  if (close == std::string::npos) return text;
  const std::string count = text.substr(open + 2, close - open - 2);
  return ReplaceNoCase(text, " #[" + count + "]#", "");
}

// The number of characters every text that `pattern` matches has, or -1 when that varies
// (a "*") or the pattern holds an unclosed set.
long FixedMatchLength(std::string_view pattern) {
  long length = 0;
  for (size_t i = 0; i < pattern.size(); ++i, ++length) {
    if (pattern[i] == '*') return -1;
    if (pattern[i] == '[') {
      const size_t close = pattern.find(']', i + 1);
      if (close == std::string_view::npos) return -1;
      i = close;
    }
  }
  return length;
}

// The recent replies of one ring as the selection compares them: lower-cased patterns (most
// hold no pattern character and are compared as plain texts, which is what the matcher would
// find; a pattern without "*" can only match texts of one length) and their texts without the
// use counter.
// Refresh() describes the ring as it is now and works out again only the entries whose text
// differs from the one last described, so a turn that stored one reply redoes one entry.
class RingPatterns {
 public:
  RingPatterns() = default;
  RingPatterns(const std::vector<std::string>& ring, int size) { Refresh(ring, size); }

  void Refresh(const std::vector<std::string>& ring, int size) {
    const size_t entries = static_cast<size_t>(std::max(size, 0));
    if (entries_.size() > entries) entries_.resize(entries);
    entries_.reserve(entries);
    for (size_t k = 0; k < entries; ++k) {
      const std::string& text = ring[k];
      if (k == entries_.size()) {
        entries_.push_back(Describe(text));
      } else if (entries_[k].text != text) {
        entries_[k] = Describe(text);
      }
    }
  }

  bool Matches(size_t k, const std::string& loweredText) const {
    const Entry& entry = entries_[k];
    if (loweredText == entry.lowered) return true;
    const long length = entry.length;
    if (length >= 0 && length != static_cast<long>(loweredText.size())) return false;
    if (entry.plain) return loweredText == entry.lowered;
    // The pattern's leading literal characters must begin the text.
    if (loweredText.compare(0, entry.literal, entry.lowered, 0, entry.literal) != 0) return false;
    return LikeText(loweredText, entry.lowered);
  }
  bool Plain(size_t k) const { return entries_[k].plain; }
  // The length of every text entry k matches, or -1 when that varies.
  long Length(size_t k) const { return entries_[k].length; }
  const std::string& Lowered(size_t k) const { return entries_[k].lowered; }
  size_t LoweredHash(size_t k) const { return entries_[k].loweredHash; }
  const std::string& Uncounted(size_t k) const { return entries_[k].uncounted; }
  size_t UncountedHash(size_t k) const { return entries_[k].uncountedHash; }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string text;  // the ring entry as it was described
    std::string lowered;
    size_t loweredHash = 0;
    bool plain = true;
    long length = 0;
    size_t literal = 0;     // characters before the first pattern character
    std::string uncounted;  // lowered, without the use counter
    size_t uncountedHash = 0;
  };

  static Entry Describe(const std::string& text) {
    Entry entry;
    entry.text = text;
    entry.lowered.resize(text.size());
    size_t literal = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = kLower(text[i]);
      entry.lowered[i] = c;
      if (literal == text.size() && (c == '*' || c == '?' || c == '#' || c == '[')) literal = i;
    }
    entry.loweredHash = TextHash(entry.lowered);
    entry.plain = literal == text.size();
    entry.length = entry.plain ? static_cast<long>(text.size()) : FixedMatchLength(entry.lowered);
    entry.literal = literal;
    entry.uncounted = WithoutUseCounter(entry.lowered);
    entry.uncountedHash = TextHash(entry.uncounted);
    return entry;
  }

  std::vector<Entry> entries_;
};

// The two rings as the last statement selection described them.
RingPatterns& AcceptedRepliesPatterns() {
  static RingPatterns patterns;
  return patterns;
}
RingPatterns& GivenRepliesPatterns() {
  static RingPatterns patterns;
  return patterns;
}

// The statement rules over the ranking. A candidate c is rejected when
//   (a) it matches an entry of either ring as a pattern, or word for word;
//   (b) for an input longer than four characters: it only echoes the user (it is the switched
//       input, or it ends in the same four characters before the last one as the input), or it
//       is an entry of the second ring once the use counters are left out of both.
// A candidate that merely begins or ends like a recent reply is another reply: comparing only
// those four characters refused, among the last hundred replies, every "Started yoga?" after a
// "Started knitting?", which left the best-fitting records unused.
// The ring does not change during a selection, so the entries are described in tables built
// once: the candidate costs a few lookups instead of a walk over up to 100 entries.
class StatementSelection {
 public:
  explicit StatementSelection(const std::string& switchedInput)
      : ring_(Refreshed(AcceptedRepliesPatterns(), g.recentReplies)),
        ring2_(Refreshed(GivenRepliesPatterns(), g.recentReplies2)),
        size_(ring_.size()),
        comparePieces_(g.currentInput.size() > 4),
        inputEnd_(comparePieces_ ? EndPiece(g.currentInput) : 0),
        loweredSwitched_(LowerCopy(switchedInput)),
        plainFirst_(2 * size_, PlainSlots()),
        uncountedFirst_(size_, UncountedSlots()) {
    for (size_t k = 0; k < size_; ++k) {
      for (const RingPatterns* ring : {&ring2_, &ring_}) {
        // Every entry matches itself word for word, a pattern entry as well.
        plainFirst_.Add(ring->Lowered(k), ring->LoweredHash(k), k);
        const size_t textLength = ring->Lowered(k).size();
        if (plainLengths_.size() <= textLength) plainLengths_.resize(textLength + 1, false);
        plainLengths_[textLength] = true;
        if (ring->Plain(k)) continue;
        if (const long length = ring->Length(k); length < 0) {
          anyLengthPatterns_.push_back({k, ring});
        } else {
          const size_t at = static_cast<size_t>(length);
          if (patternsByLength_.size() <= at) patternsByLength_.resize(at + 1);
          patternsByLength_[at].push_back({k, ring});
        }
      }
      if (!ring2_.Uncounted(k).empty())
        uncountedFirst_.Add(ring2_.Uncounted(k), ring2_.UncountedHash(k), k);
    }
  }

  // True when candidate `c` passes every entry.
  bool Accepts(std::string_view c) {
    c_ = c;
    lowered_ = false;
    if (FirstPatternMatch() < size_) return false;
    if (!comparePieces_) return true;
    // A line the user said this session that ends like the line is the line handed back; a
    // record of hers that merely ends as the line does ("Thinking of getting a cat? ... an
    // older cat?" for "im thinking of getting a cat") is an answer.
    if ((c.size() == loweredSwitched_.size() && LowerC() == loweredSwitched_) ||
        (c.size() > 5 && inputEnd_ == EndPiece(c) && g.learnedThisSession.contains(c)))
      return false;
    const std::string uncounted = WithoutUseCounter(LowerC());
    return uncountedFirst_.First(uncounted, TextHash(uncounted), size_) >= size_;
  }

 private:
  struct PatternEntry {
    size_t k;
    const RingPatterns* ring;
  };

  // The slots of the two tables, kept from one selection to the next. One search runs at a
  // time.
  static TextFirsts::Slots& PlainSlots() {
    static TextFirsts::Slots slots;
    return slots;
  }
  static TextFirsts::Slots& UncountedSlots() {
    static TextFirsts::Slots slots;
    return slots;
  }

  static const RingPatterns& Refreshed(RingPatterns& patterns,
                                       const std::vector<std::string>& ring) {
    patterns.Refresh(ring, RingSize());
    return patterns;
  }

  // The candidate in lower case, made when a comparison first needs it.
  const std::string& LowerC() {
    if (!lowered_) {
      lowerC_.resize(c_.size());
      std::transform(c_.begin(), c_.end(), lowerC_.begin(), [](char c) { return kLower(c); });
      lowered_ = true;
    }
    return lowerC_;
  }

  size_t FirstPatternMatch() {
    size_t first = size_;
    // Only an entry of the candidate's length can equal it.
    if (c_.size() < plainLengths_.size() && plainLengths_[c_.size()]) {
      first = plainFirst_.First(LowerC(), TextHash(LowerC()), size_);
    }
    // Each list is in k order: the first match in either ends its walk.
    auto firstMatchIn = [this, &first](const std::vector<PatternEntry>& entries) {
      for (const PatternEntry& entry : entries) {
        if (entry.k >= first) break;
        if (entry.ring->Matches(entry.k, LowerC())) first = entry.k;
      }
    };
    firstMatchIn(anyLengthPatterns_);
    // Only a pattern of the candidate's length, or of no fixed length, can match it.
    if (c_.size() < patternsByLength_.size()) firstMatchIn(patternsByLength_[c_.size()]);
    return first;
  }

  const RingPatterns& ring_;
  const RingPatterns& ring2_;
  size_t size_;
  bool comparePieces_;
  Piece inputEnd_;
  std::string loweredSwitched_;
  // Every entry's lowered text (held by the ring's description) -> first k of either ring.
  TextFirsts plainFirst_;
  // The entries with pattern characters, by k: those that match texts of any length, and
  // those of each fixed length.
  std::vector<PatternEntry> anyLengthPatterns_;
  std::vector<std::vector<PatternEntry>> patternsByLength_;
  // The second ring's entries without their use counters -> first k.
  TextFirsts uncountedFirst_;
  std::vector<bool> plainLengths_;  // the lengths of the plain entries
  std::string_view c_;              // the candidate under test
  bool lowered_ = false;            // lowerC_ holds it in lower case
  std::string lowerC_;
};

}  // namespace

int SelectForStatement(const std::string& switchedInput) {
  if (g.currentInput.find(' ') == std::string::npos) g.currentInput += ' ';
  StatementSelection selection(switchedInput);
  const bool lastRunApplies = !g.lastRawOutMessage.empty() && !g.memoryText.empty();
  for (int r = 0; r < g.recNumber; ++r) {
    const std::string_view c = CandidateAt(r);
    // The last reply of the previous run is checked first, before any piece is taken.
    if (lastRunApplies && Contains(g.lastRawOutMessage, c)) continue;
    if (selection.Accepts(c)) return r;
  }
  return -1;
}

namespace {

// The question rules: the last reply of the previous run (for a long memory), the first ring
// and the record the last search gave, however it was chosen (a follow-up question must not
// get the reply just given again).
int SelectForQuestion() {
  const RingPatterns ring(g.recentReplies, 6);
  const bool lastRunApplies = g.memoryText.size() > 44000 && !g.lastRawOutMessage.empty();
  const std::string lastGiven = LowerCopy(g.prevOutInMemory);
  for (int r = 0; r < g.recNumber; ++r) {
    const std::string_view c = CandidateAt(r);
    if (lastRunApplies && Contains(g.lastRawOutMessage, c)) continue;
    const std::string lowerC = LowerCopy(c);
    bool rejected = !lastGiven.empty() && lowerC == lastGiven;
    for (size_t k = 0; k < ring.size(); ++k) rejected = rejected || ring.Matches(k, lowerC);
    if (!rejected) return r;
  }
  return -1;
}

// Rank 0 as it stands, or the user's line from the companion's side when rank 0 is empty.
void TakeRankZero() {
  g.rawReply = CandidateAt(0);
  if (g.rawReply.size() <= 1) {
    g.rawReply = g.currentInput;
    ChangeYouMyText(g.rawReply);
  }
  StoreInRing(g.recentReplies2, g.recentReplies2Index, g.rawReply);
}

void Finish(int rank) {
  g.lastRelevance = g.candidateScores[static_cast<size_t>(rank)];
  g.prevPrevPrevOutInMemory = g.prevPrevOutInMemory;
  g.prevPrevOutInMemory = g.prevOutInMemory;
  g.prevOutInMemory = g.rawReply;
  g.outputLog += g.rawReply + "\r\n";
  // The use counter is not part of the reply.
  g.rawReply = WithoutUseCounter(g.rawReply);
  g.askQuestion = 0;
}

// The line without her name where it only addresses her, at its start or its end ("good
// morning mira", "mira, are you there?"): there it names no topic, and records about her name
// would answer it. A line about the name keeps it ("is mira your real name"). So goes a
// greeting before what the line tells.
std::string WithoutAddress(const std::string& line) {
  // "hey mira, work was rubbish today" is about work, not about greetings.
  static const std::set<std::string_view> kGreeting = {"hi", "hey", "hello", "hiya", "heya"};
  if (const size_t blank = line.find_first_of(" ,!");
      blank != std::string::npos && kGreeting.contains(LowerCopy(line.substr(0, blank)))) {
    const size_t rest = line.find_first_not_of(" ,!", blank);
    constexpr ptrdiff_t kToldAfter = 2;  // blanks in what follows: three words or more
    if (rest != std::string::npos &&
        std::count(line.begin() + static_cast<ptrdiff_t>(rest), line.end(), ' ') >= kToldAfter)
      return WithoutAddress(line.substr(rest));
  }
  const std::string name = LowerCopy(g.botsName);
  if (name.empty()) return line;
  const std::string lowered = LowerCopy(line);
  for (const char* about : {"name", "called", "named"})
    if (ContainsWords(lowered, about)) return line;
  const auto isLetter = [](char c) { return LowerChar(c) != UpperChar(c) || c == '\''; };
  size_t begin = lowered.find_first_not_of(' ');
  size_t end = lowered.size();
  while (end > 0 && (lowered[end - 1] == ' ' || !isLetter(lowered[end - 1]))) --end;
  if (begin == std::string::npos || begin >= end) return line;
  std::string kept = line;
  const bool last = end - begin > name.size() &&
                    lowered.compare(end - name.size(), name.size(), name) == 0 &&
                    !isLetter(lowered[end - name.size() - 1]);
  if (last) {
    size_t cut = end - name.size();
    while (cut > begin && (lowered[cut - 1] == ' ' || lowered[cut - 1] == ',')) --cut;
    kept.erase(cut, end - cut);
  }
  const bool first = lowered.compare(begin, name.size(), name) == 0 && begin + name.size() < end &&
                     !isLetter(lowered[begin + name.size()]);
  if (first) {
    size_t cut = begin + name.size();
    while (cut < kept.size() && (kept[cut] == ' ' || kept[cut] == ',')) ++cut;
    kept.erase(begin, cut - begin);
  }
  return kept.find_first_not_of(" ,.!?") == std::string::npos ? line : kept;
}

// The line without the hedges that say how sure the user is, or how much, not what of: "its
// kind of scary" is about being scared, not about kindness, "did you know they never stop
// swimming" about swimming, not about knowing, and "at least im home now" about being home.
// Each goes as whole words, whatever its case;
// a kind that a word before it points to stays ("what kind of music", "my favourite sort of
// day"), and a line of hedges alone keeps them.
std::string WithoutHedges(const std::string& line) {
  static constexpr std::string_view kHedges[] = {
      "kind of",      "sort of",    "did you know that", "did you know",
      "to be honest", "to be fair", "at least"};
  static const std::set<std::string_view> kPointsToAKind = {
      "what",     "which", "that", "this", "the",   "a",     "any",    "every", "some",
      "same",     "one",   "no",   "my",   "your",  "other", "what's", "whats", "favourite",
      "favorite", "his",   "her",  "our",  "their", "right", "wrong"};
  const auto pointedTo = [](std::string_view text, size_t at) {
    size_t end = at;
    while (end > 0 && text[end - 1] == ' ') --end;
    size_t begin = end;
    while (begin > 0 && text[begin - 1] != ' ') --begin;
    return kPointsToAKind.contains(text.substr(begin, end - begin));
  };
  std::string lowered = LowerCopy(line);
  std::string kept = line;
  for (const std::string_view hedge : kHedges) {
    for (size_t at = FindWords(lowered, hedge, 0); at != std::string::npos;
         at = FindWords(lowered, hedge, at)) {
      if (hedge.ends_with(" of") && pointedTo(lowered, at)) {
        at += hedge.size();
        continue;
      }
      size_t end = at + hedge.size();
      while (end < lowered.size() && (lowered[end] == ' ' || lowered[end] == ',')) ++end;
      lowered.erase(at, end - at);
      kept.erase(at, end - at);
    }
  }
  return kept.find_first_not_of(" ,.!?") == std::string::npos ? line : kept;
}

// The line with "ill" typed for "i'll" written out again: at the line's start or after a word
// that leads a thought ("maybe", "i think"), and before a verb ("ill try that", "maybe ill
// visit next summer", "i think ill stay in"). Else the search meets them with records about
// being ill; "i feel ill", "im ill today" and "ill with flu" keep the word.
std::string WithIllAsIWill(const std::string& line) {
  static const std::set<std::string_view> kLeadsAThought = {
      "maybe", "think",   "guess", "hope",  "probably", "then",   "and",     "but",
      "so",    "ok",      "okay",  "yeah",  "well",     "bet",    "suppose", "reckon",
      "said",  "promise", "now",   "today", "tomorrow", "perhaps"};
  const std::string lowered = LowerCopy(line);
  std::string kept = line;
  size_t shift = 0;
  for (size_t at = FindWords(lowered, "ill", 0); at != std::string::npos;
       at = FindWords(lowered, "ill", at + 3)) {
    size_t end = at;
    while (end > 0 && (lowered[end - 1] == ' ' || lowered[end - 1] == ',')) --end;
    size_t begin = end;
    while (begin > 0 && lowered[begin - 1] != ' ' && lowered[begin - 1] != ',') --begin;
    const std::string_view before = std::string_view(lowered).substr(begin, end - begin);
    size_t next = at + 3;
    while (next < lowered.size() && lowered[next] == ' ') ++next;
    size_t nextEnd = next;
    while (nextEnd < lowered.size() && lowered[nextEnd] >= 'a' && lowered[nextEnd] <= 'z')
      ++nextEnd;
    const std::string after = lowered.substr(next, nextEnd - next);
    if ((!before.empty() && !kLeadsAThought.contains(before)) || after.empty() ||
        RawWordFlags(after).find('V') == std::string::npos)
      continue;
    kept.replace(at + shift, 3, "i'll");
    ++shift;
  }
  return kept;
}

}  // namespace

void SearchStatements() {
  const ScoringValues values{RoundHalfAwayToInt(g.minimumRelevance),
                             static_cast<int16_t>(RoundHalfAwayToInt(g.sameWordValue)),
                             g.relatedWordValue};
  g.questionFrequency = RoundHalfAway(g.questionFrequency);

  const bool isQuestion = g.currentInput.find('?') != std::string::npos;
  g.askQuestion = RandomInt() % 100 <= g.questionFrequency && !isQuestion ? 1 : 0;
  const std::string& input = g.currentInput;
  // Asked for a question in so many words ("task" or "somethings" does not ask).
  if (ContainsWords(input, "ask") &&
      (ContainsWords(input, "question") || ContainsWords(input, "something")))
    g.askQuestion = 1;
  if (g.currentInput.empty()) return;

  std::string switched = WithoutHedges(WithIllAsIWill(WithoutAddress(g.currentInput)));
  SwitchYouMeText(switched);
  switched = WithNamesGiven(switched);
  g.perspectiveInput = switched;
  const std::vector<std::string> carried = TopicPointedTo(switched);
  const int found = ScoreStatements(switched, values, carried);
  // A line none of whose words a record holds is met on the topic of the talk rather than from
  // a random place of her memory; one that points back to the topic ("she is a florist", of a
  // mum), on what it points back to.
  if (found == 0 && g.hostWaitsForSearch.load() == 0) {
    if (!carried.empty()) {
      std::string topic;
      for (const std::string& word : carried) topic += (topic.empty() ? "" : " ") + word;
      ScoreStatements(topic, values, {});
      g.perspectiveInput = switched;
    } else if (!g.topicWords.empty()) {
      const std::vector<std::string> topic = g.topicWords;
      ScoreStatements(switched, values, topic);
    }
  }

  if (g.skipSortMessages == 1) {
    TakeRankZero();
    Finish(0);
    return;
  }
  g.statementBuffer.clear();
  for (int rank = 0; rank < kStatementBufferRanks; ++rank) {
    g.statementBuffer += CandidateAt(rank);
    g.statementBuffer += kCrLf2;
  }
  const int accepted = isQuestion ? SelectForQuestion() : SelectForStatement(switched);
  if (accepted < 0) {
    TakeRankZero();
    Finish(0);
    return;
  }
  g.rawReply = CandidateAt(accepted);
  StoreInRing(g.recentReplies, g.recentRepliesIndex, g.rawReply);
  StoreInRing(g.recentReplies2, g.recentReplies2Index, g.rawReply);
  Finish(accepted);
}

}  // namespace xaro
