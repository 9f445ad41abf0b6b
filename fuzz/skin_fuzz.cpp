// libFuzzer target for the skin file: the value of every key the text holds (the first 64),
// read as text, as numbers and as the places of the main window's buttons, and the picture a
// value names.
#include <vector>

#include "app_fuzz_support.h"
#include "presentation/SkinFile.h"

namespace {

// The keys ("Name=") that begin the lines of `text`, at most `limit` of them.
std::vector<std::string> keysOf(const std::string& text, size_t limit) {
  std::vector<std::string> keys;
  for (size_t start = 0; start < text.size() && keys.size() < limit;) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const size_t equals = text.find('=', start);
    if (equals != std::string::npos && equals < end && equals - start < 80)
      keys.push_back(text.substr(start, equals + 1 - start));
    start = end + 2;
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  const std::string text = fuzzing::asRead(data, size);
  for (const std::string& key : keysOf(text, 64)) {
    fuzzing::run([&] {
      if (const auto value = skin::value(text, key)) skin::picturePath(*value);
    });
    fuzzing::run([&] { skin::numberAt(text, key); });
    fuzzing::run([&] { skin::integerAt(text, key); });
    fuzzing::run([&] {
      if (const auto value = skin::value(text, key)) skin::wholeNumber(*value);
    });
    fuzzing::run([&] { skin::contains(text, key); });
  }
  for (const char* prefix : {"MainWindowExitButton", "MainWindowMenuButton"})
    for (const bool whole : {false, true})
      fuzzing::run([&] { skin::mainWindowButton(text, prefix, 1024, 806, whole); });
  return 0;
}
