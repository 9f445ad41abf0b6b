// Where the conversation is shown: in the main window's console (its chat panel and the
// controls on it) or in the detached chat window. The chat window's visibility is the only
// record of it.
#include "shell/windows/ChatWindowDocking.h"

#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

namespace {

// The console set, always shown and hidden in this order. Shown, it lies over the scene.
void showConsole(MainInterface& main, bool shown) {
  for (QWidget* control : std::initializer_list<QWidget*>{
           &main.chatPanel(), &main.thinkingIndicator(), &main.pauseButton(),
           &main.correctionButton(), &main.replyBox(), &main.inputBox()}) {
    control->setVisible(shown);
    if (shown) control->raise();
  }
}

}  // namespace

void DetachChat() {
  MainInterface& main = forms::get<MainInterface>();
  ChatWindow& chat = forms::get<ChatWindow>();
  chat.Show();
  showConsole(main, false);
  chat.replyBox().setText(main.replyBox().Text());
  chat.inputBox().setText(main.inputBox().Text());
  main.inputBox().setText("");
}

void mnuChatWindow_Click() {
  MainInterface& main = forms::get<MainInterface>();
  ChatWindow& chat = forms::get<ChatWindow>();
  if (chat.Visible()) {
    chat.Hide();
    showConsole(main, true);
    main.replyBox().setText(chat.replyBox().Text());
    main.inputBox().setText(chat.inputBox().Text());
    chat.inputBox().setText("");
    chat.takeConsoleFonts();
  }
  if (!chat.Visible()) DetachChat();
}

void ChatWindow::takeConsoleFonts() {
  MainInterface& main = forms::get<MainInterface>();
  for (auto [to, from] :
       {std::pair{&Text1, &main.replyBox()}, std::pair{&Text2, &main.inputBox()}}) {
    to->setFontName(from->FontName());
    to->setFontSize(from->FontSize());
    to->setForeColor(from->ForeColor());
  }
}

void ChatWindow::DockIntoConsole() {
  MainInterface& main = forms::get<MainInterface>();
  showConsole(main, true);
  if (main.Visible()) main.inputBox().setFocus();
  main.inputBox().setText(Text2.Text());
  main.replyBox().setText(Text1.Text());
  Text2.setText("");
}

void ChatWindow::Image2_Click() {
  DockIntoConsole();
  Hide();
}
