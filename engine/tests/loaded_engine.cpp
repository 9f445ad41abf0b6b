/*
 * Ties one dlopen handle to the object's life; a failed load throws dlerror's text.
 */
#include "loaded_engine.h"

LoadedEngine::LoadedEngine() {
  handle_ = dlopen(XAROCORE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) throw std::runtime_error(std::string("cannot load engine: ") + dlerror());
}

LoadedEngine::~LoadedEngine() {
  if (handle_) dlclose(handle_);
}
