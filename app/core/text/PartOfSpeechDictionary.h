// The index over the part-of-speech dictionary text (the "Data\Mobypos.txt" form: lines ended
// by CR LF, each a word, the character 0xD7 and the word's code letters). It answers the two
// look-ups of the program's text helpers without scanning the text per word: the codes of the
// last line whose word is the key, with letter case counting or ignored. As in the search it
// stands for (CR LF, the key, 0xD7), a line is found only behind a CR LF, so the first line of
// the text is never found, and a line's codes run to the next CR LF or to the end of the text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class PartOfSpeechDictionary {
 public:
  PartOfSpeechDictionary() = default;
  explicit PartOfSpeechDictionary(std::string text);

  const std::string& Text() const { return *text_; }

  // Codes of the last line whose word equals key exactly; nothing when no line has it.
  std::optional<std::string_view> Codes(std::string_view key) const;
  // The same with letter case ignored.
  std::optional<std::string_view> CodesIgnoringCase(std::string_view key) const;
  // True when a line has exactly this word.
  bool Holds(std::string_view key) const { return Codes(key).has_value(); }

 private:
  // Keys that hold a CR LF cannot be a line's word; they are found by searching the text.
  std::optional<std::string_view> Search(std::string_view key, bool ignoreCase) const;

  // The text, and the same text lower-cased: the keys of both maps and the codes are views into
  // them, shared between copies of the index.
  std::shared_ptr<const std::string> text_ = std::make_shared<const std::string>();
  std::shared_ptr<const std::string> foldedText_ = std::make_shared<const std::string>();
  std::unordered_map<std::string_view, std::string_view> exact_;
  std::unordered_map<std::string_view, std::string_view> folded_;
};

// The index of the program's dictionary text DictionaryText, built once for each text loaded
// and rebuilt only when that text changes.
const PartOfSpeechDictionary& ProgramDictionary(const std::string& dictionaryText);
