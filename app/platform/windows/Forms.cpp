// The registry of loaded windows.
#include "platform/windows/Forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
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

}  // namespace

Form::Form(std::string name, QWidget* parent) : QWidget(parent), name_(std::move(name)) {
  setWindowTitle(QString::fromStdString(name_));
}

void Form::Show() {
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
