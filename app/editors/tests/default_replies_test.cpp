// The default-replies editor on the real engine, offscreen: what its load hands to the engine,
// typing and deleting in a box, the guess prefix that no export takes, the check box that
// changes nothing, and an engine that cannot be called.
#include <QTest>

#include "core/Engine.h"
#include "core/EngineLibrary.h"
#include "editors/DefaultReplies.h"
#include "editors/windows/DefReply.h"
#include "keep_screenshot.h"
#include "knowledge_fixture.h"

namespace {

class DefaultReplies : public KnowledgeFixture {
 protected:
  void SetUp() override {
    KnowledgeFixture::SetUp();
    engine::setCallObserver([this](const char* name) {
      // rfind with start position 0 can match only at the beginning, so this is a prefix test;
      // other engine calls are not recorded.
      if (std::string(name).rfind("SetDefault", 0) == 0) calls.emplace_back(name);
    });
  }
  void TearDown() override {
    // The observer captures this fixture, so it is removed before the fixture goes away. The
    // library path is reset too, because one test points it at a file that does not exist.
    engine::setCallObserver({});
    engine::setLibraryPath({});
    KnowledgeFixture::TearDown();
  }
  // The engine's copy of reply `box` (1 to 15).
  static std::string engineReply(int box) {
    using Getter = std::string (*)();
    // Boxes 1 to 10 are the plain replies and 11 to 15 the Q replies, so box 12 reads
    // GetDefaultQReply2. The index is not checked; a box outside 1 to 15 would read past the
    // array.
    const Getter getters[] = {
        engine::GetDefaultReply1,  engine::GetDefaultReply2,  engine::GetDefaultReply3,
        engine::GetDefaultReply4,  engine::GetDefaultReply5,  engine::GetDefaultReply6,
        engine::GetDefaultReply7,  engine::GetDefaultReply8,  engine::GetDefaultReply9,
        engine::GetDefaultReply10, engine::GetDefaultQReply1, engine::GetDefaultQReply2,
        engine::GetDefaultQReply3, engine::GetDefaultQReply4, engine::GetDefaultQReply5};
    return getters[box - 1]();
  }
  std::vector<std::string> calls;
};

TEST_F(DefaultReplies, LoadingHandsEveryReplyToTheEngineInBoxOrder) {
  // The texts are filled in before the window is fetched, since fetching it runs the load that
  // hands them over.
  for (int box = 1; box <= defaultreplies::kBoxes; ++box)
    defaultreplies::SharedText(box) = "reply " + std::to_string(box);
  DefReply& w = forms::get<DefReply>();
  // Fifteen calls are expected although sixteen texts were set: the guess prefix in box 16 has no
  // setter.
  std::vector<std::string> expected;
  for (int n = 1; n <= 10; ++n) expected.push_back("SetDefaultReply" + std::to_string(n));
  for (int n = 1; n <= 5; ++n) expected.push_back("SetDefaultQReply" + std::to_string(n));
  EXPECT_EQ(calls, expected);
  for (int box = 1; box <= defaultreplies::kBoxes; ++box) {
    EXPECT_EQ(w.Box(box).Text(), "reply " + std::to_string(box));
    EXPECT_EQ(defaultreplies::SharedText(box), "reply " + std::to_string(box));
    if (box < defaultreplies::kGuessPrefixBox)
      EXPECT_EQ(engineReply(box), "reply " + std::to_string(box)) << box;
  }
  EXPECT_EQ(g.DefaultQReply1, "reply 11");
  EXPECT_EQ(g.DefaultQReplyB1, "reply 16");
  w.Show();
  keepScreenshot(w, "default-replies");
}

TEST_F(DefaultReplies, EmptyTextsLoadNothing) {
  DefReply& w = forms::get<DefReply>();
  // An empty text is not handed over at all, rather than being sent as an empty reply.
  EXPECT_TRUE(calls.empty());
  for (int box = 1; box <= defaultreplies::kBoxes; ++box) EXPECT_EQ(w.Box(box).Text(), "");
}

TEST_F(DefaultReplies, EveryKeystrokeReachesTheSharedTextAndTheEngine) {
  // Gives box 12 something to delete later; emptying a box that is already empty would change
  // nothing.
  g.DefaultQReply2 = "What?";
  DefReply& w = forms::get<DefReply>();
  w.Show();
  // Loading has already sent the text of box 12, so the record is cleared to leave only the calls
  // made by typing.
  calls.clear();
  QTest::keyClicks(w.Text1.editor(), QStringLiteral("Hi"));
  // One call for each character typed, not one for the finished text.
  EXPECT_EQ(calls, (std::vector<std::string>{"SetDefaultReply1", "SetDefaultReply1"}));
  EXPECT_EQ(g.DefaultReply1, "Hi");
  EXPECT_EQ(engineReply(1), "Hi");

  calls.clear();
  w.Text12.editor()->setFocus();
  // Selecting everything first makes the deletion a single change, so one call is expected and not
  // one for each of the five characters.
  QTest::keyClick(w.Text12.editor(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w.Text12.editor(), Qt::Key_Delete);
  EXPECT_EQ(calls, (std::vector<std::string>{"SetDefaultQReply2"}));
  EXPECT_EQ(g.DefaultQReply2, "");
  EXPECT_EQ(engineReply(12), "");

  // The guess prefix and the check box reach no export.
  calls.clear();
  QTest::keyClicks(w.Text16.editor(), QStringLiteral("Maybe "));
  EXPECT_EQ(g.DefaultQReplyB1, "Maybe ");
  QTest::mouseClick(&w.Check1, Qt::LeftButton);
  EXPECT_EQ(w.Check1.Value(), 1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(g.DefaultReply1, "Hi");
  EXPECT_TRUE(messages().empty());
}

TEST_F(DefaultReplies, AMissingEngineIsReportedAfterTheTextIsStored) {
  DefReply& w = forms::get<DefReply>();
  // The path is changed only after the window has loaded, so the one message can come only from
  // the text change below.
  engine::setLibraryPath(QStringLiteral("/nonexistent/libxarocore.so"));
  w.Text3.setText("Go on.");
  // The shared text holds the new reply although the engine call failed, which shows that it is
  // stored before the engine is called.
  EXPECT_EQ(g.DefaultReply3, "Go on.");
  const auto shown = messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("DefReply.Text3_Change"), std::string::npos) << shown[0];
}

}  // namespace
