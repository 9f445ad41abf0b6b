// A test fixture with both land characters built on the real layer (software renderer).
#pragma once

#include <gtest/gtest.h>

#include "character_build.h"
#include "platform/ScriptedDialogs.h"

namespace charactertest {

// Both characters built afresh for each test, with scripted dialogs; no box shown meanwhile.
class CharacterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    dialogs = &ScriptedDialogs::install();
    ASSERT_TRUE(StartEngine());
    engine = threed::threeD().Engine.get();
    BuildCharacters();
    ASSERT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
  }
  void TearDown() override {
    threed::ResetCharacters();
    threed::ResetThreeD();
  }

  ScriptedDialogs* dialogs = nullptr;
  threed::Engine3D* engine = nullptr;
};

}  // namespace charactertest
