// The registry of loaded windows.
#include "platform/windows/Forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/ErrorReport.h"
#include "platform/Events.h"
#include "platform/Timer.h"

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

// Unloaded windows, kept until no handler can reach them any more.
std::vector<std::unique_ptr<Form>>& unloadedForms() {
  static auto* forms = new std::vector<std::unique_ptr<Form>>;
  return *forms;
}

void deleteUnloadedLater();

// Deletes the unloaded windows once control is back at the program's own event loop. A pass
// that runs inside a nested loop (a wait inside some handler, a modal box) only tries again
// later: that handler may belong to an unloaded window, or still call one. Qt's deferred
// delete would not do: a DoEvents pass runs it for a delete posted from a handler that the
// pass itself called.
void deleteUnloaded() {
  if (events::nestedLoops() > 0) return deleteUnloadedLater();
  std::vector<std::unique_ptr<Form>> done;
  done.swap(unloadedForms());
}

void deleteUnloadedLater() {
  static bool pending = false;
  if (pending || unloadedForms().empty() || !QCoreApplication::instance()) return;
  pending = true;
  // A timer, not a posted call: a retry from inside a pass then waits for a later pass.
  QTimer::singleShot(10, Qt::PreciseTimer, QCoreApplication::instance(), [] {
    pending = false;
    deleteUnloaded();
  });
}

// `window` moved as little as needed to lie inside `area` (its top-left corner inside, when it
// is larger than the area).
QPoint inside(const QRect& window, const QRect& area) {
  const int x = std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width()));
  const int y = std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height()));
  return {x, y};
}

}  // namespace

Form::Form(std::string name, QWidget* parent) : QWidget(parent), name_(std::move(name)) {
  setWindowTitle(QString::fromStdString(name_));
}

void Form::placeOnScreen() {
  const QWidget* main = forms::mainWindow();
  if (!testAttribute(Qt::WA_Moved) && main && main != this && main->isVisible()) {
    placeBeside(*main);
    return;
  }
  const QRect area = freeScreenArea();
  QRect frame = frameGeometry();
  if (!testAttribute(Qt::WA_Moved)) frame.moveCenter(area.center());
  move(inside(frame, area));
}

void Form::placeBeside(const QWidget& other) {
  const QRect area = freeScreenArea();
  const QRect taken = other.frameGeometry();
  const QSize size = windowFrameSize(*this);
  const int gap = 8;
  const QPoint tries[] = {
      {taken.right() + 1 + gap, taken.top()},             // right
      {taken.left() - gap - size.width(), taken.top()},   // left
      {taken.left(), taken.bottom() + 1 + gap},           // below
      {taken.left(), taken.top() - gap - size.height()},  // above
  };
  QPoint best;
  long long leastCovered = -1;
  for (const QPoint& corner : tries) {
    const QRect frame(inside(QRect(corner, size), area), size);
    const QRect covered = frame.intersected(taken);
    const long long coveredArea =
        covered.isEmpty() ? 0 : static_cast<long long>(covered.width()) * covered.height();
    if (leastCovered < 0 || coveredArea < leastCovered) {
      best = frame.topLeft();
      leastCovered = coveredArea;
    }
    if (coveredArea == 0) break;
  }
  move(best);
  placed_ = true;
}

void Form::placeAt(QPoint topLeft) {
  move(inside(QRect(topLeft, windowFrameSize(*this)), freeScreenArea()));
  placed_ = true;
}

void Form::Show() {
  if (!shown_ && isWindow() && !(windowFlags() & Qt::FramelessWindowHint)) {
    // The windows are laid out for one size: they offer no maximise button, and their size is
    // fixed from the first show (after the load's scaling), which is what makes a window
    // manager that draws the button anyway leave it without effect.
    setWindowFlags((windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    if (!sizedByProgram_) setFixedSize(size());
  }
  shown_ = true;
  if (!placed_) {
    placed_ = true;
    placeOnScreen();
  } else {
    move(inside(frameGeometry(), freeScreenArea()));
  }
  // A minimised window comes back as it was before.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

QRect freeScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize windowFrameSize(const QWidget& window) {
  const QSize frame = window.frameGeometry().size();
  if (frame != window.size() || (window.windowFlags() & Qt::FramelessWindowHint)) return frame;
  // A title bar and thin borders, as most window managers draw them.
  return window.size() + QSize(2, 26);
}

namespace {
const QWidget* theMainWindow = nullptr;
}  // namespace

namespace forms {

void setMainWindow(const QWidget* window) { theMainWindow = window; }
const QWidget* mainWindow() { return theMainWindow; }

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
  if (theMainWindow == owned.get()) theMainWindow = nullptr;
  errorreport::run(owned->formName(), "Form_Unload", [&] { owned->Form_Unload(); });
  owned->hide();
  // An unloaded window's timers stop at once, as its handlers would no longer run.
  for (Timer* timer : owned->findChildren<Timer*>()) timer->setEnabled(false);
  // The window may be unloading itself from one of its own handlers, or from a nested loop
  // inside one: it is deleted once none can be running.
  unloadedForms().push_back(std::move(owned));
  deleteUnloadedLater();
}

void unloadAllExcept(const std::string& keep) {
  for (Form* form : loaded())
    if (form->formName() != keep) unload(*form);
}

}  // namespace forms
