// The run-time pop-up menu: items, captions, the chosen identifier and Popup's list, with the
// menu driven by real mouse and key events while it is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "control_test_support.h"
#include "controls/DynamicPopupMenu.h"

namespace {

// An active window for the menu to belong to, and a way to act on the menu once it is open.
struct MenuFixture : ::testing::Test {
  MenuFixture() {
    host.setGeometry(50, 60, 300, 200);
    host.show();
    // A fixed cursor position, which the tests of Show rely on when a coordinate is left at -1.
    QCursor::setPos(300, 200);
  }
  // Runs `act` on the open menu, once it is shown; the host is made the active window first,
  // as the menu belongs to the active window.
  void whenOpen(std::function<void(QMenu*)> act) {
    host.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    // Popup and Show block while the menu is open, so the action is queued beforehand and runs
    // from the menu's own event loop. It is captured by value because whenOpen has returned by
    // then. Several queued actions run in the order they were queued.
    QTimer::singleShot(0, [act] {
      QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(open, nullptr);
      act(open);
    });
  }
  // Chooses the visible item with this text by a click on it.
  void choose(const QString& text) {
    // The text is captured by value, since the click happens after choose has returned.
    whenOpen([text](QMenu* open) {
      for (QAction* action : open->actions())
        if (action->text() == text) {
          QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(action).center());
          return;
        }
      ADD_FAILURE() << "no item " << text.toStdString();
      // Closes the menu when nothing matched; otherwise the blocked Popup or Show would never
      // return and the test would hang.
      open->close();
    });
  }
  void dismiss() {
    whenOpen([](QMenu* open) { QTest::keyClick(open, Qt::Key_Escape); });
  }
  // Writes each item as caption=identifier, with the identifier taken from the action's data, and
  // a separator as "-".
  QStringList shownItems(QMenu* open) {
    QStringList items;
    for (QAction* action : open->actions())
      items << (action->isSeparator() ? QStringLiteral("-")
                                      : action->text() + "=" + action->data().toString());
    return items;
  }

  QWidget host;
  DynamicPopupMenu menu;
};

TEST_F(MenuFixture, PopupShowsTheListAndReturnsTheChosenCaption) {
  struct Case {
    QString list;
    QStringList shown;
    QString choice;
  };
  // Identifiers are positions in the list, counted from 1, and blanks and separators use up a
  // number as well. In "a,,b" the empty second entry is not shown, yet b is still 3. Blanks around
  // an entry are trimmed.
  const Case cases[] = {
      {"Yes, No", {"Yes=1", "No=2"}, "No"},
      {"a,,b", {"a=1", "b=3"}, "b"},
      {"a,-,b", {"a=1", "-", "b=3"}, "a"},
  };
  for (const Case& c : cases) {
    QStringList shown;
    // Queued before the choice, so the items are recorded before the click closes the menu.
    whenOpen([&](QMenu* open) { shown = shownItems(open); });
    choose(c.choice);
    quintptr before = menu.hwnd();
    EXPECT_EQ(menu.Popup(c.list), c.choice);
    EXPECT_EQ(shown, c.shown);
    EXPECT_NE(menu.hwnd(), before) << "a new menu after every Popup";
    EXPECT_TRUE(menu.menu()->actions().isEmpty());
  }
}

TEST_F(MenuFixture, PopupOfNothingShowsNothing) {
  host.activateWindow();
  // Collects reported errors, to show at the end that an empty list is not treated as one.
  ScriptedErrorReport report(controls::ErrorChoice::Ignore);
  quintptr before = menu.hwnd();
  // No action is queued here, so a menu that did open would block the test. The unchanged handle
  // below shows that the menu was not rebuilt either.
  EXPECT_EQ(menu.Popup(""), "");
  EXPECT_EQ(menu.Popup("   "), "");
  EXPECT_EQ(menu.hwnd(), before);
  EXPECT_TRUE(report.reported.empty());
}

// Closing without a choice yields identifier 0, and Popup then returns whatever caption slot 0
// holds. That is empty until an item is added with identifier 0.
TEST_F(MenuFixture, ClosingWithoutAChoiceGivesSlotZero) {
  dismiss();
  EXPECT_EQ(menu.Popup("x,y"), "");
  menu.Add(0, "Nothing chosen");
  dismiss();
  EXPECT_EQ(menu.Popup("x,y"), "Nothing chosen");
}

// The list numbers its entries from 1 even when items are already there, so "one" gets 1 next to
// the existing 7. The result is looked up by identifier, which is why an item outside the list can
// be returned.
TEST_F(MenuFixture, ItemsAddedBeforePopupShareItsMenu) {
  menu.Add(7, "Extra");
  QStringList shown;
  whenOpen([&](QMenu* open) { shown = shownItems(open); });
  choose("Extra");
  EXPECT_EQ(menu.Popup("one"), "Extra");
  EXPECT_EQ(shown, (QStringList{"Extra=7", "one=1"}));
}

TEST_F(MenuFixture, ShowReturnsTheIdentifierAndHonoursStatesAndDefault) {
  // Item 10 + n sits at position n, which is how the checks below index the actions. The optional
  // arguments are default, ticked and a state; states 1 and 2 both disable the item.
  menu.Add(10, "Plain");
  menu.Add(11, "Ticked", false, true);
  menu.Add(12, "Main", true);
  menu.Add(13, "Off", false, false, 1);
  menu.Add(14, "Grey", false, false, 2);
  QMenu* built = menu.menu();
  // Stops the test here if an item is missing, before the positions below are indexed.
  ASSERT_EQ(built->actions().size(), 5);
  EXPECT_TRUE(built->actions()[1]->isChecked());
  EXPECT_FALSE(built->actions()[0]->isChecked());
  EXPECT_EQ(built->defaultAction(), built->actions()[2]);
  EXPECT_FALSE(built->actions()[3]->isEnabled());
  EXPECT_FALSE(built->actions()[4]->isEnabled());
  QImage look;
  whenOpen([&](QMenu* open) { look = open->grab().toImage(); });
  choose("Main");
  EXPECT_EQ(menu.Show(-1, -1, -1), 12);
  ASSERT_FALSE(look.isNull());
  saveRendering(look.scaled(look.size() * 2), QStringLiteral("popup-menu"));
  // A click on a disabled item chooses nothing; the menu then closes without a choice.
  choose("Off");
  // Runs after the zero timer that makes the click. The click leaves the menu open, so without
  // this close Show would not return. Show, unlike Popup, keeps its items, so "Off" is still there
  // the second time.
  QTimer::singleShot(100, [] {
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
  });
  EXPECT_EQ(menu.Show(-1, -1, -1), 0);
}

TEST_F(MenuFixture, ShowOpensAtTheCursorAtAPointOrBelowAWindow) {
  menu.Add(1, "Item");
  struct Case {
    int x, y;
    bool below;
    QPoint expected;
  };
  QWidget anchor(&host);
  anchor.setGeometry(20, 30, 100, 25);
  anchor.show();
  // The point just below the anchor's left edge, in screen coordinates.
  QPoint anchorBottomLeft = anchor.mapToGlobal(QPoint(0, 25));
  // A coordinate of -1 is taken from the cursor at (300, 200), each axis on its own: (100, -1)
  // opens at (100, 200). Given a window and no coordinates, the menu opens at that window's bottom
  // left.
  for (Case c : {Case{-1, -1, false, {300, 200}}, Case{100, -1, false, {100, 200}},
                 Case{-1, 150, false, {300, 150}}, Case{100, 150, false, {100, 150}},
                 Case{-1, -1, true, anchorBottomLeft}}) {
    QPoint at;
    whenOpen([&](QMenu* open) {
      at = open->pos();
      // Ends the blocking Show without a choice; the position has been read by then.
      open->close();
    });
    menu.Show(-1, c.x, c.y, c.below ? &anchor : nullptr);
    EXPECT_EQ(at, c.expected) << c.x << "," << c.y;
  }
}

TEST_F(MenuFixture, RemoveDeletesByPositionAndKeepsTheCaption) {
  menu.Add(1, "First");
  menu.Add(2, "Second");
  // Position 0 holds identifier 1. Removing it takes the item out of the menu, while the caption
  // table, indexed by identifier, is left alone.
  menu.Remove(0);
  menu.Remove(5);  // no such position: nothing happens
  ASSERT_EQ(menu.menu()->actions().size(), 1);
  EXPECT_EQ(menu.menu()->actions()[0]->text(), "Second");
  EXPECT_EQ(menu.GetItemCaption(1), "First");
}

// The caption table takes identifiers 0 to 999. A slot inside that range that was never filled
// reads as empty; one outside it reads as "UNKNOWN", and adding there reports an error.
TEST(PopupMenuCaptions, IdentifiersOutsideTheTableAreUnknownAndRefused) {
  ScriptedErrorReport report(controls::ErrorChoice::Ignore);
  DynamicPopupMenu menu;
  EXPECT_EQ(menu.GetItemCaption(1000), "UNKNOWN");
  EXPECT_EQ(menu.GetItemCaption(-1), "UNKNOWN");
  EXPECT_EQ(menu.GetItemCaption(5), "");
  menu.Add(1000, "Too far");
  menu.Add(-1, "Too low");
  EXPECT_TRUE(menu.menu()->actions().isEmpty()) << "refused before anything is appended";
  ASSERT_EQ(report.reported.size(), 2u);
  EXPECT_EQ(report.reported[0].number, 9);
  EXPECT_EQ(report.reported[0].procedure, "Add");
  menu.Add(999, "Last");
  EXPECT_EQ(menu.GetItemCaption(999), "Last");
  menu.setCaption("Kept");
  EXPECT_EQ(menu.Caption(), "Kept");
}

TEST(PopupMenuShow, NoActiveWindowIsAnError) {
  ScriptedErrorReport report(controls::ErrorChoice::Ignore);
  QApplication::setActiveWindow(nullptr);
  // Some platforms may keep a window active. The test is then skipped, because Show would open a
  // menu and wait with nobody to close it.
  if (QApplication::activeWindow()) GTEST_SKIP() << "a window stayed active";
  DynamicPopupMenu menu;
  menu.Add(1, "Item");
  EXPECT_EQ(menu.Show(), 0);
  ASSERT_EQ(report.reported.size(), 1u);
  EXPECT_EQ(report.reported[0].procedure, "Show");
}

}  // namespace
