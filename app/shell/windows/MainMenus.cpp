// The main menu's items and what each starts. The 3D land is not part of the program yet: its
// item is hidden, and its handler does the steps that touch the shared state the program has.
#include "shell/windows/MainMenus.h"

#include <QAction>

#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "core/windows/LoadPersonality.h"
#include "core/windows/NewPers.h"
#include "core/windows/POptions.h"
#include "editors/SettingsPeek.h"
#include "editors/windows/Awareness.h"
#include "editors/windows/DefReply.h"
#include "editors/windows/ISay.h"
#include "editors/windows/MindEd.h"
#include "editors/windows/QuickPeek.h"
#include "editors/windows/Spellchecker.h"
#include "editors/windows/Trivials.h"
#include "editors/windows/ZavidurUdud.h"
#include "editors/windows/wordfreq.h"
#include "generation/windows/NLGKit.h"
#include "generation/windows/ReadText.h"
#include "generation/windows/SubMind.h"
#include "online/windows/DizevirEdod.h"
#include "online/windows/MorvekNews.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "presentation/FullScreenLoad.h"
#include "presentation/windows/Full3D.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/BallProps.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/ChatWindowDocking.h"
#include "shell/windows/MainInterface.h"
#include "threed/ViewStart.h"
#include "threed/head/windows/Main3d.h"
#include "threed/land/windows/Morvek3D.h"

namespace {

template <typename Window>
void showWindow() {
  forms::get<Window>().Show();
}

}  // namespace

MainMenus::MainMenus() : Form("MainMenus"), Menu1(QStringLiteral("Menu1"), this) {
  setWindowTitle(QStringLiteral("menus"));
  Menu1.setObjectName(QStringLiteral("Menu1"));
  mnuMainOptions = addItem("mnuMainOptions", "Main Options", &MainMenus::mnuMainOptions_Click);
  mnuQuickPeek = addItem("mnuQuickPeek", "Settings Peek", &MainMenus::mnuQuickPeek_Click);
  mnuFullscreen = addItem("mnuFullscreen", "Go Fullscreen", &MainMenus::mnuFullscreen_Click);
  mnuPRO = addItem("mnuPRO", "PRO", &MainMenus::mnuPRO_Click);
  mnuAwareness = addItem("mnuAwareness", "Awareness", &MainMenus::mnuAwareness_Click);
  News1 = addItem("News1", "News", &MainMenus::News1_Click);
  mnuMorvek3D = addItem("mnuMorvek3D", "Xaro 3D", &MainMenus::mnuMorvek3D_Click);
  Launch3D = addItem("Launch3D", "Heads 3D", &MainMenus::Launch3D_Click);
  mnuDizevirEdod = addItem("mnuDizevirEdod", "Dizevir Edod", &MainMenus::mnuDizevirEdod_Click);
  mnuChoosePersonality =
      addItem("mnuChoosePersonality", "Choose Personality", &MainMenus::mnuChoosePersonality_Click);
  mnuNewPersonality =
      addItem("mnuNewPersonality", "New Personality", &MainMenus::mnuNewPersonality_Click);
  mnuMorvekLand = addItem("mnuMorvekLand", "Dream Portal", &MainMenus::mnuMorvekLand_Click);
  mnuChatWindow = addItem("mnuChatWindow", "Detach Chat Window", &MainMenus::mnuChatWindow_Click);
  mnuMagicBall = addItem("mnuMagicBall", "Magic Ball", &MainMenus::mnuMagicBall_Click);
  NLGKitMenu = addItem("NLGKitMenu", "NLG Kit", &MainMenus::NLGKitMenu_Click);
  ISayMenu = addItem("ISayMenu", "I Say You Say", &MainMenus::ISayMenu_Click);
  mnuSpell = addItem("mnuSpell", "SpellChecker", &MainMenus::mnuSpell_Click);
  mnuTrivials = addItem("mnuTrivials", "Trivial Words", &MainMenus::mnuTrivials_Click);
  mnuDefReply = addItem("mnuDefReply", "Default Replies", &MainMenus::mnuDefReply_Click);
  mnuRelationTypes =
      addItem("mnuRelationTypes", "Relation Types", &MainMenus::mnuRelationTypes_Click);
  mnuAnalyzer = addItem("mnuAnalyzer", "Personality Analyzer", &MainMenus::mnuAnalyzer_Click);
  mnuReadText = addItem("mnuReadText", "Read Text File", &MainMenus::mnuReadText_Click);
  mnuChatLog = addItem("mnuChatLog", "Chat Log", &MainMenus::mnuChatLog_Click);
  mnuSceneManager = addItem("mnuSceneManager", "Scene Manager", &MainMenus::mnuSceneManager_Click);
  mnuHelp = addItem("mnuHelp", "Help", &MainMenus::mnuHelp_Click);
  mnuExitMorvek = addItem("mnuExitMorvek", "Exit", &MainMenus::mnuExitMorvek_Click);
}

QAction* MainMenus::addItem(const char* name, const char* caption, void (MainMenus::*handler)()) {
  QAction* item = Menu1.addAction(text1252::toQString(caption));
  item->setObjectName(QString::fromLatin1(name));
  if (handler) {
    const std::string procedure = std::string(name) + "_Click";
    connect(item, &QAction::triggered, this, [this, procedure, handler] {
      errorreport::run("MainMenus", procedure, [&] { (this->*handler)(); });
    });
  }
  return item;
}

void MainMenus::mnuMainOptions_Click() { showWindow<POptions>(); }
void MainMenus::mnuPRO_Click() { showWindow<MindEd>(); }
void MainMenus::mnuAwareness_Click() { showWindow<Awareness>(); }
void MainMenus::mnuDizevirEdod_Click() { showWindow<DizevirEdod>(); }
void MainMenus::News1_Click() { showWindow<MorvekNews>(); }
void MainMenus::mnuChoosePersonality_Click() { showWindow<LoadPersonality>(); }
void MainMenus::mnuNewPersonality_Click() { showWindow<NewPers>(); }
void MainMenus::mnuMagicBall_Click() { showWindow<BallProps>(); }
void MainMenus::NLGKitMenu_Click() { showWindow<NLGKit>(); }
void MainMenus::ISayMenu_Click() { showWindow<ISay>(); }
void MainMenus::mnuSpell_Click() { showWindow<Spellchecker>(); }
void MainMenus::mnuTrivials_Click() { showWindow<Trivials>(); }
void MainMenus::mnuDefReply_Click() { showWindow<DefReply>(); }
void MainMenus::mnuRelationTypes_Click() { showWindow<ZavidurUdud>(); }
void MainMenus::mnuAnalyzer_Click() { showWindow<wordfreq>(); }
void MainMenus::mnuReadText_Click() { showWindow<ReadText>(); }
void MainMenus::mnuChatLog_Click() { showWindow<ChatLog>(); }
void MainMenus::mnuSceneManager_Click() { forms::get<SceneManager>().Show(); }
void MainMenus::mnuChatWindow_Click() { ::mnuChatWindow_Click(); }
void MainMenus::mnuExitMorvek_Click() { forms::get<MainInterface>().ExitMorvek(); }

void MainMenus::mnuQuickPeek_Click() {
  QuickPeek& peek = forms::get<QuickPeek>();
  peek.Text1.setText(settingspeek::PeekText());
  peek.Show();
}

// Starts the full-screen mode, also before the opening line. Any running 3D render loop is
// told to end first, so the mode never starts under a running head view.
void MainMenus::mnuFullscreen_Click() { EnterFullScreen(forms::get<Full3D>()); }

// The 3D head view with the avatar room and the chat window beside it.
void MainMenus::Launch3D_Click() {
  if (!g.OpeningLineDone) return;
  ShowHeadWindows();
  g.Scene3DMode = "mainmenu";
  g.Engine3DStarted = true;
  // Whatever Scene3DLoaded holds: the head is built once and the render pass runs until
  // Engine3DStarted is cleared.
  threed::Load3DScene();
}

// The dream window: its 3D view starts without a head and without the render pass.
void MainMenus::mnuMorvekLand_Click() {
  if (!g.OpeningLineDone) return;
  MsgBox("MorvekLand v1.01", vbOKOnly);
  showWindow<SubMind>();
  g.Scene3DMode = "morvekland";
  g.Engine3DStarted = true;
  if (!g.Scene3DLoaded) threed::Load3DScene();
  forms::get<SubMind>().drawDreamView();
}

// The 3D land window, its land started once.
void MainMenus::mnuMorvek3D_Click() {
  if (!g.OpeningLineDone) return;
  ShowLandWindow();
}

// The help document below the data root, opened with the desktop's handler for it.
void MainMenus::mnuHelp_Click() {
  std::string folder = g.DataRoot;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  OpenBrowser(text1252::fromQString(paths::underRoot(folder, "Docs\\Docs.html")));
}
