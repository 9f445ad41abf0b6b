// The main() of the benchmarks that run the whole program offscreen: one application object
// for all of them, and at the end the program's own quiet end, so that every window is
// unloaded and deleted while the application object still exists.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "core/startup/StartupLoader.h"
#include "core/windows/Splash.h"
#include "platform/ScriptedDialogs.h"
#include "program/ProgramStart.h"
#include "program/ProgramViews.h"
#include "shell/windows/MainInterface.h"

// The program's start up to the splash window, in a home folder of its own (a first run, which
// installs the default data root there), with scripted dialogs.
inline Splash& StartInHomeOfItsOwn() {
  static QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  return *StartProgram([] { ScriptedDialogs::install(); });
}

// The program started on the default data root in a home folder of its own, with scripted
// dialogs, and left to speak its opening line; once per process.
inline void StartWholeProgramOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  Splash& splash = StartInHomeOfItsOwn();
  LoadSettings();
  forms::get<MainInterface>().Show();
  splash.Hide();
  QEventLoop loop;
  QTimer::singleShot(6000, &loop, &QEventLoop::quit);
  loop.exec();
}

inline int RunWholeProgramBenchmarks(int argc, char** argv) {
  // Offscreen and silent unless the caller chose a display or a sound driver (xvfb-run).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication application(argc, argv);
  InstallProgramViews();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MainInterface::EndWithoutFarewell();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
