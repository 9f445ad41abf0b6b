// The engine's message pump: lets the host service its pending events during long engine
// work. The host's pump belongs to the host's thread: a turn worker of callback mode has no
// window messages of its own, so on such a thread the pump does nothing.
#pragma once

namespace xaro {

// Lets the host service its events once, unless the calling thread is a turn worker.
void PumpMessages();

// Marks the calling thread as a turn worker of callback mode for the rest of its life.
void MarkTurnWorkerThread();

// Pauses the calling thread briefly (about a millisecond), for loops that wait for the host.
void WaitBriefly();

}  // namespace xaro
