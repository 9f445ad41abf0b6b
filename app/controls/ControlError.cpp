// The error and message hooks of the custom controls.
#include "controls/ControlError.h"

#include <QDebug>
#include <QGuiApplication>

namespace controls {
namespace {
// A function-local static is built on first use, so a handler can be installed even while other
// static objects are still being initialised. Setting and reporting share this one slot through
// the reference.
ErrorHandler& currentHandler() {
  static ErrorHandler handler;
  return handler;
}

MessageHandler& currentMessageHandler() {
  static MessageHandler handler;
  return handler;
}
}  // namespace

ErrorHandler setErrorHandler(ErrorHandler handler) {
  // The old handler is moved out before the slot is overwritten, so a caller can put it back
  // later.
  ErrorHandler previous = std::move(currentHandler());
  currentHandler() = std::move(handler);
  return previous;
}

ErrorChoice reportError(const ControlError& error) {
  // An empty std::function tests false; calling it would throw, hence the check before the call.
  if (currentHandler()) return currentHandler()(error);
  qWarning().noquote() << "Error" << error.number << error.description << "in"
                       << error.object + "." + error.procedure;
  return ErrorChoice::Ignore;
}

ErrorChoice reportErrorUntilAnswered(const ControlError& error) {
  // With no handler installed this ends after one report, because the default answer is Ignore. A
  // handler that keeps answering Retry keeps the loop running.
  ErrorChoice choice = reportError(error);
  while (choice == ErrorChoice::Retry) choice = reportError(error);
  return choice;
}

QString errorDescription(int number) {
  switch (number) {
    case 6: return QStringLiteral("Overflow");
    case 9: return QStringLiteral("Subscript out of range");
    case 13: return QStringLiteral("Type mismatch");
    case 91: return QStringLiteral("Object variable or With block variable not set");
    case 380: return QStringLiteral("Invalid property value");
    default: return QStringLiteral("Application-defined or object-defined error");
  }
}

MessageHandler setMessageHandler(MessageHandler handler) {
  MessageHandler previous = std::move(currentMessageHandler());
  currentMessageHandler() = std::move(handler);
  return previous;
}

void showMessage(const QString& text, int style) {
  // Message boxes carry the program's title.
  QString caption = QGuiApplication::applicationDisplayName();
  // The style reaches only an installed handler; the fallback output drops it.
  if (currentMessageHandler())
    currentMessageHandler()(text, caption, style);
  else
    qWarning().noquote() << caption + ":" << text;
}

}  // namespace controls
