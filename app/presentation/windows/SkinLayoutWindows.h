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

// Moves the scene window and the chat window, where shown, so that none of them and the main
// window covers another's title bar (the strip with its buttons); the main window stays.
void KeepTitleBarsClear();
