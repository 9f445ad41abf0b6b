// The services file is read at every use, so a host set while the program runs counts at once.
#include "online/OnlineServices.h"

#include <set>

#include "core/DataFolder.h"
#include "core/settings/SettingsLookup.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace onlineservices {
namespace {

std::set<std::string>& explained() {
  static std::set<std::string> keys;
  return keys;
}

}  // namespace

std::string host(const char* key) {
  auto text = files::readWhole(DataPath("Data\\Services.dat"));
  if (!text) return {};
  // The last line may lack its line end.
  const std::string lines = *text + "\r\n";
  const settings::Lookup found = settings::lookUp(lines, key);
  if (found.found != settings::Found::Value) return {};
  const std::string& value = found.value;
  const size_t first = value.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

std::string hostOrExplainOnce(const char* key, const std::string& explanation) {
  std::string found = host(key);
  if (found.empty() && explained().insert(key).second) MsgBox(explanation, vbInformation);
  return found;
}

void forgetExplanations() { explained().clear(); }

}  // namespace onlineservices
