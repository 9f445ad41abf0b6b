// The generator's fixture for the window tests: every window unloaded before and after each test.
#pragma once

#include "generation_fixture.h"
#include "platform/windows/Forms.h"

class GenerationWindowFixture : public GenerationFixture {
 protected:
  void SetUp() override {
    forms::unloadAllExcept("");
    GenerationFixture::SetUp();
  }
  void TearDown() override {
    forms::unloadAllExcept("");
    GenerationFixture::TearDown();
  }
};
