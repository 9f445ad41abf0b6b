// What a personality load shows in other windows: the memory size in the options window and
// the sentence generator's status. Kept apart so the file-set logic stays free of widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The options window's size label: the memory size in thousands of characters.
void ShowMemorySize(int64_t thousands);
// Passes the generator's new status caption to the handler its window installed.
void ShowGeneratorStatus(const std::string& caption);
void InstallGeneratorStatusHandler(std::function<void(const std::string& caption)> handler);
