// What the whole-conversation tests share over the start-up fixture: the wait for a typed
// turn to end in the real program, and the fixture files of lines a user types.
#pragma once

#include <QTest>

#include <string>
#include <vector>

#include "core/tests/startup_fixture.h"
#include "core/turn/TurnDriver.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

// Lets the program's timers and speech run until the turn started by Enter, in the main
// window or the chat window, has ended.
inline bool waitForTurnEnd(MainInterface& main) {
  auto& chat = forms::get<ChatWindow>();
  return QTest::qWaitFor(
      [&] {
        return !main.Timer25.Enabled() && !chat.Timer25.Enabled() && !TurnRunning() &&
               !g.TurnPending;
      },
      60000);
}

inline bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The start-up fixture with a conversation under way: the program started on a fresh data root,
// the opening line said, the chat docked in the main window and the user named.
class ConversationFixture : public StartupFixture {
 protected:
  MainInterface& startChattingAs(const std::string& name) {
    startThroughIntro(start());
    auto& main = forms::get<MainInterface>();
    g.Talkative = false;  // the user's lines only: no self-talk between them
    EXPECT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 20000));
    forms::get<ChatWindow>().Image2_Click();
    typeLine(main.Text2, name);
    EXPECT_TRUE(waitForTurnEnd(main));
    return main;
  }
};

// The lines of the file at `path`, without its comment lines ("#") and blank lines, and without
// a CR before a line end.
inline std::vector<std::string> linesOfFile(const QString& path) {
  const auto text = files::readWhole(path);
  std::vector<std::string> lines;
  if (!text) return lines;
  size_t start = 0;
  while (start < text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The lines of the fixture file `name` (in app/shell/tests/fixtures), without its comment
// lines.
inline std::vector<std::string> fixtureLines(const std::string& name) {
  return linesOfFile(qEnvironmentVariable("MORVEK_SOURCE_DIR") + "/app/shell/tests/fixtures/" +
                     QString::fromStdString(name));
}
