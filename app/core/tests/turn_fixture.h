// Shared set-up of the chat-turn tests: fresh globals, the scripted dialog service and the
// recording engine stand-in, with its call log.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"

class TurnFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    dialogs_ = &ScriptedDialogs::install();
    engine::setLibraryPath(QStringLiteral(TURN_FIXTURE_ENGINE_PATH));
    reset("");
    programRandom().setState(0x50000);
  }
  void TearDown() override { engine::setLibraryPath({}); }

  // Empties the call log; `defaults` gives the default flag of the next engine turns.
  void reset(const std::string& defaults) {
    reinterpret_cast<void (*)(const char*)>(engine::exportAddress("FixtureReset"))(
        defaults.c_str());
  }
  std::string log() {
    auto copy = reinterpret_cast<int32_t (*)(char*, int32_t)>(engine::exportAddress("FixtureLog"));
    std::string text(static_cast<size_t>(copy(nullptr, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(copy(text.data(), static_cast<int32_t>(text.size()))));
    return text;
  }

  ScriptedDialogs* dialogs_ = nullptr;
};
