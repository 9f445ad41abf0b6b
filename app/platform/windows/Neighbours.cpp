// The installed neighbours, by the type of their interface.
#include "platform/windows/Neighbours.h"

#include <map>

namespace neighbours {
namespace {

std::map<std::type_index, void*>& installed() {
  static std::map<std::type_index, void*> implementations;
  return implementations;
}

}  // namespace

void installAs(std::type_index type, void* implementation) { installed()[type] = implementation; }

void* installedAs(std::type_index type) {
  const auto found = installed().find(type);
  return found == installed().end() ? nullptr : found->second;
}

}  // namespace neighbours
