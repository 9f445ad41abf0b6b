// Answering the program's real dialogs in window tests: the widget dialog service is put in
// place, and the next modal dialog of a given kind that the program shows is handed to the
// test, which looks at it and answers it as a person at the dialog would (OK, Cancel, a file).
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/Dialogs.h"
#include "platform/windows/WidgetDialogs.h"

// Makes the program's file, font and colour dialogs the real widget dialogs until the guard
// goes; message and input boxes stay with the service that was in place (the scripted one), so
// that nothing else the program says meanwhile waits for a person.
class RealDialogs {
 public:
  RealDialogs() {
    auto service = std::make_unique<Service>();
    Service& mixed = *service;
    previous_ = installDialogService(std::move(service));
    mixed.boxes = previous_.get();
  }
  ~RealDialogs() { installDialogService(std::move(previous_)); }
  RealDialogs(const RealDialogs&) = delete;
  RealDialogs& operator=(const RealDialogs&) = delete;

 private:
  struct Service : DialogService {
    DialogService* boxes = nullptr;
    WidgetDialogs real;
    MsgBoxResult messageBox(const std::string& text, int style,
                            const std::string& caption) override {
      return boxes->messageBox(text, style, caption);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
      return boxes->inputBox(prompt, title, defaultText);
    }
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override {
      return real.fileDialog(request);
    }
    std::optional<QFont> fontDialog(const QFont& initial) override {
      return real.fontDialog(initial);
    }
    std::optional<QColor> colorDialog(const QColor& initial) override {
      return real.colorDialog(initial);
    }
  };
  std::unique_ptr<DialogService> previous_;
};

// Calls `answer` with the next modal dialog of type `Dialog` shown within `timeoutMs`; the
// returned flag tells whether one was shown. When none has shown by then, whatever modal dialog
// stands is cancelled, so that a test fails instead of waiting.
template <typename Dialog>
std::shared_ptr<bool> answerNextDialog(std::function<void(Dialog&)> answer, int timeoutMs = 20000) {
  auto shown = std::make_shared<bool>(false);
  auto* poll = new QTimer(QApplication::instance());
  const QDeadlineTimer deadline(timeoutMs);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, shown, answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog && dialog->isVisible()) {
      poll->stop();
      poll->deleteLater();
      *shown = true;
      answer(*dialog);
      return;
    }
    if (deadline.hasExpired()) {
      poll->stop();
      poll->deleteLater();
      if (auto* standing = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        standing->reject();
    }
  });
  poll->start(20);
  return shown;
}
