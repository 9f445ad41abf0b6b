// Phoneme-to-viseme table for espeak-ng's English phoneme mnemonics, and the SAPI 4 mouth
// values of each viseme.
#include "platform/SpeechVisemes.h"

#include <array>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

// Viseme ids: 0 silence, 1 ae/ax/ah, 2 aa, 3 ao, 4 ey/eh/uh, 5 er, 6 y/iy/ih, 7 w/uw, 8 ow,
// 9 aw, 10 oy, 11 ay, 12 h, 13 r, 14 l, 15 s/z, 16 sh/ch/jh/zh, 17 th/dh, 18 f/v,
// 19 d/t/n, 20 k/g/ng, 21 p/b/m.
const std::unordered_map<std::string_view, int>& phonemeTable() {
  static const std::unordered_map<std::string_view, int> table = {
      // vowels
      {"@", 1},
      {"@-", 1},
      {"@2", 1},
      {"@5", 1},
      {"a", 1},
      {"a#", 1},
      {"V", 1},
      {"@L", 14},
      {"aa", 2},
      {"A:", 2},
      {"A@", 2},
      {"A", 2},
      {"0", 3},
      {"O:", 3},
      {"O@", 3},
      {"O", 3},
      {"e", 4},
      {"e@", 4},
      {"eI", 4},
      {"E", 4},
      {"U", 4},
      {"3", 5},
      {"3:", 5},
      {"@r", 5},
      {"i", 6},
      {"i:", 6},
      {"i@", 6},
      {"i@3", 6},
      {"I", 6},
      {"I#", 6},
      {"I2", 6},
      {"j", 6},
      {"u:", 7},
      {"u", 7},
      {"U@", 7},
      {"w", 7},
      {"W", 7},
      {"oU", 8},
      {"o@", 8},
      {"o", 8},
      {"oU#", 8},
      {"aU", 9},
      {"aU@", 9},
      {"OI", 10},
      {"aI", 11},
      {"aI@", 11},
      {"aI3", 11},
      // consonants
      {"h", 12},
      {"r", 13},
      {"r-", 13},
      {"l", 14},
      {"l/", 14},
      {"s", 15},
      {"z", 15},
      {"S", 16},
      {"Z", 16},
      {"tS", 16},
      {"dZ", 16},
      {"T", 17},
      {"D", 17},
      {"f", 18},
      {"v", 18},
      {"t", 19},
      {"d", 19},
      {"n", 19},
      {"t#", 19},
      {"n-", 19},
      {"?", 19},
      {"k", 20},
      {"g", 20},
      {"N", 20},
      {"x", 20},
      {"p", 21},
      {"b", 21},
      {"m", 21},
  };
  return table;
}

// Which mouth picture of a scene each viseme shows (the scene loader builds the mouth list
// from the scene's mouth pictures in this order); the SAPI 4 values below aim at the same one.
constexpr std::array<int, kVisemeCount> kMouthPicture = {1, 5, 5, 4, 4, 3, 3, 7, 7, 5, 7,
                                                         4, 4, 7, 6, 2, 7, 3, 2, 2, 3, 1};

}  // namespace

int visemeForPhoneme(std::string_view phoneme) {
  while (!phoneme.empty() && (phoneme.front() == '\'' || phoneme.front() == ','))
    phoneme.remove_prefix(1);
  if (phoneme.empty() || phoneme.front() == '_') return kSilenceViseme;
  const auto& table = phonemeTable();
  if (auto it = table.find(phoneme); it != table.end()) return it->second;
  // Variants of a known phoneme carry extra marks after it ("t2", "d#", "@3").
  for (std::size_t length = phoneme.size() - 1; length > 0; --length)
    if (auto it = table.find(phoneme.substr(0, length)); it != table.end()) return it->second;
  return kSilenceViseme;
}

SpeechVisual visualForViseme(int viseme) {
  SpeechVisual visual;
  const int picture = viseme >= 0 && viseme < kVisemeCount ? kMouthPicture[viseme] : 1;
  visual.phoneme = viseme;
  visual.enginePhoneme = viseme;
  visual.lipTension = 50;
  visual.mouthWidth = 140;
  switch (picture) {
    case 1: visual.jawOpen = 0; break;    // closed or at rest
    case 2: visual.jawOpen = 88; break;   // slightly open
    case 3: visual.jawOpen = 147; break;  // half open
    case 4: visual.jawOpen = 203; break;  // wide
    case 5: visual.jawOpen = 242; break;  // fully open
    case 6:                               // rounded
    case 7:                               // rounded and pursed
      visual.jawOpen = picture == 6 ? 60 : 30;
      visual.lipTension = picture == 6 ? 128 : 200;
      visual.mouthWidth = picture == 6 ? 90 : 60;
      break;
  }
  visual.mouthHeight = visual.jawOpen;
  visual.mouthUpturn = 128;
  visual.teethUpperVisible = visual.jawOpen >= 59 ? 200 : 0;
  visual.teethLowerVisible = visual.jawOpen >= 176 ? 150 : 0;
  visual.tonguePosition = viseme == 14 || viseme == 17 || viseme == 19 ? 200 : 0;
  return visual;
}

}  // namespace platform
