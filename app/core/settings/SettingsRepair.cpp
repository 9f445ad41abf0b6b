// Repairing a settings text against the shipped one.
#include "core/settings/SettingsRepair.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/settings/SettingsLookup.h"
#include "platform/Files.h"

namespace settings {
namespace {

// Keys whose value names a file the start opens: an empty name opens nothing.
constexpr std::string_view kFileNames[] = {"SceneUI=", "Personality=", "Skin="};

// Keys whose value is a name, held to the shorter bound.
constexpr std::string_view kNames[] = {
    "SceneUI=",  "Personality=", "Skin=",     "UsersName=",
    "BotsName=", "MorvFont=",    "UserFont=", "BotFontDreamName="};

bool sameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool isOneOf(std::string_view key, const auto& keys) {
  return std::any_of(std::begin(keys), std::end(keys),
                     [&](std::string_view known) { return sameKey(key, known); });
}

// The keys of a settings text ("Name="), once each, in their order.
std::vector<std::string> keysOf(std::string_view text) {
  std::vector<std::string> keys;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos && equals > 0) {
      const std::string key(line.substr(0, equals + 1));
      if (std::none_of(keys.begin(), keys.end(), [&](const auto& k) { return sameKey(k, key); }))
        keys.push_back(key);
    }
    start = end + 2;
  }
  return keys;
}

std::string withoutEquals(std::string_view key) {
  return std::string(key.substr(0, key.size() - 1));
}

void note(std::vector<std::string>& list, std::string_view key) {
  const std::string name = withoutEquals(key);
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// Cuts every line's value to its bound; a line without a key is cut to a line's length.
std::string cutLongValues(std::string_view text, std::vector<std::string>& cut) {
  std::string out;
  out.reserve(std::min(text.size(), size_t{1} << 20));
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    const size_t equals = line.find('=');
    const std::string_view key =
        equals == std::string_view::npos ? std::string_view() : line.substr(0, equals + 1);
    const size_t longest = (isOneOf(key, kNames) ? kLongestName : kLongestLine) + key.size();
    if (line.size() > longest) {
      line = line.substr(0, longest);
      if (!key.empty()) note(cut, key);
    }
    out.append(line);
    out.append("\r\n");
    start = end + 2;
  }
  return out;
}

}  // namespace

std::string boundedValue(std::string value, std::string_view fileKind, std::string_view key,
                         size_t longest) {
  if (value.size() <= longest) return value;
  value.resize(longest);
  static std::set<std::string> told;
  const std::string what = std::string(fileKind) + " " + std::string(key);
  if (told.insert(what).second)
    std::fprintf(stderr, "Morvek4Pro: the %s value %s is longer than %zu characters; it was cut.\n",
                 std::string(fileKind).c_str(), std::string(key).c_str(), longest);
  return value;
}

std::string shippedValue(std::string_view shipped, std::string_view key) {
  Lookup found = lookUp(shipped, key);
  return found.found == Found::Value ? std::move(found.value) : std::string();
}

Repair repairText(std::string_view text, std::string_view shipped) {
  Repair repair;
  // A lone CR at the end is the first half of the line break the file lost.
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  // Lines end in CR LF, LF or CR alike: an editor may have saved the file either way.
  repair.text = cutLongValues(files::withCrLfLineEnds(std::string(text)), repair.cut);
  for (const std::string& key : keysOf(shipped)) {
    const auto at = findEntry(repair.text, key);
    if (!at) {
      repair.text += key + shippedValue(shipped, key) + "\r\n";
      note(repair.missing, key);
      continue;
    }
    if (!isOneOf(key, kFileNames) ||
        lookUp(repair.text, key).value.find_first_not_of(' ') != std::string::npos)
      continue;
    const size_t valueStart = *at + key.size();
    const size_t end = repair.text.find("\r\n", valueStart);
    const std::string name = shippedValue(shipped, key);
    if (name.empty()) continue;
    repair.text.replace(valueStart, end - valueStart, name);
    note(repair.missing, key);
  }
  return repair;
}

std::string repairMessage(const std::string& file, const Repair& repair,
                          const std::vector<std::string>& unreadable) {
  std::vector<std::string> defaulted = repair.missing;
  for (const std::string& key : unreadable)
    if (std::find(defaulted.begin(), defaulted.end(), key) == defaulted.end())
      defaulted.push_back(key);
  if (defaulted.empty() && repair.cut.empty()) return {};
  // A file that lost most of its keys would fill the screen: a few are named, the rest counted.
  const auto list = [](const std::vector<std::string>& keys) {
    constexpr size_t kNamed = 8;
    std::string text;
    for (size_t i = 0; i < keys.size() && i < kNamed; ++i) text += (i ? ", " : "") + keys[i];
    if (keys.size() > kNamed) text += " and " + std::to_string(keys.size() - kNamed) + " more";
    return text;
  };
  std::string message = "Some settings in " + file + " could not be used.";
  if (!defaulted.empty())
    message +=
        "\r\n\r\nMissing or unreadable, so the shipped values are used: " + list(defaulted) + ".";
  if (!repair.cut.empty())
    message += "\r\n\r\nToo long, so they were shortened: " + list(repair.cut) + ".";
  message += "\r\n\r\nThey are saved as used now when Morvek4Pro closes.";
  return message;
}

}  // namespace settings
