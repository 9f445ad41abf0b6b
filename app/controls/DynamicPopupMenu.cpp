// The run-time pop-up menu over QMenu.
#include "controls/DynamicPopupMenu.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>

#include "controls/ControlError.h"

namespace {
// Blanks (spaces) removed at both ends, as the captions of a list are trimmed.
QString trimBlanks(const QString& text) {
  // For "  Open " start stops at 2 and end at 6, giving the four characters of "Open". All blanks
  // make the two meet, giving an empty string. Tabs stay.
  qsizetype start = 0, end = text.size();
  while (start < end && text.at(start) == QLatin1Char(' ')) ++start;
  while (end > start && text.at(end - 1) == QLatin1Char(' ')) --end;
  return text.mid(start, end - start);
}

// The answer to the report is dropped, so choosing Retry does not repeat the failed call.
void menuError(const char* procedure, int number) {
  controls::reportError({QStringLiteral("DynamicPopupMenu"), QString::fromLatin1(procedure), number,
                         controls::errorDescription(number)});
}
}  // namespace

DynamicPopupMenu::DynamicPopupMenu(QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>()) {}

// Defined here because the header only forward-declares QMenu, and unique_ptr needs the complete
// type to delete it.
DynamicPopupMenu::~DynamicPopupMenu() = default;

quintptr DynamicPopupMenu::hwnd() const { return reinterpret_cast<quintptr>(menu_.get()); }

QAction* DynamicPopupMenu::firstItemWithId(int id) const {
  for (QAction* action : menu_->actions())
    if (action->data().toInt() == id) return action;
  return nullptr;
}

void DynamicPopupMenu::Add(int id, const QString& caption, bool isDefault, bool checked, int state,
                           const QPixmap& uncheckedPicture, const QPixmap& checkedPicture) {
  // Checked before the menu is touched, since the identifier later indexes captions_.
  if (id < 0 || id >= kCaptionSlots) {
    menuError("Add", 9);
    return;
  }
  QAction* action =
      caption == QLatin1String("-") ? menu_->addSeparator() : menu_->addAction(caption);
  // Must precede the lookup below: it guarantees that firstItemWithId finds at least this action
  // and never returns null here.
  action->setData(id);
  if (checked) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  // The pictures, the default and the state go to the first item with this identifier.
  QAction* item = firstItemWithId(id);
  if (!uncheckedPicture.isNull() || !checkedPicture.isNull()) {
    QIcon icon;
    if (!uncheckedPicture.isNull()) icon.addPixmap(uncheckedPicture, QIcon::Normal, QIcon::Off);
    if (!checkedPicture.isNull()) icon.addPixmap(checkedPicture, QIcon::Normal, QIcon::On);
    item->setIcon(icon);
  }
  if (isDefault) menu_->setDefaultAction(item);
  if (state == 1 || state == 2) item->setEnabled(false);
  // With a repeated identifier the last caption wins: after adding "A" and then "B" under 3, slot
  // 3 holds "B", even if the item "A" is chosen.
  captions_[size_t(id)] = caption;
}

void DynamicPopupMenu::Remove(int position) {
  QList<QAction*> actions = menu_->actions();
  if (position < 0 || position >= actions.size()) return;
  // The list is a copy, so its pointer stays usable for the delete after the action has left the
  // menu.
  menu_->removeAction(actions[position]);
  delete actions[position];
}

int DynamicPopupMenu::Show(int /*owner*/, int x, int y, QWidget* alignWindow) {
  QWidget* owner = QApplication::activeWindow();
  if (!owner) {
    menuError("Show", 91);
    return 0;
  }
  QPoint position;
  if (alignWindow) {
    position = alignWindow->mapToGlobal(QPoint(0, alignWindow->height()));
  } else {
    // With the cursor at (50, 80), x = 200 and y = -1 open the menu at (200, 80).
    position = QCursor::pos();
    if (x != -1) position.setX(x);
    if (y != -1) position.setY(y);
  }
  // Blocks in the menu's own event loop until it closes.
  QAction* chosen = menu_->exec(position);
  return chosen ? chosen->data().toInt() : 0;
}

QString DynamicPopupMenu::GetItemCaption(int id) const {
  if (id < 0 || id >= kCaptionSlots) return QStringLiteral("UNKNOWN");
  return captions_[size_t(id)];
}

QString DynamicPopupMenu::Popup(const QString& list) {
  if (trimBlanks(list).isEmpty()) return QString();
  const QStringList entries = list.split(QLatin1Char(','));
  for (qsizetype i = 0; i < entries.size(); ++i) {
    QString entry = trimBlanks(entries[i]);
    // Numbers follow the place in the list: "Open,,Close" adds 1 and 3.
    if (!entry.isEmpty()) Add(int(i + 1), entry);
  }
  QString chosen = GetItemCaption(Show(-1, -1, -1, nullptr));
  // A fresh menu; made before the old one goes, so its handle differs.
  std::unique_ptr<QMenu> fresh = std::make_unique<QMenu>();
  // The old menu is now in fresh and dies with its items on return, so pointers taken earlier from
  // menu() become invalid.
  menu_.swap(fresh);
  return chosen;
}
