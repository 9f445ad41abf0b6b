// Runs the control tests inside one QApplication, as the controls live in one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

namespace {
// The offscreen platform cannot reorder windows; its notice at every tip shown is noise here.
QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support raise()"))) return;
  standardHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  standardHandler = qInstallMessageHandler(quietHandler);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
