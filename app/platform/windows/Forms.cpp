// The registry of loaded windows.
#include "platform/windows/Forms.h"

#include <QCloseEvent>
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
  // Deleted once control returns to the event loop: the window may be unloading itself
  // from one of its own handlers.
  owned.release()->deleteLater();
}

void unloadAllExcept(const std::string& keep) {
  for (Form* form : loaded())
    if (form->formName() != keep) unload(*form);
}

}  // namespace forms
