// The head window "morvek 3D": the companion's talking head over the beach picture, drawn by
// the render pass into its picture box, which covers the window below the menu. Dragging the
// head with the left button turns it. The menu opens the Avatar Room and the companion's other
// editors. Closing the window tells the render pass to stop (unless the dream window or the
// news window's 3D view still needs it), gives the chat back to the main window and saves the
// head's look as the face profile "LastRun"; the window is only hidden, so the next head view
// shows the same window.
#pragma once

#include <QMenu>
#include <QMenuBar>

#include "platform/windows/Forms.h"
#include "threed/views/windows/ViewPictureBox.h"

// The head view's picture box: a repaint draws what changed in the views first.
class HeadPictureBox : public ViewPictureBox {
  Q_OBJECT
 public:
  explicit HeadPictureBox(QWidget* parent);

 protected:
  void beforePaint() override;
};

class Main3d : public Form {
  Q_OBJECT
 public:
  Main3d();
  void Form_Load() override;

  HeadPictureBox Picture1;
  QMenuBar MenuBar;
  QMenu menu3d;  // "Menu"
  QAction* ARoom = nullptr;
  QAction* MainOptions = nullptr;
  QAction* Aware = nullptr;
  QAction* pro = nullptr;
  QAction* mnuDizevirEdod = nullptr;
  QAction* Pers = nullptr;
  QAction* chatlog1 = nullptr;
  QAction* help = nullptr;

  void ARoom_Click();
  void MainOptions_Click();
  void Aware_Click();
  void pro_Click();
  void mnuDizevirEdod_Click();
  void Pers_Click();
  void chatlog1_Click();
  void help_Click();
  void Form_Resize();
  // The close sequence; the window is hidden afterwards.
  void Form_QueryUnload();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* addItem(const char* name, const char* caption, void (Main3d::*handler)());
};

// "Heads 3D": the Avatar Room, the head window and the chat window shown, the head window
// centred on the screen at its first showing and the other two beside it.
void ShowHeadWindows();
// The head window and the Avatar Room become the head logic's views.
void InstallHeadWindows();
// The main window's menu picture: its press tells the render pass to stop while the head or
// the dream window is shown, so the menu opens over still views; its release, after the menu,
// starts the pass again for a shown head or dream window outside the full-screen mode.
void MenuPictureDown();
void MenuPictureUp();

// The head window's caption until the head is loaded, and after.
inline constexpr const char* kLoadingCaption = "LOADING...";
inline constexpr const char* kHeadCaption = "morvek 3D";
