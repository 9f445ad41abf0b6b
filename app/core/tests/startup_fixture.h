// A whole-program start for the start-up tests: a fresh HOME (so the data root is an empty
// temporary folder), a fresh engine, scripted dialogs and a record of every engine call the
// program makes, by export name, in order.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "core/turn/TurnDriver.h"
#include "core/windows/Intro.h"
#include "core/windows/Splash.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "program/ProgramStart.h"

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
    Splash* splash = startOrRefuse();
    if (!splash) throw std::runtime_error("the program refused to start");
    return *splash;
  }

  // The start that may refuse (null), as main() sees it.
  Splash* startOrRefuse() {
    return StartProgram([this] { dialogs = &ScriptedDialogs::install(); });
  }

  // The start click on the splash window, then the intro window's start (the default settings
  // show the intro).
  static void startThroughIntro(Splash& splash) {
    splash.Image1.click();
    ASSERT_TRUE(forms::isLoaded<Intro>());
    forms::get<Intro>().Image1.click();
  }

  // Types `line` into the box's editor and presses Enter, as a user at the keyboard does.
  static void typeLine(TextBox& box, const std::string& line) {
    QWidget* editor = box.findChild<QLineEdit*>();
    if (!editor) editor = box.findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClicks(editor, QString::fromStdString(line));
    QTest::keyClick(editor, Qt::Key_Return);
  }

  // Whether the turn typed into `window` (a window with the turn timer `Timer25`) is over: the
  // timer stopped, no turn running or waiting.
  template <typename Window>
  static bool turnOver(const Window& window) {
    return !window.Timer25.Enabled() && !TurnRunning() && !g.TurnPending;
  }

  // Types `line` into `box` of `window` and waits for its turn to end.
  template <typename Window>
  static void typeTurn(const Window& window, TextBox& box, const std::string& line) {
    typeLine(box, line);
    ASSERT_TRUE(QTest::qWaitFor([&] { return turnOver(window); }, 60000)) << line;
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
