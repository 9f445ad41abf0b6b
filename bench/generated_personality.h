// The default personality with a generated memory, for the whole-program benchmarks: with
// BENCH_PERSONALITY_RECORDS=N in the environment, the memory and related words of the shipped
// personality are replaced by a generated small-talk memory of N records
// (bench/generated_knowledge.h; BENCH_REAL_TALK=1 for real talk's variety). Also the lines the
// benchmarks say: lines whose words the default personality knows (and so does a generated
// memory), and lines that find little or nothing in a memory.
#pragma once

#include <QtGlobal>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/DataFolder.h"
#include "generated_knowledge.h"

namespace bench {

inline const char* const kChatLines[] = {"What do you like to do?",
                                         "Do you like music?",
                                         "The weather is cold today.",
                                         "I like the rain.",
                                         "My friend reads a book in the garden.",
                                         "I like the red apple.",
                                         "hello",
                                         "ok",
                                         "zorvex quindle blarnish",
                                         "what is the meaning of life?"};

inline size_t GeneratedRecords() {
  const char* records = std::getenv("BENCH_PERSONALITY_RECORDS");
  return records ? static_cast<size_t>(std::strtoul(records, nullptr, 10)) : 0;
}

// Replaces the memory and related words of the default personality with generated ones.
inline void WriteGeneratedPersonality(size_t records) {
  const bool realTalk = qEnvironmentVariableIntValue("BENCH_REAL_TALK") == 1;
  const Knowledge k =
      Generator().Make(records, realTalk ? Variety::kRealTalk : Variety::kTemplates, false);
  const auto write = [](const char* relative, const std::string& bytes) {
    std::ofstream(DataPath(relative).toStdString(), std::ios::binary) << bytes;
  };
  write("Personalities\\Mira.mem", k.memory + "$ZIZEDE DERODODI VERSION 3.07\r\n\r\n\r\n");
  write("Personalities\\Mira.dt2", k.relatedWords);
}

}  // namespace bench
