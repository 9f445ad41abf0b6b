// The engine library loaded by name with dlopen, as the program loads it, for tests that go
// through the exported interface only.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <stdexcept>
#include <string>

// Each LoadedEngine loads the library afresh when no other one holds it, so a test that makes
// its own starts from the engine state of a newly loaded library.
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

  // The whole text of a copy getter: asks for the length with an empty buffer, then copies.
  template <typename Getter>
  static std::string copyAll(Getter getter) {
    const int32_t length = getter(nullptr, 0);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    getter(text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
  }

 private:
  void* handle_ = nullptr;
};

// The export `name` of a LoadedEngine, typed from its declaration in xarocore.h.
#define XARO_EXPORT(engine, name) (engine).get<decltype(&name)>(#name)
