// Helpers shared by the control tests.
#include "control_test_support.h"

// Installs a handler that records each control error and replies with the chosen answer, and puts
// the previous handler back on destruction, so nested reports must end in reverse order.
ScriptedErrorReport::ScriptedErrorReport(controls::ErrorChoice choice) : answer(choice) {
  previous_ = controls::setErrorHandler([this](const controls::ControlError& error) {
    reported.push_back(error);
    // Read at each report, so a test may change the answer midway.
    return answer;
  });
}

ScriptedErrorReport::~ScriptedErrorReport() { controls::setErrorHandler(previous_); }

QString saveRendering(const QImage& image, const QString& name) {
  QString path = QStringLiteral("/tmp/morvek-controls-") + name + QStringLiteral(".png");
  image.save(path);
  return path;
}

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

void PrintTo(const QStringList& list, std::ostream* out) {
  *out << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}
