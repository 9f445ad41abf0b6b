// A fresh program state for the settings tests: globals reset, windows unloaded, a data root
// of its own, scripted dialogs and a large screen.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "platform/Screen.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Forms.h"

class SettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::unloadAllExcept("");
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Data");
    QDir(root.path()).mkpath("Scenes");
    // No shipped settings unless a test writes them: each key is then read by itself.
    setShippedDataFolder(root.path() + "/shipped");
    dialogs = &ScriptedDialogs::install();
    screen::setSizeForTests(QSize(1920, 1080));
  }
  void TearDown() override {
    forms::unloadAllExcept("");
    screen::setSizeForTests({});
    setShippedDataFolder({});
  }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
};
