// How the exit sequence has the goodbye line shown and spoken: by default the reply output's
// PublishOutMessage and SpeakOutMessage; tests that need no voice replace it.
#pragma once

#include <functional>

namespace shellhooks {

// PublishOutMessage then SpeakOutMessage of the main window (returns when the voice is done).
extern std::function<void()> PublishAndSpeak;

}  // namespace shellhooks
