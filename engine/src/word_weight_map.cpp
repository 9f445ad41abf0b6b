// The word-weight map builder.
#include "word_weight_map.h"

#include "export_boundary.h"
#include "file_io.h"
#include "host_services.h"
#include "numbers.h"
#include "text_helpers.h"
#include "wildcard.h"

namespace xaro {
namespace {

// Letters a to z in either case, and dashes; an empty line passes.
bool IsWordPairItem(const std::string& line) {
  std::string letters;
  for (char c : line)
    if (c != '-') letters += c;
  return !LikeText(LowerCopy(letters), "*[!a-z]*");
}

}  // namespace

std::map<std::string, int32_t> CountPairLines(const std::string& pairListPath) {
  std::string lines;
  AppendFileLines(pairListPath, "\n", FinalLineBreak::kYieldsEmptyLine, lines);
  std::map<std::string, int32_t> counts;
  size_t start = 0;
  for (size_t end = lines.find('\n'); end != std::string::npos; end = lines.find('\n', start)) {
    ++counts[lines.substr(start, end - start)];
    start = end + 1;
  }
  return counts;
}

std::string WordWeightMapText(const std::map<std::string, int32_t>& counts) {
  std::string text;
  for (const auto& [item, count] : counts)
    if (IsWordPairItem(item)) text += item + NumberToText(count) + "\r\n";
  return text;
}

void BuildWordWeightMap(const std::string& pairListPath, const std::string& mapPath) {
  // Written as a text-mode writer writes: every LF reaches the disk as CR LF.
  const std::string onDisk =
      ReplaceAll(WordWeightMapText(CountPairLines(pairListPath)), "\n", "\r\n");
  if (auto failure = WriteFileAtomically(mapPath, onDisk))
    ShowMessageBox(*failure, kEngineCaption, kBoxOk | kBoxIconError);
}

}  // namespace xaro
