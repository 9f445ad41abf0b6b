// The hook's default: the reply output.
#include "shell/ShellHooks.h"

#include "shell/ReplyOutput.h"

namespace shellhooks {

std::function<void()> PublishAndSpeak = [] {
  PublishOutMessage();
  SpeakOutMessage();
};

}  // namespace shellhooks
