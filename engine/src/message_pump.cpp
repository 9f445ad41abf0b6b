// The engine's message pump over the host's pump service.
#include "message_pump.h"

#include <chrono>
#include <thread>

#include "host_services.h"

namespace xaro {
namespace {
thread_local bool t_turnWorker = false;
}  // namespace

void PumpMessages() {
  if (!t_turnWorker) PumpHostMessages();
}

void MarkTurnWorkerThread() { t_turnWorker = true; }

void WaitBriefly() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

}  // namespace xaro
