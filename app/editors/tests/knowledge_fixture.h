// A fresh program state for the knowledge editors' window tests: globals reset, windows
// unloaded, a data root of its own with a Data folder, scripted dialogs and a large screen.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <string>

#include "core/Globals.h"
#include "platform/Files.h"
#include "platform/Screen.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Text1252.h"
#include "platform/windows/Forms.h"

class KnowledgeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::unloadAllExcept("");
    g = SharedGlobals{};
    ASSERT_TRUE(root.isValid());
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Data");
    dialogs = &ScriptedDialogs::install();
    screen::setSizeForTests(QSize(1920, 1080));
  }
  void TearDown() override {
    forms::unloadAllExcept("");
    screen::setSizeForTests({});
  }

  QString dataFile(const std::string& name) const {
    return root.path() + "/Data/" + QString::fromStdString(name);
  }
  void writeData(const std::string& name, const std::string& bytes) {
    ASSERT_FALSE(files::writeWhole(dataFile(name), bytes));
  }
  std::string readData(const std::string& name) const {
    return files::readWhole(dataFile(name)).value_or("<missing>");
  }
  // The rows of a list, top to bottom.
  static std::vector<std::string> rows(const QListWidget& list) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.count(); ++row)
      texts.push_back(text1252::fromQString(list.item(row)->text()));
    return texts;
  }
  // The texts of the message boxes shown since the last call.
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs->shown())
      if (shown.kind == "message") texts.push_back(shown.text);
    dialogs->clear();
    return texts;
  }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
};
