// DynamicPopupMenu: a pop-up menu built at run time. A window adds items with captions, check
// marks, pictures, a default item and disabled states, shows the menu at the cursor, at a point
// or below another window, and gets back the identifier of the chosen item (0 when none was
// chosen). Popup does all of this in one call from a comma-separated list of captions and
// returns the chosen caption. The captions added under identifiers 0 to 999 are remembered
// for the control's lifetime, also after their items are gone.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>
#include <memory>

class QAction;
class QMenu;
class QWidget;

class DynamicPopupMenu : public QObject {
  Q_OBJECT

 public:
  static constexpr int kCaptionSlots = 1000;

  explicit DynamicPopupMenu(QObject* parent = nullptr);
  ~DynamicPopupMenu() override;

  // The menu's handle: it changes when Popup replaces the menu.
  quintptr hwnd() const;

  // Shows the captions of the list (separated by ",", blanks around each removed; "-" a
  // separator; an empty entry uses up its number) as items 1, 2, ... at the cursor and
  // returns the caption chosen. The menu is empty afterwards.
  QString Popup(const QString& list);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption) { caption_ = caption; }

  // Deletes the item at that position, counted from 0; its caption stays remembered.
  void Remove(int position);

  // Appends an item. State 1 disables it, 2 greys it. An identifier outside 0 to 999 is
  // refused with the error report and nothing is appended.
  void Add(int id, const QString& caption, bool isDefault = false, bool checked = false,
           int state = 0, const QPixmap& uncheckedPicture = QPixmap(),
           const QPixmap& checkedPicture = QPixmap());

  // Shows the menu and returns the chosen identifier, 0 when it closed without a choice. The
  // owner argument is not used: the menu belongs to the program's active window. With an
  // alignment window the menu opens below it; otherwise at the cursor, with x and y replaced
  // by the arguments that are not -1.
  int Show(int owner = -1, int x = -1, int y = -1, QWidget* alignWindow = nullptr);

  // The caption last added under the identifier, or "UNKNOWN" outside 0 to 999.
  QString GetItemCaption(int id) const;

  QMenu* menu() const { return menu_.get(); }

 private:
  QAction* firstItemWithId(int id) const;

  std::unique_ptr<QMenu> menu_;
  std::array<QString, kCaptionSlots> captions_;
  QString caption_;
};
