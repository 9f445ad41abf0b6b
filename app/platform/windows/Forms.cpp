// The registry of loaded windows.
#include "platform/windows/Forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <optional>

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

std::vector<QRect> Form::keepClear() const {
  const QRect frame = frameGeometry();
  const int title = geometry().top() - frame.top();
  if (title <= 0) return {};
  return {QRect(frame.topLeft(), QSize(frame.width(), title))};
}

namespace {

long long areaOf(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// How far apart two rectangles lie (0 where they touch or overlap), in pixels on the longer axis.
int gapBetween(const QRect& a, const QRect& b) {
  const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
  const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
  return std::max(dx, dy);
}

}  // namespace

void Form::placeBeside(const QWidget& other) {
  const QRect area = freeScreenArea();
  const QRect taken = other.frameGeometry();
  const QSize size = windowFrameSize(*this);
  constexpr int gap = 8;
  // What the shown windows keep clear, and their frames, that a place may cover.
  std::vector<QRect> kept, frames;
  for (const Form* form : forms::loaded()) {
    if (form == this || !form->isWindow() || !form->isVisible() || form->isMinimized()) continue;
    for (const QRect& spot : form->keepClear()) kept.push_back(spot);
    if (form != &other) frames.push_back(form->frameGeometry());
  }
  struct Cost {
    long long kept = 0, owner = 0, others = 0;
    int apart = 0;
    auto operator<=>(const Cost&) const = default;
  };
  const auto cost = [&](const QRect& frame) {
    Cost c;
    for (const QRect& spot : kept) c.kept += areaOf(frame, spot);
    for (const QRect& shown : frames) c.others += areaOf(frame, shown);
    c.owner = areaOf(frame, taken);
    c.apart = std::max(0, gapBetween(frame, taken) - gap);
    return c;
  };
  std::vector<QPoint> tries = {
      {taken.right() + 1 + gap, taken.top()},                                   // right
      {taken.left() - gap - size.width(), taken.top()},                         // left
      {taken.left(), taken.bottom() + 1 + gap},                                 // below
      {taken.left(), taken.top() - gap - size.height()},                        // above
      {taken.right() + 1 + gap, taken.bottom() + 1 - size.height()},            // right, low
      {taken.left() - gap - size.width(), taken.bottom() + 1 - size.height()},  // left, low
      {taken.right() + 1 - size.width(), taken.bottom() + 1 + gap},             // below, right
      {taken.right() + 1 - size.width(), taken.top() - gap - size.height()},    // above, right
  };
  // Where none of those is free, any place of the screen, the nearest first.
  constexpr int step = 8;
  for (int y = area.top(); y + size.height() - 1 <= area.bottom(); y += step)
    for (int x = area.left(); x + size.width() - 1 <= area.right(); x += step)
      tries.push_back({x, y});
  QPoint best;
  std::optional<Cost> least;
  for (const QPoint& corner : tries) {
    const QRect frame(inside(QRect(corner, size), area), size);
    const Cost c = cost(frame);
    if (!least || c < *least) {
      best = frame.topLeft();
      least = c;
    }
    if (*least == Cost{}) break;  // beside it and covering nothing
  }
  move(best);
  placed_ = true;
}

void Form::placeAt(QPoint topLeft) {
  move(inside(QRect(topLeft, windowFrameSize(*this)), freeScreenArea()));
  placed_ = true;
}

void Form::keepOnScreen() { move(inside(frameGeometry(), freeScreenArea())); }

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
    keepOnScreen();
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

QRect titleStrip(const QWidget& window, std::initializer_list<const QWidget*> buttons) {
  const QRect frame = window.frameGeometry();
  int bottom = 0;
  for (const QWidget* button : buttons) bottom = std::max(bottom, button->geometry().bottom() + 1);
  return {frame.topLeft(),
          QSize(frame.width(), window.geometry().top() - frame.top() + bottom + 4)};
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
