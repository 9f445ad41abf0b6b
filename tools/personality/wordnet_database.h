// The parts of a WordNet 3.0 database that the related-words tool reads, from the files of its
// "dict" folder as Debian's wordnet-base installs them (/usr/share/wordnet):
//   index.POS     lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset...
//                 (the offsets in sense order, the most often tagged sense first)
//   data.POS      offset lex_filenum ss_type w_cnt(hex) {word lex_id} p_cnt
//                 {symbol offset pos source/target} [frames] | gloss
//   POS.exc       inflected-form base [base...]
//   cntlist.rev   sense_key sense_number tag_cnt  (sense_key: lemma%ss_type:...)
// Lines that begin with a blank are the files' licence header. Synsets are kept by the offset
// their line names, not by where the line stands, so a hand-written file needs no byte offsets.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace wordnet {

enum class Pos { Noun, Verb, Adjective, Adverb };
constexpr std::array<Pos, 4> kAllPos{Pos::Noun, Pos::Verb, Pos::Adjective, Pos::Adverb};

struct Synset {
  std::vector<std::string> words;      // lower case, collocations with "_"
  std::vector<uint32_t> hypernyms;     // "@" and "@i": the more general synsets
  std::vector<uint32_t> similarHeads;  // "&" of an adjective satellite: its head adjectives
  bool satellite = false;              // ss_type "s"
  int lexFile = 0;                     // the lexicographer file: noun.animal, noun.act, ...
};

struct Lemma {
  std::vector<uint32_t> senses;  // synset offsets in sense order
  std::vector<int> counts;       // how often each sense was tagged (cntlist.rev), 0 if never
  int total = 0;                 // the sum of the counts
};

class Database {
 public:
  // Reads the folder's files; on failure says which file could not be read.
  static std::optional<Database> read(const std::filesystem::path& folder, std::string& error);

  const Lemma* lemma(Pos pos, const std::string& word) const;
  const Synset* synset(Pos pos, uint32_t offset) const;
  // The bases an exception list gives for an inflected form (empty when it gives none).
  const std::vector<std::string>& basesOf(Pos pos, const std::string& form) const;
  // The inflected forms an exception list gives for a base.
  const std::vector<std::string>& exceptionFormsOf(Pos pos, const std::string& base) const;
  // Every lemma of one part of speech.
  const std::map<std::string, Lemma>& lemmas(Pos pos) const { return part(pos).lemmas; }

 private:
  struct Part {
    std::map<std::string, Lemma> lemmas;
    std::unordered_map<uint32_t, Synset> synsets;
    std::unordered_map<std::string, std::vector<std::string>> bases;  // form -> bases
    std::unordered_map<std::string, std::vector<std::string>> forms;  // base -> forms
  };
  const Part& part(Pos pos) const { return parts_[static_cast<size_t>(pos)]; }
  Part& part(Pos pos) { return parts_[static_cast<size_t>(pos)]; }

  std::array<Part, 4> parts_;
};

}  // namespace wordnet
