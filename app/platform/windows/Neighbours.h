// The windows' neighbours: what the windows of one folder ask of windows in the folders above
// it, which they do not include. Each such folder declares one interface (CoreNeighbours and
// the like); the program's wiring implements it over the windows above and installs it before
// the first window is made, and the folder's windows reach it by its type.
#pragma once

#include <typeindex>
#include <typeinfo>

namespace neighbours {

void installAs(std::type_index type, void* implementation);
void* installedAs(std::type_index type);

// Installs `implementation` of `Interface`; a null pointer takes it away.
template <class Interface>
void install(Interface* implementation) {
  installAs(typeid(Interface), implementation);
}

// The installed implementation of `Interface`.
template <class Interface>
Interface& of() {
  return *static_cast<Interface*>(installedAs(typeid(Interface)));
}

}  // namespace neighbours
