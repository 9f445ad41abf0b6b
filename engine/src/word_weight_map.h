// The word-weight map builder: counts how often each line of a word-pair list occurs and
// writes the counts, in byte order of the lines, as the word-weight map file that the host
// loads back with LoadDT3.
#pragma once

#include <map>
#include <string>

namespace xaro {

// Each distinct line of the pair-list file with the number of times it occurs. The end of
// the file is tested before each read, so a final line break counts one empty line; a file
// that cannot be opened gives no lines.
std::map<std::string, int32_t> CountPairLines(const std::string& pairListPath);

// The map text: for each counted line made of letters a to z (either case) and dashes only,
// the line, a blank and its count, then CR LF.
std::string WordWeightMapText(const std::map<std::string, int32_t>& counts);

// Builds the map file from the pair-list file. The file carries the text as the text-mode
// writer left it on disk: each line ends CR CR LF. A file that cannot be written is reported
// in a message box.
void BuildWordWeightMap(const std::string& pairListPath, const std::string& mapPath);

}  // namespace xaro
