// The hook's default: the reply output.
#include "shell/windows/ShellHooks.h"

#include "presentation/ReplyOutput.h"

namespace shellhooks {

std::function<void()> PublishAndSpeak = [] {
  PublishOutMessage();
  SpeakOutMessage();
};

}  // namespace shellhooks
