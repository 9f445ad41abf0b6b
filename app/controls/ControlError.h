// How the custom controls report a run-time error: through one handler that the program points
// at its standard error report (object, procedure, number, description; Abort, Retry, Ignore).
// Until the program installs one, errors go to standard error and count as ignored.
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

}  // namespace controls
