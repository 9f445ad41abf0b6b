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
           &main.Picture2, &main.Image6, &main.Image7, &main.Image5, &main.Text1, &main.Text2}) {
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
  chat.Text1.setText(main.Text1.Text());
  chat.Text2.setText(main.Text2.Text());
  main.Text2.setText("");
}

void mnuChatWindow_Click() {
  MainInterface& main = forms::get<MainInterface>();
  ChatWindow& chat = forms::get<ChatWindow>();
  if (chat.Visible()) {
    chat.Hide();
    showConsole(main, true);
    main.Text1.setText(chat.Text1.Text());
    main.Text2.setText(chat.Text2.Text());
    chat.Text2.setText("");
    for (auto [to, from] :
         {std::pair{&chat.Text1, &main.Text1}, std::pair{&chat.Text2, &main.Text2}}) {
      to->setFontName(from->FontName());
      to->setFontSize(from->FontSize());
      to->setForeColor(from->ForeColor());
    }
  }
  if (!chat.Visible()) DetachChat();
}

void ChatWindow::DockIntoConsole() {
  MainInterface& main = forms::get<MainInterface>();
  showConsole(main, true);
  if (main.Visible()) main.Text2.setFocus();
  main.Text2.setText(Text2.Text());
  main.Text1.setText(Text1.Text());
  Text2.setText("");
}

void ChatWindow::Image2_Click() {
  DockIntoConsole();
  Hide();
}
