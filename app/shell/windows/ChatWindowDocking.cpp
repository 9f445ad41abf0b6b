// Where the conversation is shown: in the main window's console (its chat panel and the
// controls on it) or in the detached chat window. The chat window's visibility is the only
// record of it.
#include "shell/windows/ChatWindowDocking.h"

#include <QCoreApplication>
#include <QKeyEvent>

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

namespace {

// Keys typed into the main window while the chat window is where the user types (the console
// is hidden) go on to the chat window's input box, which takes the keyboard: a window manager
// can hand the keyboard to the main window at any time (it is shown last at the start, and it
// is clicked to drag it or to reach its menu), and a typed line must never fall nowhere.
class TypingToChat : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    MainInterface& main = forms::get<MainInterface>();
    if (widget->window() != &main || main.inputBox().isVisible()) return false;
    if (!forms::isLoaded<ChatWindow>() || !forms::get<ChatWindow>().Visible()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().isEmpty() && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
      return false;
    GiveKeyboardToInput();
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   key->count());
    QCoreApplication::sendEvent(forms::get<ChatWindow>().inputBox().editor(), &copy);
    return true;
  }
};

// Installed once, for the program's life.
void redirectTypingToChat() {
  static TypingToChat* redirect = nullptr;
  if (redirect || !QCoreApplication::instance()) return;
  redirect = new TypingToChat(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(redirect);
}

}  // namespace

void GiveKeyboardToInput() {
  redirectTypingToChat();
  if (forms::isLoaded<ChatWindow>() && forms::get<ChatWindow>().Visible()) {
    ChatWindow& chat = forms::get<ChatWindow>();
    chat.raise();
    chat.activateWindow();
    chat.inputBox().SetFocus();
    return;
  }
  MainInterface& main = forms::get<MainInterface>();
  if (main.Visible()) main.inputBox().SetFocus();
}
