// The word-relations library window offscreen: its layout, and its switch, information and
// update buttons driven as a user would.
#include <gtest/gtest.h>

#include <QTest>

#include "core/EngineLibrary.h"
#include "loopback_server.h"
#include "online/windows/DizevirEdod.h"
#include "online_fixture.h"
#include "platform/tests/keep_screenshot.h"
#include "platform/windows/Forms.h"

// Drives the library window with simulated mouse clicks and checks what the user sees, the files
// left under the temporary data root and the global switch. Windows live in a registry shared by
// the whole program, so forms are unloaded before and after each test, and the engine library path
// is set for the test and then cleared. Messages go to the scripted dialogs and are read by index,
// so the order of the clicks decides which message is which.
class LibraryWindowTest : public OnlineFixture {
 protected:
  void SetUp() override {
    forms::unloadAllExcept("");
    OnlineFixture::SetUp();
    engine::setLibraryPath(QStringLiteral(TURN_FIXTURE_ENGINE_PATH));
  }
  void TearDown() override {
    forms::unloadAllExcept("");
    engine::setLibraryPath({});
  }
};

TEST_F(LibraryWindowTest, EveryControlLiesInsideTheWindow) {
  DizevirEdod& window = forms::get<DizevirEdod>();
  window.Show();
  EXPECT_EQ(window.size(), QSize(479, 271));
  for (QWidget* control : std::initializer_list<QWidget*>{
           &window.Label1, &window.Check1, &window.ucSlider4, &window.Image1, &window.Picture2})
    EXPECT_TRUE(window.rect().contains(control->geometry())) << control->objectName().toStdString();
  EXPECT_EQ(window.windowTitle(), "DizevirEdod");
  keepScreenshot(window, "DizevirEdod");
}

TEST_F(LibraryWindowTest, TheButtonsRunTheirHandlers) {
  DizevirEdod& window = forms::get<DizevirEdod>();
  window.Show();
  QTest::mouseClick(&window.Picture2, Qt::LeftButton);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("The Dizevir Edod will let your Morvek understand", 0), 0u);

  // The messages add up over the whole test, so this click has to produce the second one. Without
  // Data/tdat1.dt4 the handler puts the switch back to 0.
  QTest::mouseClick(&window.Check1, Qt::LeftButton);
  EXPECT_EQ(window.Check1.Value(), 0);  // no library: switched back off
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].rfind("Dizevir Edod is missing.", 0), 0u);

  QTest::mouseClick(&window.Image1, Qt::LeftButton);
  ASSERT_EQ(messages().size(), 3u);
  EXPECT_NE(messages()[2].find("LibraryUpdateHost="), std::string::npos);
  EXPECT_TRUE(window.Check1.isEnabled());

  // The file now exists, so the same click that failed above leaves the switch on and sets the
  // global.
  write("Data/tdat1.dt4", "a|b\r\n");
  QTest::mouseClick(&window.Check1, Qt::LeftButton);
  EXPECT_EQ(window.Check1.Value(), 1);
  EXPECT_TRUE(g.DizevirEdodOn);
  // Closing only hides this window; it stays loaded until the fixture unloads it.
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(forms::isLoaded<DizevirEdod>());
}

TEST_F(LibraryWindowTest, TheUpdateButtonDownloadsTheLibraryAndShowsItsProgress) {
  const std::string library(200000, 'L');
  LoopbackServer server([&](const std::string& request) {
    if (request.find("/ecvnew.txt") != std::string::npos) return httpReply("2");
    if (request.find("/ecsize.txt") != std::string::npos)
      return httpReply(std::to_string(library.size()));
    return httpReply(library);
  });
  setServices("LibraryUpdateHost=" + server.host() + "\r\nLibraryDownloadHost=" + server.host() +
              "\r\n");
  DizevirEdod& window = forms::get<DizevirEdod>();
  window.Show();
  // The answer is scripted before the click because the message comes up while the handler runs.
  // The checks below need no waiting, since the download has ended when the click returns.
  dialogs->answerMessage(vbOK);
  QTest::mouseClick(&window.Image1, Qt::LeftButton);
  EXPECT_EQ(read("Data/tdat1.dt4"), library);
  EXPECT_EQ(read("Data/ecv.txt"), "2");
  EXPECT_EQ(window.Label1.text1252(), "Update Complete");
  EXPECT_TRUE(window.Check1.isEnabled());
  keepScreenshot(window, "DizevirEdodUpdated");
}
