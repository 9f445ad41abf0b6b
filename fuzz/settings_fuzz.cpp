// libFuzzer target for the settings file: its repair against the shipped settings, the reader
// that applies every key, and the writer of the exit's save. A repaired text needs no second
// repair, and what the writer writes has CR LF line ends only.
#include "app_fuzz_support.h"
#include "core/settings/SettingsLookup.h"
#include "core/settings/SettingsReader.h"
#include "core/settings/SettingsRepair.h"
#include "core/settings/SettingsWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  static const std::string shipped =
      files::readWhole(shippedDataFolder() + QStringLiteral("/Data/Settings.dat"))
          .value_or(std::string());
  const std::string text = fuzzing::asRead(data, size);
  fuzzing::run([&] {
    const settings::Repair repair = settings::repairText(text, shipped);
    fuzzing::require(fuzzing::onlyCrLf(repair.text), "the repaired text has CR LF line ends");
    settings::repairMessage("Settings.dat", repair, {"Ego"});
    const settings::Repair again = settings::repairText(repair.text, shipped);
    fuzzing::require(again.missing.empty() && again.cut.empty(),
                     "a repaired text needs no second repair");
    for (const char* key : {"Personality=", "Skin=", "RunNum=", "UsersName="})
      settings::lookUp(repair.text, key);
  });
  fuzzing::run([&] {
    fuzzing::freshGlobals();
    g.SettingsText = text;
    ReadSettings();
    fuzzing::require(fuzzing::onlyCrLf(BuildSettingsText()), "the save has CR LF line ends");
  });
  return 0;
}
