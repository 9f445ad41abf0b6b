// The word-web parse and its start. The memory text is turned into a parse text of one
// sentence per record; records are walked from the end of the parse text toward its start,
// each record's word pairs are counted over all records and the frequent ones are related in
// the parse result. Accepted pairs are remembered in dt3PairText for as long as the library
// is loaded, so a later parse never counts them again.
#include "word_web_parse.h"

#include <string_view>

#include "export_boundary.h"
#include "grammar_repair.h"
#include "host_services.h"
#include "numbers.h"
#include "parsers.h"
#include "relations.h"
#include "state.h"
#include "text_helpers.h"
#include "tokenisers.h"
#include "wildcard.h"

namespace xaro {
namespace {

constexpr std::string_view kBlankLine = "\r\n\r\n";
constexpr int kRecordWordCapacity = 1001;

bool Contains(std::string_view text, std::string_view sought) {
  return text.find(sought) != std::string_view::npos;
}

void ReplaceEvery(std::string& text, std::string_view from, std::string_view to) {
  text = ReplaceNoCase(text, from, to);
}

// Step one of the parse text: blank-line runs folded and the end of the text closed. False
// when there is too little text to cut into sentences.
bool CloseParseText(std::string& text) {
  ReplaceEvery(text, "\r\n\r\n\r\n", "\r\n\r\n");
  ReplaceEvery(text, " \r\n\r\n", "\r\n\r\n");
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  if (text.size() <= 1) return false;
  text += "\r\r";
  return true;
}

// Cuts the text into one sentence per record: brackets, digits, colons, semicolons, commas
// and quotes go, lines are joined, and every sentence end before a blank closes a record.
void CutIntoSentences(std::string& text) {
  for (std::string_view dropped :
       {"[", "]", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", ","})
    ReplaceEvery(text, dropped, "");
  ReplaceEvery(text, "\r\n", " ");
  ReplaceEvery(text, ". ", ".\r\n\r\n");
  ReplaceEvery(text, "! ", "!\r\n\r\n");
  ReplaceEvery(text, "? ", "?\r\n\r\n");
  ReplaceEvery(text, "\"", "");
}

// Single blanks, no blank at the start of a line, no hyphens.
void TidyParseText(std::string& text) {
  while (Contains(text, "  ")) ReplaceEvery(text, "  ", " ");
  while (Contains(text, "\r\n ")) ReplaceEvery(text, "\r\n ", "\r\n");
  ReplaceEvery(text, "\r\n.", "\r\n");
  ReplaceEvery(text, "\r\n\r\n\r\n", "\r\n\r\n");
  ReplaceEvery(text, "--", " ");
  ReplaceEvery(text, "-", "");
}

bool Skipped(const std::string& word) {
  for (const std::string& pattern : g.dt3WordTable) {
    if (pattern.empty()) return false;
    if (LikeText(word, pattern)) return true;
  }
  return false;
}

// The records of the parse text that hold both words, as plain case-sensitive substrings.
// The count is 16-bit; a pair found in more records stays at its top.
int16_t CountRecordsWithBoth(const std::string& first, const std::string& second) {
  int16_t together = 0;
  for (std::string record = PreviousDT3Record(g.dt3CountCursor); !record.empty();
       record = PreviousDT3Record(g.dt3CountCursor)) {
    if (together < INT16_MAX && Contains(record, first) && Contains(record, second)) ++together;
  }
  g.dt3CountCursor = static_cast<int32_t>(g.dt3ParseText.size());
  return together;
}

}  // namespace

std::string TakeDT3Record(int32_t& cursor) {
  const std::string& text = g.dt3ParseText;
  const size_t from = cursor > 1 ? static_cast<size_t>(cursor - 1) : 0;
  const size_t blank = text.find(kBlankLine, from);
  if (blank == std::string::npos || blank == 0) return {};
  const int before = InStrRev(text, kBlankLine, cursor);
  const size_t start = before > 0 ? static_cast<size_t>(before - 1) + kBlankLine.size() : 0;
  cursor = static_cast<int32_t>(start + 1);
  if (blank <= start) return {};
  return text.substr(start, blank - start);
}

std::string PreviousDT3Record(int32_t& cursor) {
  if (cursor <= 1) return {};
  const std::string& text = g.dt3ParseText;
  int32_t position = InStrRev(text, kBlankLine, cursor);
  if (position == 0) return {};
  // Back over the line breaks to the last visible character of the record before.
  while (position > 1 && static_cast<unsigned char>(text[position - 1]) < 32) --position;
  if (position <= 1) return {};
  cursor = position;
  return TakeDT3Record(cursor);
}

void AddDT3Relation(const std::string& relation) {
  const std::string first = TextBetween(relation, "", "=");
  const std::string second = TextBetween(relation, "=", ".");
  std::string& result = g.dt3ParseResult;
  if (result.size() > 2) result.resize(result.size() - 2);
  ParseMatchWordEntry2(first, second);
  ParseMatchWordEntry2(second, first);
  result += "\r\n";
}

void ParseDT3Record(const std::string& record, int16_t threshold) {
  WordList words(kRecordWordCapacity);
  SplitWordsNoQuestion(LowerCopy(ReplaceNoCase(record, ".", "")), words);
  size_t count = 0;
  while (count < words.size() && !words[count].empty()) ++count;

  for (size_t i = 0; i < count; ++i) {
    const std::string& first = words[i];
    if (Skipped(first)) continue;
    for (size_t j = 0; j < count; ++j) {
      const std::string& second = words[j];
      if (j == i || Skipped(second)) continue;
      if (Contains(g.dt3PairText, first + "-" + second + "-") ||
          Contains(g.dt3PairText, second + "-" + first + "-"))
        continue;
      const int16_t together = CountRecordsWithBoth(first, second);
      if (together > threshold) {
        g.dt3PairText += first + "-" + second + "-" + ShortToText(together) + "\r\n";
        AddDT3Relation(first + "=" + second);
      }
    }
  }
}

void ParseDT3(const std::string& memoryFileText, const std::string& skipListText,
              int16_t threshold) {
  const auto memoryText = MemoryTextBeforeTrailer(memoryFileText);
  if (!memoryText) return;
  std::string& text = g.dt3ParseText;
  text.assign(*memoryText);
  const bool tooShort = !text.empty() && !CloseParseText(text);
  if (!tooShort) {
    ParseSkipList(skipListText);
    CutIntoSentences(text);
  }
  TidyParseText(text);
  if (text.empty()) return;

  g.dt3ParseCursor = g.dt3CountCursor = static_cast<int32_t>(text.size());
  while (true) {
    g.dt3LeftToGo = g.dt3ParseCursor;
    PumpHostMessages();
    if (g.dt3Stop == 0) {
      g.dt3LeftToGo = 0;
      return;
    }
    std::string record = PreviousDT3Record(g.dt3ParseCursor);
    if (record.empty()) return;
    CollapseBlanks(record);
    ParseDT3Record(record, threshold);
  }
}

void StartDT3Parse(const std::string& memoryFileText, const std::string& skipListText,
                   int16_t threshold) {
  if (g.dt3Stop.exchange(1) == 1) {
    ShowMessageBox("DT3 Parser already active. " + IntegerText(g.dt3LeftToGo) + " left to go.",
                   kEngineCaption, kBoxOk | kBoxIconError);
    return;
  }
  // The flag goes down however the parse ends, so a failed parse never blocks the next one.
  struct ParseRunning {
    ~ParseRunning() { g.dt3Stop = 0; }
  } running;
  ParseDT3(memoryFileText, skipListText, threshold);
}

}  // namespace xaro
