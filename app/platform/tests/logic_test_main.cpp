// main() of the logic tests that need an application object (events, timers, pictures): a
// QGuiApplication (offscreen in CTest) around GoogleTest, and no window.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
