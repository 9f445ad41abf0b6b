// The look-up rules of the settings text: letter case, first occurrence at a line start, the
// value up to the next CR LF, switches on when their entry starts a line.
#include <gtest/gtest.h>

#include "core/settings/SettingsLookup.h"

using settings::Found;

struct ValueCase {
  const char* name;
  const char* text;
  const char* key;
  // Separates results that share an empty value: Value when CR LF follows the key at once, Absent
  // when the key starts no line, Uncut when its line is the last one and has no CR LF.
  Found found;
  const char* value;
};

class SettingsValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SettingsValue, IsCutAsTheReaderCutsIt) {
  const auto& c = GetParam();
  const settings::Lookup lookup = settings::lookUp(c.text, c.key);
  EXPECT_EQ(lookup.found, c.found);
  EXPECT_EQ(lookup.value, c.value);
}

// The keys carry their "=", so "RelVar=" passes over "RelVar2=40" and takes 15 from the next line.
// "Love=" likewise skips the Love=5 in the middle of the user's line and takes 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsValue,
    ::testing::Values(
        ValueCase{"plain", "UsersName=Ann\r\n", "UsersName=", Found::Value, "Ann"},
        ValueCase{"key in capitals", "USERSNAME=Ann\r\n", "UsersName=", Found::Value, "Ann"},
        ValueCase{"empty value", "UsersName=\r\nBotsName=M\r\n", "UsersName=", Found::Value, ""},
        ValueCase{"first occurrence wins", "Love=3\r\nLove=9\r\n", "Love=", Found::Value, "3"},
        ValueCase{"value keeps its =", "DefaultReply1=a=b\r\n", "DefaultReply1=", Found::Value,
                  "a=b"},
        ValueCase{"single CR and LF stay", "Idea1Text=a\rb\nc\r\n", "Idea1Text=", Found::Value,
                  "a\rb\nc"},
        ValueCase{"absent", "BotsName=M\r\n", "UsersName=", Found::Absent, ""},
        ValueCase{"last line without CR LF", "A=1\r\nUsersName=Ann", "UsersName=", Found::Uncut,
                  ""},
        ValueCase{"inside another line is not the key", "UsersName=x Love=5\r\nLove=2\r\n",
                  "Love=", Found::Value, "2"},
        ValueCase{"only inside another line", "UsersName=x Love=5\r\n", "Love=", Found::Absent, ""},
        ValueCase{"longer key is another key", "RelVar2=40\r\nRelVar=15\r\n",
                  "RelVar=", Found::Value, "15"},
        ValueCase{"first line of the text", "SceneUI=Beach\r\n", "SceneUI=", Found::Value,
                  "Beach"}),
    [](const auto& info) {
      // Googletest accepts only letters, digits and underscores in these names, and needs them
      // unique within the suite: "value keeps its =" becomes "value_keeps_its__". The cast is
      // needed because isalnum is undefined for a negative char.
      std::string name = info.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

struct SwitchCase {
  const char* text;
  const char* entry;
  bool on;
};

class SettingsSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SettingsSwitch, IsOnWhenItsEntryStartsALine) {
  EXPECT_EQ(settings::switchOn(GetParam().text, GetParam().entry), GetParam().on)
      << GetParam().text;
}

// The entry is compared as a prefix of a line, without regard to case, so "Talkative=Truely"
// counts as on. A last line without CR LF counts too, as no value has to be cut from it. "shrt"
// and "Short" differ at the second of their letters that is compared, "r" against "o" after "sh",
// so that switch stays off.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsSwitch,
    ::testing::Values(SwitchCase{"SoundOn=True\r\n", "SoundOn=True", true},
                      SwitchCase{"soundon=true\r\n", "SoundOn=True", true},
                      SwitchCase{"Talkative=Truely\r\n", "Talkative=True", true},
                      SwitchCase{"Talkative=False\r\n", "Talkative=True", false},
                      SwitchCase{"A=1\r\nSuggestible=True", "Suggestible=True", true},
                      SwitchCase{"UsersName=x Talkative=True\r\n", "Talkative=True", false},
                      SwitchCase{"MemoryPriority=shrt\r\n", "MemoryPriority=Short", false},
                      SwitchCase{"MemoryPriority=long\r\n", "MemoryPriority=Long", true},
                      SwitchCase{"", "SoundOn=True", false}));
