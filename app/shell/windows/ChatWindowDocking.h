// Detaching the chat from the main window's console into the chat window, and the pop-up
// menu's "Detach Chat Window", which always ends with the chat detached (chosen while
// detached it docks and detaches again, taking the console boxes' fonts).
#pragma once

void DetachChat();
void mnuChatWindow_Click();
