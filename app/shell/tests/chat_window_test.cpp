// The detached chat window and the chat log offscreen: the whole program started on a fresh
// data root with the real engine, lines typed into the chat window with real key events, the
// turn held while another runs, the window's buttons and how plainly they show, the first
// chat window's name and fonts, the scene picture in the skin's frame, the transcript saved
// through the dialog service, and the options window's sensor box with the main window's
// sensor timer.
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "core/tests/startup_fixture.h"
#include "core/text/ScriptedResponders.h"
#include "core/turn/ChatLogging.h"
#include "core/turn/TurnDriver.h"
#include "core/windows/Intro.h"
#include "core/windows/MsgReplace.h"
#include "core/windows/POptions.h"
#include "platform/tests/keep_screenshot.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/ChatWindowDocking.h"
#include "shell/windows/MainInterface.h"

namespace {

// The program's turn view with every crossing from the turn's logic counted on its way to the
// windows.
class CountingTurnView : public TurnView {
 public:
  explicit CountingTurnView(TurnView& windows) : windows_(windows) {}
  void armTurn(TurnInput box, bool on) override {
    cross("armTurn");
    windows_.armTurn(box, on);
  }
  void showThinking() override {
    cross("showThinking");
    windows_.showThinking();
  }
  std::string takeTypedLine(TurnInput box, bool keep) override {
    cross("takeTypedLine");
    return windows_.takeTypedLine(box, keep);
  }
  void speakUserLine(TurnInput box) override {
    cross("speakUserLine");
    windows_.speakUserLine(box);
  }
  void showTurn(const TurnOutcome& outcome) override {
    cross("showTurn");
    windows_.showTurn(outcome);
  }

  std::vector<std::string> crossings;

 private:
  void cross(const char* name) { crossings.emplace_back(name); }
  TurnView& windows_;
};

// The program's reply view with every reply shown in a reply box (a publish) counted.
class CountingReplyView : public ReplyView {
 public:
  explicit CountingReplyView(ReplyView& windows) : windows_(windows) {}
  void sayReply() override { windows_.sayReply(); }
  void showReply(const std::string& text) override {
    published.push_back(text);
    windows_.showReply(text);
  }
  void showReplyInChatWindow(const std::string& text) override {
    windows_.showReplyInChatWindow(text);
  }
  void unlockInput() override { windows_.unlockInput(); }
  void unlockConsoleInput() override { windows_.unlockConsoleInput(); }

  std::vector<std::string> published;

 private:
  ReplyView& windows_;
};

class ChatWindowTest : public StartupFixture {
 protected:
  // Starts the program through its splash and intro windows, detaches the chat and waits for
  // the opening line, which unlocks the input boxes. The replies are shown, not spoken,
  // unless a test switches the voice on.
  ChatWindow& startDetached() {
    startThroughIntro(start());
    // A user whose name is not known yet: the opening line asks for it.
    g.UsersName = "User";
    g.SpeechOff = true;
    g.Talkative = false;  // no self-talk between the typed lines
    ChatWindow& chat = forms::get<ChatWindow>();
    if (!chat.Visible() ||
        forms::get<MainInterface>().Text2.isVisibleTo(&forms::get<MainInterface>()))
      mnuChatWindow_Click();
    EXPECT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 10000));
    return chat;
  }

  // Types `line` into the chat window's input box and presses Enter, as a user does.
  static void type(ChatWindow& chat, const char* line) { typeLine(chat.Text2, line); }

  static bool turnDone(ChatWindow& chat) {
    return !g.TurnPending && !chat.Timer25.Enabled() && !TurnRunning();
  }

  static std::string transcript() { return forms::get<ChatLog>().Text1.Text(); }

  // The transcript's lines, without their CR LF.
  static std::vector<std::string> transcriptLines() {
    std::vector<std::string> lines;
    const std::string text = transcript();
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(text.substr(at, end - at));
    return lines;
  }

  // A program without a start: fresh globals and scripted dialogs over a temporary data root.
  void bareProgram() {
    g = SharedGlobals{};
    g.DataRoot = home.path().toStdString() + "/";
    dialogs = &ScriptedDialogs::install();
  }
};

TEST_F(ChatWindowTest, TypedLinesGetRepliesInTheChatWindowAndLinesInTheLog) {
  ChatWindow& chat = startDetached();
  EXPECT_EQ(chat.Text1.Text(), std::string(kNameQuestion));

  // The first line answers the name question: the log line still carries the old name.
  type(chat, "Ann");
  EXPECT_TRUE(chat.Timer25.Enabled());
  EXPECT_TRUE(g.TurnPending);
  ASSERT_TRUE(QTest::qWaitFor([&] { return turnDone(chat); }, 20000));
  EXPECT_EQ(g.UsersName.text(), "Ann");
  EXPECT_NE(chat.Text1.Text().find("Hi Ann."), std::string::npos) << chat.Text1.Text();
  EXPECT_EQ(chat.Text2.Text(), "");
  EXPECT_TRUE(chat.Image4.pixmap().isNull());  // the wrap-up put the indicator out

  type(chat, "I like music");
  ASSERT_TRUE(QTest::qWaitFor([&] { return turnDone(chat); }, 20000));
  const auto lines = transcriptLines();
  ASSERT_GE(lines.size(), 4u) << transcript();
  EXPECT_EQ(lines[0], "User: Ann.");
  // The greeting that answered the name is logged as every reply the user sees.
  ASSERT_EQ(lines[1].rfind("Mira: Hi Ann.", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], "Ann: I like music.");
  ASSERT_EQ(lines[3].rfind("Mira: ", 0), 0u) << lines[3];
  // The engine's reply is what the chat window shows, and the console's boxes stayed out of it.
  EXPECT_EQ(chat.Text1.Text(), lines[3].substr(6));
  EXPECT_GT(chat.Text1.Text().size(), 3u);
  EXPECT_EQ(forms::get<MainInterface>().Text2.Text(), "");
  EXPECT_FALSE(forms::get<MainInterface>().ResponseTimeTimer.Enabled());
  EXPECT_TRUE(forms::get<MainInterface>().ResponseTimer2.Enabled());
  keepScreenshot(chat, "chat-window-turn");
  auto& log = forms::get<ChatLog>();
  log.Show();
  keepScreenshot(log, "chat-log");
}

// One line typed into the chat window key by key, with real key events: the turn's logic
// crosses to the windows four times (Enter, the thinking look, the line taken, the outcome),
// whatever the line's length, and the reply is published once.
TEST_F(ChatWindowTest, OneTypedLineCrossesToTheWindowsFourTimesAndIsPublishedOnce) {
  ChatWindow& chat = startDetached();
  type(chat, "Ann");
  ASSERT_TRUE(QTest::qWaitFor([&] { return turnDone(chat); }, 20000));
  TurnView& turnWindows = views::turn();
  ReplyView& replyWindows = views::reply();
  CountingTurnView turn(turnWindows);
  CountingReplyView reply(replyWindows);
  views::install(&turn, &views::settings(), &views::startup(), &views::scene(), &reply);
  type(chat, "I like music and long walks by the river");
  const bool done = QTest::qWaitFor([&] { return turnDone(chat); }, 20000);
  views::install(&turnWindows, &views::settings(), &views::startup(), &views::scene(),
                 &replyWindows);
  ASSERT_TRUE(done);
  EXPECT_EQ(turn.crossings,
            (std::vector<std::string>{"armTurn", "showThinking", "takeTypedLine", "showTurn"}));
  ASSERT_EQ(reply.published.size(), 1u);
  EXPECT_EQ(reply.published[0], chat.Text1.Text());
  EXPECT_EQ(transcriptLines().back(), "Mira: " + reply.published[0]);
}

// A line typed the moment the chat window appears, before the opening line, is neither refused
// nor lost: it waits in the box and runs once the opening line has ended.
TEST_F(ChatWindowTest, ALineTypedBeforeTheOpeningLineWaitsAndRuns) {
  startThroughIntro(start());
  g.SpeechOff = true;
  g.Talkative = false;
  ChatWindow& chat = forms::get<ChatWindow>();
  ASSERT_TRUE(chat.Visible());
  ASSERT_FALSE(g.OpeningLineDone);
  type(chat, "Ann");
  EXPECT_EQ(chat.Text2.Text().rfind("Ann", 0), 0u);
  QTest::qWait(50);
  EXPECT_EQ(chat.Text2.Text().rfind("Ann", 0), 0u);  // held: no turn before the opening line
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.OpeningLineDone && turnDone(chat); }, 20000));
  EXPECT_EQ(chat.Text2.Text(), "");
  EXPECT_EQ(g.UsersName.text(), "Ann");
  EXPECT_NE(chat.Text1.Text().find("Hi Ann."), std::string::npos) << chat.Text1.Text();
  EXPECT_EQ(transcriptLines().at(0), "User: Ann.");
}

// A second Enter while a turn runs (the reply being spoken) waits for that turn's end: its
// line reaches the log after the first reply, never in the middle of the first turn.
TEST_F(ChatWindowTest, EnterDuringATurnIsHeldUntilTheTurnEnds) {
  ChatWindow& chat = startDetached();
  type(chat, "Ann");
  ASSERT_TRUE(QTest::qWaitFor([&] { return turnDone(chat); }, 20000));
  forms::get<ChatLog>().Text1.setText("");
  g.SpeechOff = false;

  const size_t memoryBefore = g.MemoryText.size();
  bool sent = false, sawHeld = false;
  QTimer probe;
  probe.setInterval(5);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (!TurnRunning()) return;
    if (!sent) {
      sent = true;
      type(chat, "Do you dream at night");
      return;
    }
    if (chat.Timer25.Enabled() && chat.TurnStep == 1) sawHeld = true;
  });
  probe.start();
  type(chat, "I like music");
  ASSERT_TRUE(QTest::qWaitFor([&] { return sent && turnDone(chat); }, 60000));
  probe.stop();
  EXPECT_TRUE(sawHeld);
  // Each turn remembered its own line: a turn run inside the other would have left the second
  // line twice and the first never.
  const std::string remembered = g.MemoryText.substr(memoryBefore);
  ASSERT_NE(remembered.find("music"), std::string::npos) << remembered;
  EXPECT_LT(remembered.find("music"), remembered.find("dream")) << remembered;
  EXPECT_EQ(remembered.find("dream"), remembered.rfind("dream")) << remembered;
  const auto lines = transcriptLines();
  ASSERT_EQ(lines.size(), 4u) << transcript();
  EXPECT_EQ(lines[0], "Ann: I like music.");
  EXPECT_EQ(lines[1].rfind("Mira: ", 0), 0u);
  EXPECT_EQ(lines[2], "Ann: Do you dream at night?");
  EXPECT_EQ(lines[3].rfind("Mira: ", 0), 0u);
  EXPECT_EQ(chat.Text2.Text(), "");
  g.SpeechOff = true;
}

// Closing the chat window while its own turn speaks the reply: the turn ends in the console,
// and the window is gone only once its turn has returned.
TEST_F(ChatWindowTest, ClosingTheChatWindowDuringItsTurn) {
  ChatWindow& chat = startDetached();
  type(chat, "Ann");
  ASSERT_TRUE(QTest::qWaitFor([&] { return turnDone(chat); }, 20000));
  g.SpeechOff = false;
  bool closed = false;
  QTimer probe;
  probe.setInterval(5);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (closed || !TurnRunning() || !g.ReplySpeaking) return;
    closed = true;
    forms::get<ChatWindow>().close();
  });
  probe.start();
  type(chat, "I like music");
  MainInterface& main = forms::get<MainInterface>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed && !TurnRunning() && !g.TurnPending; }, 30000));
  probe.stop();
  EXPECT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<ChatWindow>(); }, 2000));
  EXPECT_TRUE(main.Text2.isVisibleTo(&main));
  EXPECT_FALSE(main.ResponseTimeTimer.Enabled());
  const auto lines = transcriptLines();
  ASSERT_EQ(lines.size(), 4u) << transcript();
  EXPECT_EQ("Mira: " + main.Text1.Text(), lines[3]);
  g.SpeechOff = true;
}

TEST_F(ChatWindowTest, EnterStartsNoTurnWhileTheOptionsWindowIsOpen) {
  ChatWindow& chat = startDetached();
  forms::get<POptions>().Show();
  dialogs->clear();
  type(chat, "hi");
  // Three keys released ("h", "i", Enter): three requests, and the line stays with its break.
  ASSERT_EQ(dialogs->shown().size(), 3u);
  for (const auto& shown : dialogs->shown()) {
    EXPECT_EQ(shown.text, "Please close the Options Windows to continue.");
    EXPECT_EQ(shown.caption, "ZediDaza");
  }
  EXPECT_FALSE(chat.Timer25.Enabled());
  EXPECT_FALSE(g.TurnPending);
  EXPECT_EQ(chat.Text2.Text(), "hi\r\n");
  forms::get<POptions>().Hide();
}

// Without the engine the turn stops after its indicator: the line stays in the box and the
// next Enter comes straight back to the same point.
TEST_F(ChatWindowTest, WithoutTheEngineTheLineStaysInTheBox) {
  bareProgram();
  ChatWindow& chat = forms::get<ChatWindow>();
  chat.Show();
  chat.Text2.setText("hello");
  chat.Text2_KeyUp(13, 0);
  EXPECT_TRUE(chat.Timer25.Enabled());
  chat.Timer25.fire();
  EXPECT_FALSE(chat.Image4.pixmap().isNull());
  EXPECT_EQ(chat.TurnStep, 1);
  chat.Timer25.fire();
  EXPECT_FALSE(chat.Timer25.Enabled());
  EXPECT_EQ(chat.TurnStep, 1);
  EXPECT_EQ(chat.Text2.Text(), "hello");
  EXPECT_EQ(forms::get<ChatLog>().Text1.Text(), "");
  // Typing sets the idle count back; emptying the box does not.
  g.IdleTicks = 7;
  chat.Text2.setText("");
  EXPECT_EQ(g.IdleTicks, 7);
  chat.Text2.setText("x");
  EXPECT_EQ(g.IdleTicks, 0);
}

TEST_F(ChatWindowTest, RAndPauseButtons) {
  bareProgram();
  MainInterface& main = forms::get<MainInterface>();
  ChatWindow& chat = forms::get<ChatWindow>();
  chat.Show();

  // R: the correction window opens with nothing picked, the self-talk held even when the
  // character is not talkative.
  auto& correction = forms::get<MsgReplace>();
  correction.Check4.setValue(1);
  correction.Text8.setText("a correction");
  main.Timer3.setEnabled(true);
  QTest::mouseClick(&chat.Image3, Qt::LeftButton);
  EXPECT_TRUE(correction.Visible());
  EXPECT_EQ(correction.Check3.Value() + correction.Check4.Value() + correction.Check6.Value(), 0);
  EXPECT_EQ(correction.Text8.Text(), "");
  EXPECT_TRUE(g.HoldInitiative);
  EXPECT_TRUE(main.Timer3.Enabled());  // not talkative: the self-talk timer is left alone
  g.Talkative = true;
  QTest::mouseClick(&chat.Image3, Qt::LeftButton);
  EXPECT_FALSE(main.Timer3.Enabled());
  correction.Hide();

  // Pause and resume in the chat window.
  main.Timer3.setEnabled(true);
  QTest::mouseClick(&chat.Image5, Qt::LeftButton);
  EXPECT_TRUE(g.ChatPaused);
  EXPECT_TRUE(chat.Image5.hasPicture());
  EXPECT_FALSE(main.Timer3.Enabled());
  QTest::mouseClick(&chat.Image5, Qt::LeftButton);
  EXPECT_FALSE(g.ChatPaused);
  EXPECT_FALSE(chat.Image5.hasPicture());
  EXPECT_TRUE(main.Timer3.Enabled());

  // Paused in the chat window, then docked: the console's button shows no pause, and one
  // click on it resumes.
  QTest::mouseClick(&chat.Image5, Qt::LeftButton);
  chat.Image2_Click();
  EXPECT_TRUE(g.ChatPaused);
  EXPECT_FALSE(main.Image7.hasPicture());
  main.Image7.click();
  EXPECT_FALSE(g.ChatPaused);
  EXPECT_FALSE(main.Image7.hasPicture());
  EXPECT_TRUE(main.Timer3.Enabled());

  // Minimise keeps the chat detached.
  mnuChatWindow_Click();
  QTest::mouseClick(&chat.Image1, Qt::LeftButton);
  EXPECT_TRUE(chat.isMinimized());
  EXPECT_TRUE(chat.Visible());
  EXPECT_FALSE(main.Text2.isVisibleTo(&main));
}

// A close request from the system unloads the chat window; the chat docks with its texts and
// the next use creates the window anew, named after the character.
TEST_F(ChatWindowTest, ClosingTheChatWindowDocksAndUnloadsIt) {
  bareProgram();
  g.BotsName = "Mira";
  MainInterface& main = forms::get<MainInterface>();
  mnuChatWindow_Click();
  ChatWindow* chat = &forms::get<ChatWindow>();
  chat->Text1.setText("A reply.");
  chat->Text2.setText("half a line");
  chat->close();
  EXPECT_FALSE(forms::isLoaded<ChatWindow>());
  EXPECT_TRUE(main.Text2.isVisibleTo(&main));
  EXPECT_EQ(main.Text2.Text(), "half a line");
  EXPECT_EQ(main.Text1.Text(), "A reply.");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ChatWindow& again = forms::get<ChatWindow>();
  EXPECT_FALSE(again.Visible());
  EXPECT_EQ(again.windowTitle(), QStringLiteral("Mira"));
  EXPECT_EQ(again.Text2.Text(), "");
}

// The chat window that start-up creates before the settings arrive is named after the
// character, in the same fonts as a chat window created anew later.
TEST_F(ChatWindowTest, FirstChatWindowIsNamedLikeARecreatedOne) {
  startThroughIntro(start());
  ChatWindow* chat = &forms::get<ChatWindow>();
  keepScreenshot(*chat, "chat_window");
  EXPECT_EQ(chat->windowTitle(), QStringLiteral("Mira"));
  const auto looks = [](ChatWindow& window) {
    return std::tuple{window.windowTitle().toStdString(),
                      window.font().toString().toStdString(),
                      window.Text1.FontName(),
                      window.Text1.FontSize(),
                      window.Text2.FontName(),
                      window.Text2.FontSize()};
  };
  const auto first = looks(*chat);
  chat->close();
  ASSERT_FALSE(forms::isLoaded<ChatWindow>());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  mnuChatWindow_Click();
  EXPECT_EQ(looks(forms::get<ChatWindow>()), first);
}

// How far a button's face stands out from what lies around it: the share of its pixels whose
// brightness differs by at least 80 from the mean brightness of a ring just outside it.
double standsOut(QWidget& window, const QWidget& button) {
  const QImage shot = window.grab().toImage();
  const QRect face = button.geometry();
  const QRect ring = face.adjusted(-3, -3, 3, 3);
  double around = 0;
  int count = 0;
  for (int y = ring.top(); y <= ring.bottom(); ++y)
    for (int x = ring.left(); x <= ring.right(); ++x)
      if (!face.contains(x, y)) {
        around += qGray(shot.pixel(x, y));
        ++count;
      }
  around /= count;
  int distinct = 0;
  for (int y = face.top(); y <= face.bottom(); ++y)
    for (int x = face.left(); x <= face.right(); ++x)
      if (std::abs(qGray(shot.pixel(x, y)) - around) >= 80) ++distinct;
  return static_cast<double>(distinct) / (face.width() * face.height());
}

// The R and pause buttons of the console and of the chat window are plain to see, whether the
// self-talk runs or is held, and the held state looks unlike the running one.
TEST_F(ChatWindowTest, RAndPauseButtonsStandOutInEveryState) {
  startThroughIntro(start());
  g.Talkative = false;
  MainInterface& main = forms::get<MainInterface>();
  ChatWindow& chat = forms::get<ChatWindow>();
  if (main.Text2.isVisibleTo(&main)) mnuChatWindow_Click();
  const QImage runningFace = chat.grab(chat.Image5.geometry()).toImage();
  EXPECT_GE(standsOut(chat, chat.Image3), 0.3);
  EXPECT_GE(standsOut(chat, chat.Image5), 0.3);
  QTest::mouseClick(&chat.Image5, Qt::LeftButton);
  ASSERT_TRUE(g.ChatPaused);
  EXPECT_GE(standsOut(chat, chat.Image5), 0.3);
  EXPECT_NE(chat.grab(chat.Image5.geometry()).toImage(), runningFace);
  keepScreenshot(chat, "chat_window_paused");
  QTest::mouseClick(&chat.Image5, Qt::LeftButton);

  chat.Image2_Click();  // docked: the console's buttons show
  ASSERT_TRUE(main.Image7.isVisibleTo(&main));
  EXPECT_GE(standsOut(main, main.Image5), 0.3);
  EXPECT_GE(standsOut(main, main.Image7), 0.3);
  keepScreenshot(main, "main_window_docked");
  QTest::mouseClick(&main.Image7, Qt::LeftButton);
  ASSERT_TRUE(g.ChatPaused);
  EXPECT_GE(standsOut(main, main.Image7), 0.3);
  keepScreenshot(main, "main_window_paused");
}

// The scene picture lies inside the skin's frame for it and fills it: just inside each edge of
// the picture the skin shows the frame's inside, a few pixels beyond it the frame has ended.
TEST_F(ChatWindowTest, ScenePictureFillsTheSkinFrame) {
  startThroughIntro(start());
  MainInterface& main = forms::get<MainInterface>();
  keepScreenshot(main, "main_window");
  const QImage skin = QImage(dataRoot() + "Skins/MiraMain.png")
                          .scaled(main.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  ASSERT_FALSE(skin.isNull());
  const QRect picture = main.MainPic.geometry();
  const QColor inside = skin.pixelColor(picture.center());
  const auto isInside = [&](QPoint at) {
    const QColor c = skin.pixelColor(at);
    return std::abs(c.red() - inside.red()) + std::abs(c.green() - inside.green()) +
               std::abs(c.blue() - inside.blue()) <=
           24;
  };
  const QPoint middle = picture.center();
  struct Edge {
    const char* side;
    QPoint justInside, beyond;
  } edges[] = {{"left", {picture.left() + 2, middle.y()}, {picture.left() - 8, middle.y()}},
               {"right", {picture.right() - 2, middle.y()}, {picture.right() + 8, middle.y()}},
               {"top", {middle.x(), picture.top() + 2}, {middle.x(), picture.top() - 8}},
               {"bottom", {middle.x(), picture.bottom() - 2}, {middle.x(), picture.bottom() + 8}}};
  for (const Edge& edge : edges) {
    EXPECT_TRUE(isInside(edge.justInside)) << edge.side;
    EXPECT_FALSE(isInside(edge.beyond)) << edge.side;
  }
}

TEST_F(ChatWindowTest, ChatLogIsSavedToTheChosenFileAndHidesOnClose) {
  bareProgram();
  ChatLog& log = forms::get<ChatLog>();
  log.Show();
  const QString target = home.path() + "/chat.txt";
  ASSERT_FALSE(files::writeWhole(target, "an older and much longer file\r\n"));
  log.Text1.setText("Ann: Hello.\r\nMira: Hi Ann.\r\n");
  // The user's own edit goes into the file too.
  log.Text1.setSelStart(65000);
  QTest::keyClicks(log.Text1.findChild<QPlainTextEdit*>(), "note");
  EXPECT_EQ(log.Text1.Text(), "Ann: Hello.\r\nMira: Hi Ann.\r\nnote");
  // The user's edit is the transcript the conversation's next line joins.
  EXPECT_EQ(ChatLogTranscript(), log.Text1.Text());

  dialogs->answerFile(target.toStdString());
  QTest::mouseClick(&log.Picture1, Qt::LeftButton);
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].kind, "file");
  EXPECT_EQ(dialogs->shown()[0].caption, "Text Files (*.txt)|*.txt");
  EXPECT_EQ(files::readWhole(target), std::string("Ann: Hello.\r\nMira: Hi Ann.\r\nnote\r\n"));

  // Cancelled: nothing written, nothing reported.
  log.Text1.setText("changed\r\n");
  dialogs->clear();
  QTest::mouseClick(&log.Picture1, Qt::LeftButton);
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(files::readWhole(target), std::string("Ann: Hello.\r\nMira: Hi Ann.\r\nnote\r\n"));

  // A folder that is not there: the standard error report, and no file.
  dialogs->clear();
  dialogs->answerFile(home.path().toStdString() + "/missing/chat.txt");
  QTest::mouseClick(&log.Picture1, Qt::LeftButton);
  ASSERT_EQ(dialogs->shown().size(), 2u);
  EXPECT_NE(dialogs->shown()[1].text.find("Error 76"), std::string::npos);
  EXPECT_NE(dialogs->shown()[1].text.find("MorvekGIRL.ChatLog.Picture1_Click"), std::string::npos);
  EXPECT_FALSE(files::fileExists(home.path() + "/missing/chat.txt"));

  // Closing hides and keeps the transcript; at the program's end it unloads.
  log.close();
  EXPECT_TRUE(forms::isLoaded<ChatLog>());
  EXPECT_FALSE(log.Visible());
  forms::get<ChatLog>().Show();
  EXPECT_EQ(forms::get<ChatLog>().Text1.Text(), "changed\r\n");
  AppendChatLogLine("Ann", "Bye.");
  forms::get<ChatLog>().showTranscript(ChatLogTranscript());
  EXPECT_EQ(forms::get<ChatLog>().Text1.Text(), "changed\r\nAnn: Bye.\r\n");
  g.AppClosing = true;
  log.close();
  EXPECT_FALSE(forms::isLoaded<ChatLog>());
  g.AppClosing = false;
}

TEST_F(ChatWindowTest, SensorBoxStartsTheSensorTimerForGood) {
  bareProgram();
  MainInterface& main = forms::get<MainInterface>();
  POptions& options = forms::get<POptions>();
  EXPECT_FALSE(main.Timer24.Enabled());
  options.Check3.setValue(1);
  EXPECT_TRUE(g.SensorOption);
  EXPECT_TRUE(main.Timer24.Enabled());
  EXPECT_TRUE(QTest::qWaitFor([] { return g.SensorTicks > 2; }, 2000));
  options.Check3.setValue(0);
  EXPECT_FALSE(g.SensorOption);
  EXPECT_TRUE(main.Timer24.Enabled());
  options.Check3.setValue(1);
  EXPECT_TRUE(g.SensorOption);
  EXPECT_TRUE(main.Timer24.Enabled());
  main.Timer24.setEnabled(false);
}

}  // namespace
