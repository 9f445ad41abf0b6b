// The registry of loaded windows.
#include "platform/windows/Forms.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/ErrorReport.h"

namespace {

struct Entry {
  std::type_index type;
  std::unique_ptr<Form> form;
};

// Never destroyed: windows live until the program ends, and must not be deleted after the
// application object is gone.
std::vector<Entry>& registry() {
  static auto* entries = new std::vector<Entry>;
  return *entries;
}

}  // namespace

Form::Form(std::string name, QWidget* parent) : QWidget(parent), name_(std::move(name)) {
  setWindowTitle(QString::fromStdString(name_));
}

namespace {

// The screen's area that windows may cover (without panels and docks).
QRect freeArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// `window` moved as little as needed to lie inside `area` (its top-left corner inside, when it
// is larger than the area).
QPoint inside(const QRect& window, const QRect& area) {
  const int x = std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width()));
  const int y = std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height()));
  return {x, y};
}

}  // namespace

void Form::placeOnScreen() {
  if (isWindow() && !(windowFlags() & Qt::FramelessWindowHint)) {
    // The windows are laid out for one size: they offer no maximise button.
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
  }
  const QRect area = freeArea();
  QRect frame = frameGeometry();
  if (!testAttribute(Qt::WA_Moved)) frame.moveCenter(area.center());
  move(inside(frame, area));
}

void Form::placeBeside(const QWidget& other) {
  const QRect area = freeArea();
  const QRect taken = other.frameGeometry();
  QRect frame = frameGeometry();
  const int gap = 8;
  frame.moveTop(taken.top());
  frame.moveLeft(taken.right() + 1 + gap);
  if (frame.right() > area.right()) frame.moveRight(taken.left() - 1 - gap);
  if (frame.left() < area.left()) frame.moveTopLeft({taken.left(), taken.bottom() + 1 + gap});
  move(inside(frame, area));
  placed_ = true;
}

void Form::Show() {
  if (!placed_) {
    placed_ = true;
    placeOnScreen();
  } else {
    move(inside(frameGeometry(), freeArea()));
  }
  show();
  raise();
  activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

namespace forms {
namespace detail {

Form* find(std::type_index type) {
  for (auto& entry : registry())
    if (entry.type == type) return entry.form.get();
  return nullptr;
}

Form* adopt(std::type_index type, std::unique_ptr<Form> form) {
  Form* window = form.get();
  window->hide();
  // Registered before the load handler runs, so the handler and whatever it calls reach this
  // same window.
  registry().push_back(Entry{type, std::move(form)});
  errorreport::run(window->formName(), "Form_Load", [window] { window->Form_Load(); });
  return window;
}

}  // namespace detail

std::vector<Form*> loaded() {
  std::vector<Form*> forms;
  for (auto& entry : registry()) forms.push_back(entry.form.get());
  return forms;
}

void unload(Form& form) {
  auto& entries = registry();
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const Entry& entry) { return entry.form.get() == &form; });
  if (it == entries.end()) return;
  std::unique_ptr<Form> owned = std::move(it->form);
  entries.erase(it);
  errorreport::run(owned->formName(), "Form_Unload", [&] { owned->Form_Unload(); });
  owned->hide();
  // Deleted once control returns to the event loop: the window may be unloading itself
  // from one of its own handlers.
  owned.release()->deleteLater();
}

void unloadAllExcept(const std::string& keep) {
  for (Form* form : loaded())
    if (form->formName() != keep) unload(*form);
}

}  // namespace forms
