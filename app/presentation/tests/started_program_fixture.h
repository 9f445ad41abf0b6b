// The program started as a new user starts it, on a fresh default data root with the real
// engine and real speech, and left to give its opening line; the self-talk off.
#pragma once

#include <QTest>

#include "core/tests/startup_fixture.h"
#include "shell/windows/MainInterface.h"

class StartedProgramFixture : public StartupFixture {
 protected:
  void TearDown() override {
    MainInterface::setProgramEnd([] {});
    StartupFixture::TearDown();
  }
  void startAsAUser() {
    startThroughIntro(start());
    ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
    g.Talkative = false;
  }
};
