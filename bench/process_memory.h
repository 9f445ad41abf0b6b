// The process's memory as the system counts it: a field of /proc/self/status in kilobytes
// ("VmRSS:" resident now, "VmHWM:" the resident peak).
#pragma once

#include <fstream>
#include <string>

namespace bench {

inline long StatusKilobytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
  return 0;
}

}  // namespace bench
