// The engine library's dynamic symbol table holds exactly the exported interface: every export
// the program binds by name, the two host services, and nothing of the engine's internals.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Every export of the engine's interface, family by family.
std::set<std::string> ExpectedExports() {
  // The names without a number are listed here, 122 of them; the eight numbered families below add
  // the other 60, which makes the 182 the test checks. A new export needs its name here and a
  // higher count there. The set drops a name listed twice, so a repeat shows up as a count that is
  // too low.
  std::set<std::string> names = {
      // loading and saving
      "LoadFiles", "LoadXaroSettings", "SaveXaroSettings", "LoadXaroPersonality",
      "SaveXaroPersonality", "LoadMemory", "LoadMemoryDirect", "LoadDT2", "LoadDT3",
      "LoadDictionary", "LoadSpellData", "LoadWW3", "LoadLastRawOutMessage", "SetTrivs1",
      "SetTrivs2", "SetTrivs3", "LoadTrivials",
      // the turn
      "DeliverMessage", "GetFinalOutMessage", "GetRawOutMessage", "SetRawOutMessage",
      "ClearFinalOutMessage", "LastReplyWasDefault", "LastOutMessageWasNaughty", "GetLastRelevance",
      "GetRecNumber", "GetStatementBuffer", "GetLastRawInMessages", "GetLastRawInMessagesLength",
      "GetLastRawOutMessages", "GetLastRawOutMessagesLength", "AddSentenceToMemory", "ForceReturn",
      "IsVoskActive", "SetCallBack", "SetOutMessageCallback",
      // tuning values and drives
      "ChangeMinimumRelevance", "ChangeMaximumRelevance", "ChangeRelatedWordValue",
      "ChangeSameWordValue", "ChangeQuestionFrequencyValue", "ChangeScopeValue",
      "ChangeTrivial1Value", "ChangeTrivial2Value", "ChangeTrivial3Value", "SetFractalRelType",
      "SetWW3Multiplier", "SetWW3MultiplierB", "SetLoveValue", "SetEgoValue", "SetHornyValue",
      "SetIndependence", "GetIndependence", "SetUsersName", "SetBotsName", "SetMemoryType",
      "GetMemoryType",
      // switches
      "LearningEnable", "LearningDisable", "LearningMeYouExcludeEnable",
      "LearningMeYouExcludeDisable", "WordWeightsEnable", "WordWeightsDisable",
      "WordWeightsEnabled", "SuggestibleOn", "SuggestibleOff", "IdeasOnlyEnable",
      "IdeasOnlyDisable", "MultiThreadEnable", "MultiThreadDisable", "GoFig", "SetSkipSortMessages",
      // text getters
      "GetDT2String", "GetDT2Length", "GetDT3String", "GetDT3Length", "GetWW3", "GetWW3Length",
      "GetMemoryStringDirect", "GetMemoryString", "GetMemoryLength", "GetBotsName",
      "GetBotsNameLength", "GetUsersName", "GetUsersNameLength", "GetTovlMessage", "GetLastStats",
      "GetLastVals", "GetLastTovlRelevance", "GetMemoryPosition",
      // sentence tools
      "ChangeYouMy", "SwitchYouMe", "FixPronouns", "FixSpelling1", "GetWordFlagsMOBY",
      "GetWordFlagsMOBYB", "GetWWWordList1", "GetWWWordList2", "GetWWListLength", "GetWW3WordList1",
      "GetWW3WordList2", "GetWW3ListLength", "GetLogicWords", "ReplaceMemorySentence",
      "ReplacePrevOutMessage", "ReplacePrevPrevOutMessage", "ReplacePrevPrevPrevOutMessage",
      // Markov learner
      "NiallInput", "NiallOutput", "NiallRemove",
      // word-web builder
      "ParseWW3Map", "StartDT3Parse", "StopDT3Parse", "GetDT3LeftToGo", "GetDT3ParseResult",
      "GetDT3ParseResultLength",
      // image search
      "GetFotoliaImage", "FotoliaIsDone", "GetFotoliaID", "SetFotoliaURL", "SetAppPath",
      // developer test
      "GetGrammarDomain"};
  // Both ends are inclusive and the number sits between prefix and suffix: numbered("SetIdea", 1,
  // 10, "Value") inserts SetIdea1Value to SetIdea10Value. The lambda holds names by reference, so
  // it adds to the set that is returned.
  auto numbered = [&names](const std::string& prefix, int first, int last,
                           const std::string& suffix) {
    for (int i = first; i <= last; ++i) names.insert(prefix + std::to_string(i) + suffix);
  };
  // These two families count from 0, the ones after them from 1.
  numbered("SetHighRelValue", 0, 4, "");
  numbered("SetHighRelWord", 0, 4, "");
  numbered("SetIdea", 1, 10, "Value");
  numbered("SetIdea", 1, 10, "Text");
  numbered("SetDefaultReply", 1, 10, "");
  numbered("SetDefaultQReply", 1, 5, "");
  numbered("GetDefaultReply", 1, 10, "");
  numbered("GetDefaultQReply", 1, 5, "");
  return names;
}

// Names of the symbols that the shared library defines and makes visible to the dynamic
// linker, read from its .dynsym section (64-bit ELF).
std::set<std::string> DefinedDynamicSymbols(const std::string& path) {
  // Binary mode keeps the bytes as they are on disk. A path that cannot be opened gives an empty
  // image, which the size check below reports.
  std::ifstream file(path, std::ios::binary);
  std::vector<char> image{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_GE(image.size(), sizeof(Elf64_Ehdr));
  // EXPECT_GE only records the failure and goes on, and the fatal ASSERT macros do not compile in
  // a function that returns a value, so this return is what stops the copy below from reading past
  // a short image.
  if (image.size() < sizeof(Elf64_Ehdr)) return {};
  Elf64_Ehdr header;
  // The ELF structs are copied out with memcpy because an offset into a char buffer need not be
  // aligned for them.
  std::memcpy(&header, image.data(), sizeof header);
  EXPECT_EQ(header.e_ident[EI_CLASS], ELFCLASS64);
  EXPECT_LE(header.e_shoff + header.e_shnum * sizeof(Elf64_Shdr), image.size());
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  std::memcpy(sections.data(), image.data() + header.e_shoff, header.e_shnum * sizeof(Elf64_Shdr));

  std::set<std::string> names;
  for (const Elf64_Shdr& section : sections) {
    if (section.sh_type != SHT_DYNSYM) continue;
    // For a dynamic symbol section, sh_link is the index of the string table that holds its names;
    // at() throws if that index lies outside the section table.
    const Elf64_Shdr& strings = sections.at(section.sh_link);
    const char* stringTable = image.data() + strings.sh_offset;
    // Steps through whole entries only: with 24-byte entries, a section of 72 bytes is read at
    // offsets 0, 24 and 48.
    for (size_t offset = 0; offset + sizeof(Elf64_Sym) <= section.sh_size;
         offset += sizeof(Elf64_Sym)) {
      Elf64_Sym symbol;
      std::memcpy(&symbol, image.data() + section.sh_offset + offset, sizeof symbol);
      // The binding is the upper four bits of st_info: 0x12 gives 1, which is STB_GLOBAL.
      const unsigned binding = ELF64_ST_BIND(symbol.st_info);
      const bool visible =
          binding == STB_GLOBAL || binding == STB_WEAK || binding == STB_GNU_UNIQUE;
      // Undefined entries are what the library imports from others; the reserved first entry of
      // the table is undefined too and drops out here.
      if (symbol.st_shndx == SHN_UNDEF || !visible) continue;
      // A global symbol can still be hidden, internal or protected; only default visibility counts
      // as exported here.
      if (ELF64_ST_VISIBILITY(symbol.st_other) != STV_DEFAULT) continue;
      names.insert(stringTable + symbol.st_name);
    }
  }
  return names;
}

// Symbols the static linker defines in every shared library; they are not the engine's.
bool IsLinkerSymbol(const std::string& name) {
  static const std::set<std::string> linker = {"_init", "_fini", "_edata", "_end", "__bss_start"};
  return linker.count(name) > 0;
}

}  // namespace

TEST(ExportList, LibraryExportsExactlyTheInterface) {
  const std::set<std::string> interface = ExpectedExports();
  // Checked first and fatally, because both comparisons below are only as good as this list.
  ASSERT_EQ(interface.size(), 182u);

  std::set<std::string> exported;
  for (const std::string& name : DefinedDynamicSymbols(XAROCORE_LIBRARY_PATH))
    if (!IsLinkerSymbol(name)) exported.insert(name);

  // The two loops check opposite directions: this one finds interface names the library lacks, the
  // last one finds names the library has beyond the expected set. EXPECT keeps them going, so one
  // run can report several names.
  for (const std::string& name : interface)
    EXPECT_TRUE(exported.count(name)) << "not exported: " << name;
  std::set<std::string> expected = interface;
  // The three host hooks are not part of the 182; they join a copy after the first loop, so only
  // the second loop knows them.
  expected.insert({"SetHostMessageBox", "SetHostMessagePump", "SetHostWaitsForSearch"});
  for (const std::string& name : exported)
    EXPECT_TRUE(expected.count(name)) << "exported but not part of the interface: " << name;
}
