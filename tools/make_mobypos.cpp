// make_mobypos: builds the part-of-speech dictionary "Data\Mobypos.txt" of the default data
// root from the English dictionary of Link Grammar (its word lists and the words its main
// dictionary file lists inline) and from our own list of function words and common verbs.
//
// Output form, as the engine and the program search it: a first line that no lookup finds, then
// one line per word: the word, the byte 0xD7, the part-of-speech letters, CR LF; Windows-1252;
// one line per word, sorted by bytes. The letters are those of the Moby list: N noun, p plural,
// V verb, t transitive, i intransitive, A adjective, v adverb, C conjunction, P preposition,
// ! interjection, r pronoun, D definite article, I indefinite article, o nominative.
//
// Usage: make_mobypos <link-grammar en folder> <extra words file> <output file>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLetterOrder = "NphVtiAvCP!rDIo";

// Adds `letters` to `flags`, keeping every letter once and in the Moby order.
void MergeFlags(std::string& flags, std::string_view letters) {
  std::string merged;
  for (char letter : kLetterOrder) {
    if (flags.find(letter) != std::string::npos || letters.find(letter) != std::string::npos) {
      merged += letter;
    }
  }
  flags = merged;
}

// UTF-8 to Windows-1252 for the letters a dictionary word can hold; nothing when the word
// holds a character the code page lacks.
std::optional<std::string> ToWindows1252(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
    } else if ((byte & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      const unsigned code = ((byte & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
      if (code < 0xA0 || code > 0xFF || code == 0xD7) return std::nullopt;
      out += static_cast<char>(code);
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// A word worth a line: letters, inner hyphens and apostrophes; no multi-word entries.
bool IsPlainWord(const std::string& word) {
  if (word.empty() || word.size() > 40) return false;
  for (char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || byte >= 0xC0;
    if (!letter && c != '-' && c != '\'') return false;
  }
  return word.front() != '-' && word.back() != '-' && word.front() != '\'';
}

// Splits "walk.v" into the word and its subscript ("walk", "v").
std::pair<std::string, std::string> SplitSubscript(const std::string& token) {
  const auto dot = token.rfind('.');
  if (dot == std::string::npos || dot == 0) return {token, {}};
  return {token.substr(0, dot), token.substr(dot + 1)};
}

using Dictionary = std::map<std::string, std::string>;

void Add(Dictionary& dictionary, const std::string& utf8Word, std::string_view letters) {
  const auto word = ToWindows1252(utf8Word);
  if (!word || !IsPlainWord(*word) || letters.empty()) return;
  MergeFlags(dictionary[*word], letters);
}

// The letters for one of Link Grammar's word-list files, from its name; empty for lists that
// hold no common words (names, units, currencies, medical terms, phrasal verbs).
std::string LettersForWordList(const std::string& name) {
  if (name.rfind("words.n.2.", 0) == 0) return "p";
  if (name.rfind("words.n.", 0) == 0) return "N";
  if (name.rfind("words.adj.", 0) == 0) return "A";
  if (name.rfind("words.adv.", 0) == 0) return "v";
  if (name.rfind("words.lang.", 0) == 0) return "NA";
  if (name.rfind("entities.prof", 0) == 0 || name.rfind("entities.people", 0) == 0) return "N";
  static const std::regex verbList(R"(words\.v\.(\d+)\.(\d+))");
  std::smatch match;
  if (!std::regex_match(name, match, verbList)) return {};
  // Verb classes of the lists: 1, 5 and 11 take no object, 4, 8 and 10 take one, 2 and 6 both.
  const int verbClass = std::stoi(match[1]);
  switch (verbClass) {
    case 1:
    case 5:
    case 11: return "Vi";
    case 4:
    case 8:
    case 10: return "Vt";
    default: return "Vti";
  }
}

void ReadWordLists(const fs::path& wordsFolder, Dictionary& dictionary) {
  std::vector<fs::path> lists;
  for (const auto& entry : fs::directory_iterator(wordsFolder)) lists.push_back(entry.path());
  std::sort(lists.begin(), lists.end());
  for (const auto& path : lists) {
    const std::string letters = LettersForWordList(path.filename().string());
    if (letters.empty()) continue;
    std::ifstream in(path);
    std::string token;
    while (in >> token) Add(dictionary, SplitSubscript(token).first, letters);
  }
}

// The main dictionary file as (left-hand words, expression) entries, comments removed.
struct Entry {
  std::vector<std::string> words;
  std::string expression;
};

std::vector<Entry> ReadDictionaryEntries(const fs::path& file) {
  std::ifstream in(file);
  std::string text, line;
  while (std::getline(in, line)) {
    const auto comment = line.find('%');
    text += (comment == std::string::npos ? line : line.substr(0, comment)) + "\n";
  }
  std::vector<Entry> entries;
  size_t pos = 0;
  while (pos < text.size()) {
    const auto colon = text.find(':', pos);
    if (colon == std::string::npos) break;
    const auto semicolon = text.find(';', colon);
    if (semicolon == std::string::npos) break;
    Entry entry;
    std::istringstream left(text.substr(pos, colon - pos));
    std::string token;
    while (left >> token) entry.words.push_back(token);
    entry.expression = text.substr(colon + 1, semicolon - colon - 1);
    entries.push_back(std::move(entry));
    pos = semicolon + 1;
  }
  return entries;
}

// Whether an expression lets the verb take an object, following the macros it names.
class ObjectTest {
 public:
  explicit ObjectTest(const std::vector<Entry>& entries) {
    for (const auto& entry : entries) {
      for (const auto& word : entry.words) {
        if (word.size() > 2 && word.front() == '<') macros_[word] = entry.expression;
      }
    }
  }

  bool TakesObject(const std::string& expression, int depth = 0) {
    static const std::regex objectConnector(R"((^|[^A-Za-z])O[a-z*]*\+)");
    if (std::regex_search(expression, objectConnector)) return true;
    if (depth > 8) return false;
    static const std::regex macroName(R"(<[^<>\s]+>)");
    for (std::sregex_iterator it(expression.begin(), expression.end(), macroName), end; it != end;
         ++it) {
      const std::string name = it->str();
      const auto known = memo_.find(name);
      if (known != memo_.end()) {
        if (known->second) return true;
        continue;
      }
      memo_[name] = false;  // guards against macros that name each other
      const auto macro = macros_.find(name);
      const bool result = macro != macros_.end() && TakesObject(macro->second, depth + 1);
      memo_[name] = result;
      if (result) return true;
    }
    return false;
  }

 private:
  std::map<std::string, std::string> macros_;
  std::map<std::string, bool> memo_;
};

// The letters for a word listed inline with a subscript; empty for subscripts we do not map.
std::string LettersForSubscript(const std::string& subscript) {
  static const std::set<std::string> verbs{"v", "v-d", "w", "w-d", "q", "q-d", "g"};
  static const std::set<std::string> nouns{"n", "n-u", "s", "t"};
  static const std::set<std::string> adjectives{"a", "a-c", "a-s"};
  if (verbs.count(subscript)) return "V";
  if (nouns.count(subscript)) return "N";
  if (subscript == "p") return "p";
  if (adjectives.count(subscript)) return "A";
  if (subscript == "e") return "v";
  return {};
}

void ReadInlineWords(const fs::path& dictionaryFile, Dictionary& dictionary) {
  const auto entries = ReadDictionaryEntries(dictionaryFile);
  ObjectTest objects(entries);
  for (const auto& entry : entries) {
    std::optional<bool> takesObject;
    for (const auto& token : entry.words) {
      if (token.empty() || token.front() == '<' || token.front() == '/' || token.front() == '"') {
        continue;
      }
      const auto [word, subscript] = SplitSubscript(token);
      std::string letters = LettersForSubscript(subscript);
      if (letters.empty()) continue;
      if (letters == "V") {
        if (!takesObject) takesObject = objects.TakesObject(entry.expression);
        letters += *takesObject ? "t" : "i";
      }
      Add(dictionary, word, letters);
    }
  }
}

// Our own list: one word a line, a tab or blanks, its letters; "#" starts a comment line.
void ReadExtraWords(const fs::path& file, Dictionary& dictionary) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    std::string word, letters;
    if (fields >> word >> letters) Add(dictionary, word, letters);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_mobypos <link-grammar en folder> <extra words> <output>\n";
    return 2;
  }
  const fs::path english = argv[1];
  Dictionary dictionary;
  try {
    ReadWordLists(english / "words", dictionary);
    ReadInlineWords(english / "4.0.dict", dictionary);
    ReadExtraWords(argv[2], dictionary);
  } catch (const std::exception& error) {
    std::cerr << "make_mobypos: " << error.what() << "\n";
    return 1;
  }
  if (dictionary.size() < 10000) {
    std::cerr << "make_mobypos: only " << dictionary.size() << " words found under " << english
              << "\n";
    return 1;
  }
  const fs::path output = argv[3];
  const fs::path temporary = output.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary);
    // The first line is never found by a lookup (a key starts with CR LF).
    out << "Morvek4Pro part-of-speech list\r\n";
    for (const auto& [word, flags] : dictionary) out << word << '\xD7' << flags << "\r\n";
    if (!out) {
      std::cerr << "make_mobypos: cannot write " << temporary << "\n";
      return 1;
    }
  }
  fs::rename(temporary, output);
  return 0;
}
