// The skin's layout of the scene window, the chat window and the console, over the real
// windows: the skin loader's last block.
#pragma once

#include <string>

class QWidget;
namespace errorreport {
class Steps;
}

// Applies the scene-window, chat-window and console keys of `skin` (the skin's text), each
// key a step of the loader's `steps`. The start-up detach looks at the screen's height.
void LayOutSkinnedWindows(const std::string& skin, const errorreport::Steps& steps);
