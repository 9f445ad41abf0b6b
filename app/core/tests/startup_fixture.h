// A whole-program start for the start-up tests: a fresh HOME (so the data root is an empty
// temporary folder), a fresh engine, scripted dialogs and a record of every engine call the
// program makes, by export name, in order.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "core/ProgramStart.h"
#include "core/Splash.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/ScriptedDialogs.h"

class StartupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("HOME", home.path().toLocal8Bit());
    engine::setCallObserver([this](const char* name) { calls.emplace_back(name); });
  }

  void TearDown() override {
    engine::setCallObserver({});
    resetProgram();
  }

  // Ends the program's state as a new process would start: no windows, fresh globals and a
  // freshly loaded engine.
  void resetProgram() {
    forms::unloadAllExcept("");
    g = SharedGlobals{};
    engine::setLibraryPath(engine::libraryPath());
    calls.clear();
  }

  // Starts the program as main() does, with scripted dialogs in place of the real ones.
  Splash& start() {
    return StartProgram([this] { dialogs = &ScriptedDialogs::install(); });
  }

  QString dataRoot() const { return home.path() + "/Documents/Morvek4Pro/"; }

  std::string readData(const QString& relative) const {
    return files::readWhole(dataRoot() + relative).value_or(std::string());
  }

  // The recorded calls that are among `names`, in order.
  std::vector<std::string> callsAmong(const std::vector<std::string>& names) const {
    std::vector<std::string> picked;
    for (const auto& call : calls)
      if (std::find(names.begin(), names.end(), call) != names.end()) picked.push_back(call);
    return picked;
  }

  size_t firstCall(const std::string& name) const {
    return static_cast<size_t>(std::find(calls.begin(), calls.end(), name) - calls.begin());
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs->shown()) texts.push_back(shown.text);
    return texts;
  }

  QTemporaryDir home;
  ScriptedDialogs* dialogs = nullptr;
  std::vector<std::string> calls;
};
