// The options window's size label and the generator's status after a personality load.
#include "core/PersonalityLoadDisplay.h"

#include "core/Views.h"

namespace {
std::function<void(const std::string&)>& generatorHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}
}  // namespace

void ShowMemorySize(int64_t thousands) { views::turn().showMemorySize(thousands); }

void ShowGeneratorStatus(const std::string& caption) {
  if (generatorHandler()) generatorHandler()(caption);
}

void InstallGeneratorStatusHandler(std::function<void(const std::string& caption)> handler) {
  generatorHandler() = std::move(handler);
}
