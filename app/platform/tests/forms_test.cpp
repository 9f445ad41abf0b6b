// The window registry: created on first use, hidden, load handler once, unloaded in order,
// deleted only when no handler can still call it.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/Events.h"
#include "platform/windows/Forms.h"

namespace {

int g_loads = 0;
std::vector<std::string> g_unloads;

class FirstWindow : public Form {
 public:
  FirstWindow() : Form("FirstWindow") {}
  void Form_Load() override {
    ++g_loads;
    loadedHidden = !isVisible();
    // The load handler reaching its own window finds the same instance.
    sameInstance = &forms::get<FirstWindow>() == this;
  }
  void Form_Unload() override { g_unloads.push_back(formName()); }
  bool loadedHidden = false;
  bool sameInstance = false;
};

class SecondWindow : public Form {
 public:
  SecondWindow() : Form("SecondWindow") {}
  void Form_Unload() override { g_unloads.push_back(formName()); }
};

}  // namespace

TEST(Forms, FirstUseCreatesHiddenAndLoadsOnce) {
  g_loads = 0;
  EXPECT_FALSE(forms::isLoaded<FirstWindow>());
  FirstWindow& window = forms::get<FirstWindow>();
  EXPECT_EQ(&forms::get<FirstWindow>(), &window);
  EXPECT_EQ(g_loads, 1);
  EXPECT_TRUE(window.loadedHidden);
  EXPECT_TRUE(window.sameInstance);
  EXPECT_FALSE(window.isVisible());
  window.Show();
  EXPECT_TRUE(window.Visible());
  window.close();  // closing by the frame hides, the window stays loaded
  EXPECT_FALSE(window.Visible());
  EXPECT_TRUE(forms::isLoaded<FirstWindow>());
  forms::unload(window);
}

TEST(Forms, UnloadAllKeepsTheNamedWindow) {
  g_unloads.clear();
  forms::get<SecondWindow>();
  forms::get<FirstWindow>();
  forms::unloadAllExcept("FirstWindow");
  EXPECT_EQ(g_unloads, std::vector<std::string>{"SecondWindow"});
  EXPECT_TRUE(forms::isLoaded<FirstWindow>());
  forms::unloadAllExcept("");
  EXPECT_TRUE(forms::loaded().empty());
  g_loads = 0;
  forms::get<FirstWindow>();  // a window unloaded is loaded afresh on its next use
  EXPECT_EQ(g_loads, 1);
  forms::unloadAllExcept("");
}

// The system's UnloadAllForms, by the names the windows carry.
namespace {
class KeptWindow : public Form {
 public:
  KeptWindow() : Form("Splash") {}
};
class OtherWindow : public Form {
 public:
  OtherWindow() : Form("MainInterface") {}
};
}  // namespace

TEST(Forms, UnloadAllFormsKeepsTheNamedOne) {
  forms::get<KeptWindow>();
  forms::get<OtherWindow>();
  UnloadAllForms("Splash");
  EXPECT_TRUE(forms::isLoaded<KeptWindow>());
  EXPECT_FALSE(forms::isLoaded<OtherWindow>());
  UnloadAllForms("");
  EXPECT_FALSE(forms::isLoaded<KeptWindow>());
}

// A handler that waits with events serviced (as the goodbye speech does) while a timer's tick
// inside that wait unloads the handler's own window: the window must outlive the handler.
TEST(Forms, AWindowUnloadedDuringAWaitLivesUntilNoHandlerCanCallIt) {
  FirstWindow& window = forms::get<FirstWindow>();
  const QPointer<Form> alive(&window);
  QTimer::singleShot(0, [&window] { forms::unload(window); });
  ASSERT_TRUE(events::waitUntil([] { return !forms::isLoaded<FirstWindow>(); }, 5000));
  events::pause(50);  // the wait goes on servicing events
  DoEvents();
  ASSERT_FALSE(alive.isNull());
  EXPECT_EQ(window.formName(), "FirstWindow");  // the handler still reaches its window
  // Back at the program's event loop, the window goes.
  QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 5000);
}

namespace {

class MainLike : public Form {
 public:
  MainLike() : Form("MainLike") {}
};
class ToolLike : public Form {
 public:
  ToolLike() : Form("ToolLike") {}
};

}  // namespace

// A tool window opens beside the main window, not over it, wherever the screen has the room;
// where it has none, it covers as little of the main window as it can.
TEST(Forms, ToolWindowsOpenBesideTheMainWindowWhereTheScreenAllows) {
  const QRect area = freeScreenArea();
  const QSize tool(area.width() / 4, area.height() / 4);
  struct Case {
    const char* name;
    QRect main;  // frame, relative to the free area's top-left
  };
  const int w = area.width(), h = area.height();
  const Case cases[] = {
      {"room on the right", QRect(0, 0, w / 2, h / 2)},
      {"room on the left only", QRect(w / 2, 0, w / 2, h / 2)},
      {"room below only", QRect(0, 0, w, h / 2)},
      {"room above only", QRect(0, h / 2, w, h / 2)},
      {"no room", QRect(0, 0, w, h - tool.height() / 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainLike& main = forms::get<MainLike>();
    forms::setMainWindow(&main);
    main.resize(c.main.size() - (windowFrameSize(main) - main.size()));
    main.placeAt(area.topLeft() + c.main.topLeft());
    main.Show();
    ToolLike& window = forms::get<ToolLike>();
    window.resize(tool);
    window.Show();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(area.contains(frame));
    const QRect covered = frame.intersected(main.frameGeometry());
    if (std::string(c.name) == "no room")
      EXPECT_LE(covered.height(),
                tool.height() / 2 + 1 + windowFrameSize(window).height() - window.height());
    else
      EXPECT_TRUE(covered.isEmpty()) << frame.x() << "," << frame.y();
    forms::unload(window);
    forms::unload(main);
    EXPECT_EQ(forms::mainWindow(), nullptr);  // an unloaded main window is forgotten
  }
  // Without a main window up, a tool window opens in the middle of the screen.
  ToolLike& window = forms::get<ToolLike>();
  window.resize(tool);
  window.Show();
  EXPECT_TRUE(window.frameGeometry().contains(area.center()));
  forms::unload(window);
}
