// The hooks' defaults: nothing.
#include "shell/ShellHooks.h"

namespace shellhooks {

std::function<void()> PublishAndSpeak = [] {};
std::function<void(const std::string&)> CPPEngineStart = [](const std::string&) {};
std::function<void()> SpeakInMessageUser = [] {};

}  // namespace shellhooks
