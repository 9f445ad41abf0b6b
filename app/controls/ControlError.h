// How the custom controls reach the program's dialogs: run-time errors go through one handler
// that the program points at its standard error report (object, procedure, number,
// description; Abort, Retry, Ignore), and message boxes through another that it points at its
// dialog service. Until the program installs them, both go to standard error and an error
// counts as ignored.
#pragma once

#include <QString>
#include <functional>

namespace controls {

enum class ErrorChoice { Abort, Retry, Ignore };

struct ControlError {
  QString object;     // "ucSlider", "EasyButton", ...
  QString procedure;  // "Min[Let]", "UserControl_ReadProperties", ...
  int number = 0;     // 6 overflow, 9 subscript out of range, 13 type mismatch, 380 invalid value
  QString description;
};

using ErrorHandler = std::function<ErrorChoice(const ControlError&)>;

// Installs the handler (an empty one restores the default) and returns the previous one.
ErrorHandler setErrorHandler(ErrorHandler handler);

ErrorChoice reportError(const ControlError& error);

// Reports until the answer is not Retry: for the checks whose retry can only fail again.
ErrorChoice reportErrorUntilAnswered(const ControlError& error);

QString errorDescription(int number);

// A message box: text, caption and the style number of the message (16 a critical message
// with an OK button).
using MessageHandler = std::function<void(const QString& text, const QString& caption, int style)>;
inline constexpr int kCriticalMessage = 16;

MessageHandler setMessageHandler(MessageHandler handler);
void showMessage(const QString& text, int style);

}  // namespace controls
