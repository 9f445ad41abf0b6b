/*
 * Trims the glibc heap with no spare space kept at its top.
 */
#include "FreedMemory.h"

#include <malloc.h>

namespace platform {

void ReleaseFreedMemory() { malloc_trim(0); }

}  // namespace platform
