// Handing memory the program has freed back to the system. A personality's load copies and
// rewrites its memory text several times over; the freed blocks stay in the process's heap,
// counted in its resident memory, until they are returned.
#pragma once

namespace platform {

// Returns the heap's free pages to the system (the blocks stay free for later use).
void ReleaseFreedMemory();

}  // namespace platform
