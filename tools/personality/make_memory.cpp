// Makes Mira's memory file from her topic files: every record in an order mixed once with a
// fixed seed (so that no topic wins the search's ties by standing first), her own statements
// before the rest, records separated by a blank line, CR LF line ends and the memory file's
// trailer.
//   make_memory TOPICS-FOLDER OUTPUT.mem
#include <cstdint>
#include <fstream>
#include <iostream>

#include "personality_records.h"

namespace {

// A small generator of our own, so that the order is the same with every standard library.
struct SplitMix {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_memory TOPICS-FOLDER OUTPUT.mem\n";
    return 2;
  }
  auto records = personality::readTopics(argv[1]);
  if (records.empty()) {
    std::cerr << "make_memory: no records in " << argv[1] << "\n";
    return 1;
  }
  // Her name stays the memory's first record, as a new personality's memory begins.
  const auto first = std::find_if(records.begin(), records.end(), [](const auto& record) {
    return record.text.rfind("My name is Mira", 0) == 0;
  });
  if (first != records.end()) std::iter_swap(records.begin(), first);
  SplitMix random{20261219};
  for (size_t i = records.size() - 1; i > 1; --i)
    std::swap(records[i], records[1 + random.next() % i]);
  // Her own statements come first: among records that fit a line equally, the search takes the
  // first, and a question put to her ("where do you live?") is hers to answer. A line the user
  // says of themselves never meets them, as the search leaves them out for it.
  std::stable_partition(records.begin() + 1, records.end(), [](const auto& record) {
    return personality::kindOf(record.text) == personality::Kind::HerOwn;
  });
  std::string text;
  for (const auto& record : records) text += record.text + "\r\n\r\n";
  text += "$ZIZEDE DERODODI VERSION 3.07\r\n\r\n\r\n";
  const std::string output = argv[2];
  const std::string temporary = output + ".tmp";
  // The default data root holds no other personality file: the folder is made here.
  std::error_code made;
  std::filesystem::create_directories(std::filesystem::path(output).parent_path(), made);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      std::cerr << "make_memory: cannot write " << temporary << "\n";
      return 1;
    }
  }
  std::filesystem::rename(temporary, output);
  return 0;
}
