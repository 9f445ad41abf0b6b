// main() of the window tests: a QApplication (offscreen in CTest) around GoogleTest, with the
// windows' views installed as the program's start installs them.
#include <gtest/gtest.h>

#include <QApplication>

#include "program/ProgramViews.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  InstallProgramViews();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
