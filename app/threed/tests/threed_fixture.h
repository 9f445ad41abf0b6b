// A fresh 3D layer for each test: globals reset, a data root of its own, scripted dialogs,
// and the set-up's engine a recording fake (or whatever the test gives).
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/Globals.h"
#include "platform/ScriptedDialogs.h"
#include "recording_engine.h"
#include "threed/views/ThreeDSetup.h"
#include "threed/views/ThreeDState.h"

// Makes recording fakes, `made` the last one made.
inline threed::EngineMaker RecordingMaker(threed::RecordingEngine*& made) {
  return [&made] {
    threed::EngineStart start;
    auto engine = std::make_unique<threed::RecordingEngine>();
    made = engine.get();
    start.engine = std::move(engine);
    start.renderer = "Recording";
    return start;
  };
}

class ThreeDFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    g.BotFontDreamName = "DejaVu Sans";
    g.BotFontDreamSize = 36.5f;
    dialogs = &ScriptedDialogs::install();
    threed::setEngineMaker(RecordingMaker(fake));
  }
  void TearDown() override {
    threed::ResetThreeD();
    threed::setEngineMaker(nullptr);
  }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
  threed::RecordingEngine* fake = nullptr;
};

// A picture box stand-in: a size, shown or not, focused or not; it keeps the frames it gets.
class FakeSurface : public threed::ViewSurface {
 public:
  int width = 640, height = 480;
  bool isShown = true, isFocused = false;
  int frames = 0;
  int pixelWidth() const override { return width; }
  int pixelHeight() const override { return height; }
  bool shown() const override { return isShown; }
  bool focused() const override { return isFocused; }
  void showFrame(const QImage&) override { ++frames; }
};
