// Exports of the image search: the folder and address the worker uses, its start, its done
// flag and the address of the picture it picked.
#include "export_boundary.h"
#include "image_search.h"
#include "state.h"
#include "xarocore.h"

using namespace xaro;

extern "C" {

XARO_API void SetAppPath(const char* folder) {
  Guarded("SetAppPath", [&] { g.appPath = std::string(TextArgument(folder)); });
}

XARO_API void SetFotoliaURL(const char* url) {
  Guarded("SetFotoliaURL", [&] { g.imageSearchUrl = std::string(TextArgument(url)); });
}

XARO_API int32_t GetFotoliaImage(void) {
  return Guarded("GetFotoliaImage", [] { return StartImageSearch(); });
}

XARO_API int32_t FotoliaIsDone(void) {
  return g.imageSearchDone.load(std::memory_order_acquire) == 1 ? 1 : 0;
}

XARO_API int32_t GetFotoliaID(char* buffer, int32_t capacity) {
  return Guarded("GetFotoliaID", [&]() -> int32_t {
    if (g.imageSearchId.size() < 2) return 0;  // nothing picked yet: the buffer stays
    return CopyToBuffer(g.imageSearchId, buffer, capacity);
  });
}

}  // extern "C"
