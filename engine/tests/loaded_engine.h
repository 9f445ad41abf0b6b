// The engine library loaded by name with dlopen, as the program loads it, for tests that go
// through the exported interface only.
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

class LoadedEngine {
 public:
  LoadedEngine();
  ~LoadedEngine();
  LoadedEngine(const LoadedEngine&) = delete;
  LoadedEngine& operator=(const LoadedEngine&) = delete;

  // The export `name`, cast to the function type F; throws when the library lacks it.
  template <typename F>
  F get(const char* name) const {
    void* symbol = dlsym(handle_, name);
    if (!symbol) throw std::runtime_error(std::string("missing export ") + name);
    return reinterpret_cast<F>(symbol);
  }

  bool has(const char* name) const { return dlsym(handle_, name) != nullptr; }

 private:
  void* handle_ = nullptr;
};
