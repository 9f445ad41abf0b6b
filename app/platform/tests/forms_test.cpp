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
