// How the engine benchmarks feed the engine: the start-up loader's feed from the built default
// data root with the first-run tuning preset, a new personality's hand-set lists with word
// weights on, and the shipped personality with the lines of its evaluation sets; and the lines
// the benchmarks say.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generated_knowledge.h"
#include "xarocore.h"

namespace bench {

// The lines of the engine benchmarks: lines of small talk, and lines that find little or
// nothing in a memory.
inline const char* const kEngineLines[] = {
    "I like the red apple in the garden", "Do you like music?", "My dog eats bread in the park",
    "tell me about the old house", "the teacher reads a book and a story",
    "what do you think about coffee", "my friend paints the blue window",
    "Everyone loves a sweet cake", "the children play a game at the beach", "is the train cold?",
    "I want a new phone", "the doctor visits the village",
    // Lines that find little or nothing in a memory.
    "hello", "ok", "zorvex quindle blarnish", "what is the meaning of life?"};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string Data(const char* relative) {
  return ReadFile(std::string(MORVEK_DEFAULT_DATA) + "/" + relative);
}

inline void Number(void (*setter)(const int16_t*), int16_t value) { setter(&value); }

// The start-up loader's engine feed, in its order, from the default data root, with the
// first-run tuning preset; then the personality as the personality loader gives it (no
// word-weight map: the default personality has none).
inline void FeedAsTheProgram(const std::string& relatedWords, const std::string& memory) {
  LoadXaroSettings(Data("Data/Settings.dat").c_str());
  SetTrivs1(Data("Data/TrivialWords.dat").c_str());
  SetTrivs2(Data("Data/TrivialWords2.dat").c_str());
  SetTrivs3(Data("Data/TrivialWords3.dat").c_str());
  SetUsersName("Bob");
  SetBotsName("Mira");
  LoadDictionary(Data("Data/Mobypos.txt").c_str());
  Number(SetWW3Multiplier, 1);
  LearningEnable();
  // The preset "Default-3.8": minimum 3, maximum 99, same word 10, related word 5.
  Number(ChangeMaximumRelevance, 99);
  Number(ChangeMinimumRelevance, 3);
  Number(ChangeSameWordValue, 10);
  Number(ChangeRelatedWordValue, 5);
  WordWeightsDisable();
  Number(ChangeTrivial1Value, 5);
  Number(ChangeTrivial2Value, 3);
  Number(ChangeTrivial3Value, 1);
  Number(ChangeScopeValue, 333);
  Number(SetFractalRelType, 0);
  // The program's engine binding: a line that finds too little is answered at once.
  SetHostWaitsForSearch(0);
  LoadDT3("");
  LoadDT2(relatedWords.c_str());
  LoadMemory(memory.c_str());
}

// Hand-set lists and tuning of a new personality with word weights on.
inline void FeedWithWordWeights(const Knowledge& k) {
  SetTrivs1("a\r\nan\r\nthe\r\ni\r\nme\r\nmy\r\nyou\r\nyour\r\nit\r\nis\r\nare\r\nand\r\n");
  SetTrivs2("of\r\nin\r\non\r\nto\r\nat\r\nwith\r\nabout\r\ntoo\r\n");
  SetTrivs3("do\r\nwhat\r\nwhen\r\nthink\r\n");
  LoadMemory(k.memory.c_str());
  LoadDT2(k.relatedWords.c_str());
  LoadDT3(k.wordWeights.c_str());
  Number(ChangeMinimumRelevance, 5);
  Number(ChangeRelatedWordValue, 10);
  Number(ChangeSameWordValue, 20);
  Number(ChangeQuestionFrequencyValue, 10);
  Number(SetWW3MultiplierB, 5);
  Number(SetFractalRelType, 0);
  Number(SetEgoValue, 6);
  Number(SetLoveValue, 6);
  WordWeightsEnable();
  SuggestibleOn();
  SetMemoryType("shrt");
  SetHostWaitsForSearch(0);
}

// The settings, lists and part-of-speech list of the default data root, learning off, the host
// not waited for.
inline void LoadShippedSettings() {
  LoadXaroSettings(Data("Data/Settings.dat").c_str());
  SetTrivs1(Data("Data/TrivialWords.dat").c_str());
  SetTrivs2(Data("Data/TrivialWords2.dat").c_str());
  SetTrivs3(Data("Data/TrivialWords3.dat").c_str());
  LoadDictionary(Data("Data/Mobypos.txt").c_str());
  LearningDisable();
  SetHostWaitsForSearch(0);
}

// The shipped personality's related words and memory, as the personality loader gives them.
inline std::string ShippedRelatedWords() { return Data("Personalities/Mira.dt2"); }
inline std::string ShippedMemory() {
  std::string memory = Data("Personalities/Mira.mem");
  const std::string trailer = "$ZIZEDE DERODODI VERSION 3.07\r\n";
  if (const size_t at = memory.find(trailer); at != std::string::npos)
    memory.erase(at, trailer.size());
  return memory;
}
inline void LoadShippedPersonality() {
  LoadDT2(ShippedRelatedWords().c_str());
  LoadMemory(ShippedMemory().c_str());
}

// The lines of an evaluation set of the shipped personality ("tuning", "held_out").
inline std::vector<std::string> EvaluationLines(const std::string& set) {
  std::istringstream in(
      ReadFile(std::string(MORVEK_SOURCE_DIR) + "/tools/personality/eval/" + set + ".txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

}  // namespace bench
