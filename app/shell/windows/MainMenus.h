// The pop-up main menu and its window. `MainMenus` is never shown: it owns the menu `Menu1`
// that the main window's menu button pops up, and one click handler per item. Each handler
// shows a tool window (the single instance, created on first use and shown and activated
// again when already open) or starts a mode by setting the shared 3D and full-screen flags.
// Items whose window is not part of the program yet stay in the menu, greyed.
#pragma once

#include <QMenu>

#include "platform/windows/Forms.h"

class QAction;

class MainMenus : public Form {
  Q_OBJECT
 public:
  MainMenus();

  QMenu Menu1;

  // The items, top to bottom.
  QAction* mnuMainOptions;
  QAction* mnuQuickPeek;
  QAction* mnuFullscreen;
  QAction* mnuPRO;
  QAction* mnuAwareness;
  QAction* News1;
  QAction* mnuMorvek3D;
  QAction* Launch3D;
  QAction* mnuDizevirEdod;
  QAction* mnuChoosePersonality;
  QAction* mnuNewPersonality;
  QAction* mnuMorvekLand;
  QAction* mnuChatWindow;
  QAction* mnuMagicBall;
  QAction* NLGKitMenu;
  QAction* ISayMenu;
  QAction* mnuSpell;
  QAction* mnuTrivials;
  QAction* mnuDefReply;
  QAction* mnuRelationTypes;
  QAction* mnuAnalyzer;
  QAction* mnuReadText;
  QAction* mnuChatLog;
  QAction* mnuSceneManager;
  QAction* mnuHelp;
  QAction* mnuExitMorvek;

  // The items' handlers. The news reader and text reader get theirs with their windows.
  void mnuMainOptions_Click();
  void mnuFullscreen_Click();
  void News1_Click();
  void mnuPRO_Click();
  void mnuAwareness_Click();
  void mnuMorvek3D_Click();
  void Launch3D_Click();
  void mnuDizevirEdod_Click();
  void mnuChoosePersonality_Click();
  void mnuNewPersonality_Click();
  void mnuMorvekLand_Click();
  void mnuReadText_Click();
  void mnuChatWindow_Click();
  void mnuMagicBall_Click();
  void NLGKitMenu_Click();
  void ISayMenu_Click();
  void mnuSpell_Click();
  void mnuTrivials_Click();
  void mnuDefReply_Click();
  void mnuRelationTypes_Click();
  void mnuAnalyzer_Click();
  void mnuChatLog_Click();
  void mnuSceneManager_Click();
  void mnuHelp_Click();
  void mnuExitMorvek_Click();
  // Fills the settings peek window afresh and shows it.
  void mnuQuickPeek_Click();

 private:
  QAction* addItem(const char* name, const char* caption, void (MainMenus::*handler)());
};
