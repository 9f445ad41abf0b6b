// The scene window's controls, its load, the scene pick and the switch handlers.
#include "presentation/windows/SceneManager.h"

#include <QDir>
#include <QEvent>
#include <QPainter>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/windows/PersonalityArtwork.h"
#include "platform/AudioSystem.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/SoundMixer.h"
#include "platform/Text1252.h"
#include "presentation/SceneEntries.h"
#include "presentation/SceneFile.h"
#include "presentation/SceneLoader.h"
#include "presentation/windows/PresentationNeighbours.h"
#include "presentation/windows/SceneProps.h"
#include "presentation/windows/SkinLayoutWindows.h"

namespace {

bool HasAlternateOrTrigger(const std::string& text) {
  return SceneHasKey(text, "NI=") || SceneHasKey(text, "TP=");
}

// A small picture button of the window's own face.
QPixmap ButtonFace(QSize size, const char* caption) {
  return artwork::buttonPicture(size, QString::fromLatin1(caption), 8);
}

}  // namespace

SceneManager::SceneManager()
    : Form("SceneManager"),
      List1(this),
      Check1(this, "SceneManager", "Check1", QStringLiteral("Triggers")),
      Check2(this, "SceneManager", "Check2", QStringLiteral("Alternate picture")),
      Check3(this, "SceneManager", "Check3", QStringLiteral("Sound")),
      Combo1(this),
      Image1(this, "SceneManager", "Image1"),
      Image2(this, "SceneManager", "Image2"),
      Image3(this, "SceneManager", "Image3"),
      ucSlider1(this),
      ucSlider3(this),
      ucSlider4(this),
      ucSlider2(this) {
  setWindowTitle(QStringLiteral("Scenes"));
  resize(198, 605);
  Image1.setGeometry(128, 8, 28, 24);
  Image2.setGeometry(162, 8, 28, 24);
  List1.setGeometry(8, 64, 182, 196);
  Check1.setGeometry(10, 268, 180, 20);
  Check2.setGeometry(10, 290, 180, 20);
  Check3.setGeometry(10, 312, 180, 20);
  Image3.setGeometry(8, 342, 182, 28);
  Combo1.setGeometry(8, 402, 182, 22);
  Combo1.setEditable(true);
  Combo1.setInsertPolicy(QComboBox::NoInsert);
  Combo1.setEditText(QStringLiteral("Choose Skin"));
  for (PictureImage* button : {&Image1, &Image2, &Image3})
    button->setCursor(Qt::PointingHandCursor);
  // The sliders lie across, each beside its caption (the size slider's place depends on the
  // skin); the skin's index slider is never shown.
  ucSlider1.setGeometry(1, 204, 117, 18);
  ucSlider1.hide();
  for (ucSlider* slider : {&ucSlider2, &ucSlider4, &ucSlider3}) slider->setOrientation(0);
  ucSlider2.setGeometry(72, 446, 117, 18);
  ucSlider4.setGeometry(72, 496, 117, 18);
  // The button faces, captions and places of the window without a skin.
  setSkinPicture(QImage());
  ucSlider1.setOrientation(0);
  ucSlider1.setMin(1);
  ucSlider1.setMax(8);
  ucSlider1.setValue(1);
  ucSlider3.setMax(1920);
  ucSlider3.setMin(200);
  ucSlider4.setMax(100);
  ucSlider4.setMin(0);
  ucSlider2.setMax(100);
  ucSlider2.setMin(0);
  connect(&ucSlider2, &ucSlider::MouseUp, this, [this] {
    runControlHandler("SceneManager", "ucSlider2_MouseUp", [this] { ucSlider2_MouseUp(); });
  });
  for (auto signal : {&ucSlider::Change, &ucSlider::Click})
    connect(&ucSlider2, signal, this, [this] { ucSlider2_Touched(); });
  connect(&ucSlider2, &ucSlider::MouseDown, this, [this] { ucSlider2_Touched(); });
  Timer2.onTimer([this] { Timer2_Timer(); });
  Check1.onClick([this] { Check1_Click(); });
  Check2.onClick([this] { Check2_Click(); });
  Check3.onClick([this] { Check3_Click(); });
  connect(&ucSlider3, &ucSlider::Change, this, [this] {
    runControlHandler("SceneManager", "ucSlider3_Change", [this] { ucSlider3_Change(); });
  });
  connect(&ucSlider3, &ucSlider::MouseUp, this, [this] {
    runControlHandler("SceneManager", "ucSlider3_MouseUp", [this] { ucSlider3_MouseUp(); });
  });
  Image1.onClick([this] { showMinimized(); });
  Image2.onClick([this] { hide(); });
  Image3.onClick([] { forms::get<SceneProps>().Show(); });
  // A pick is a change of the current row (by the keyboard or a click) or a click on the row
  // that is current already, which loads that scene again.
  const auto pick = [this] {
    if (filling_ || List1.currentRow() < 0) return;
    runControlHandler("SceneManager", "List1_Click", [this] { List1_Click(); });
  };
  connect(&List1, &QListWidget::currentRowChanged, this, pick);
  listViewport_ = List1.viewport();
  listViewport_->installEventFilter(this);
  connect(&List1, &QListWidget::clicked, this, [this, pick](const QModelIndex& row) {
    const bool current = row.row() == rowBeforePress_;
    rowBeforePress_ = -1;  // a double click's second release is no further pick
    if (current) pick();
  });
  connect(&Combo1, &QComboBox::activated, this, [this] {
    runControlHandler("SceneManager", "Combo1_Click", [this] { Combo1_Click(); });
  });
  connect(&ucSlider4, &ucSlider::Change, this, [this] {
    runControlHandler("SceneManager", "ucSlider4_Change", [this] { ucSlider4_Change(); });
  });
}

bool SceneManager::eventFilter(QObject* watched, QEvent* event) {
  // The viewport as it was when the filter was installed: while the list is destroyed its
  // viewport still sends events, and the list can no longer be asked for it.
  if (watched == listViewport_ && event->type() == QEvent::MouseButtonPress)
    rowBeforePress_ = List1.currentRow();
  return Form::eventFilter(watched, event);
}

void SceneManager::setSkinPicture(const QImage& picture) {
  skinPicture_ = picture;
  // A skin's picture carries the button faces and the captions: the window's own give way.
  const bool own = picture.isNull();
  const std::pair<PictureImage*, const char*> buttons[] = {
      {&Image1, "_"}, {&Image2, "X"}, {&Image3, "Scene Properties"}};
  for (const auto& [button, face] : buttons)
    button->setPicture(own ? ButtonFace(button->size(), face) : QPixmap());
  Check1.setText(own ? QStringLiteral("Triggers") : QString());
  Check2.setText(own ? QStringLiteral("Alternate picture") : QString());
  Check3.setText(own ? QStringLiteral("Sound") : QString());
  // A skin places the skin chooser but leaves its size: its picture draws a groove this wide.
  Combo1.resize(own ? 182 : 110, Combo1.height());
  // The size slider is not placed by skins: a skin's picture draws its groove here.
  if (own)
    ucSlider3.setGeometry(72, 546, 117, 18);
  else
    ucSlider3.setGeometry(38, 520, 117, 18);
  update();
}

void SceneManager::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!skinPicture_.isNull()) {
    painter.drawImage(0, 0, skinPicture_);
    return;
  }
  painter.drawPixmap(0, 0, artwork::paleFace(size()));
  artwork::drawLettering(painter, QRect(10, 8, 110, 24), QStringLiteral("Scenes"), 12, true,
                         Qt::AlignLeft | Qt::AlignVCenter);
  artwork::drawBand(painter, QRect(4, 40, 190, 20), QStringLiteral("Choose a Scene"), 8);
  artwork::drawBand(painter, QRect(4, 378, 190, 20), QStringLiteral("Skin"), 8);
  const std::pair<int, const char*> captions[] = {{446, "Hue"}, {496, "Volume"}, {546, "Size"}};
  for (const auto& [top, caption] : captions)
    artwork::drawLettering(painter, QRect(10, top - 2, 60, 22), QString::fromLatin1(caption), 8,
                           false, Qt::AlignLeft | Qt::AlignVCenter);
}

std::vector<QRect> SceneManager::keepClear() const {
  return {titleStrip(*this, {&Image1, &Image2})};
}

void SceneManager::Form_Load() {
  // Every step is skipped without a message when it fails.
  errorreport::trySilently([this] {
    filling_ = true;
    List1.clear();
    List1.addItems(NamesOfFiles(DataPath("3DMedia\\Scenes"), QStringLiteral("*.scn*")));
    List1.addItems(NamesOfFiles(DataPath("Scenes"), QStringLiteral("*.scn*")));
    List1.setCurrentRow(-1);
    filling_ = false;
  });
  filling_ = false;
  errorreport::trySilently([] {
    const std::string settings = files::readRequired(DataPath("Data\\Settings.dat"));
    QString folded = text1252::toQString(settings).toLower();
    const qsizetype at = folded.indexOf(QStringLiteral("sceneui="));
    if (at < 0) return;
    const size_t start = static_cast<size_t>(at) + 8;
    const size_t end = settings.find("\r\n", start);
    if (end != std::string::npos) g.CurrentScene = settings.substr(start, end - start);
  });
  errorreport::trySilently([] { sceneentries::ReadCurrentScene(); });
  Check2.setEnabled(HasAlternateOrTrigger(g.SceneText));
  Check3.setValue(g.SoundOn ? 1 : 0);
  errorreport::trySilently([this] {
    g.SkinNames.clear();
    Combo1.clear();
    for (const QString& name : NamesOfFiles(DataPath("Skins"), QStringLiteral("*.skn*"))) {
      if (name.contains(',')) continue;
      g.SkinNames.push_back(text1252::fromQString(name));
      Combo1.addItem(name);
    }
    Combo1.setEditText(QStringLiteral("Choose Skin"));
  });
  const int skins = static_cast<int>(g.SkinNames.size());
  ucSlider1.setMax(skins > 1 ? skins : 2);
}

std::string SceneManager::List(int row) const {
  const QListWidgetItem* item = List1.item(row);
  if (!item) throw RuntimeError(381, "Invalid property array index");
  return text1252::fromQString(item->text());
}

void SceneManager::List1_Click() {
  g.SceneListIndex = static_cast<int16_t>(List1.currentRow());
  g.CurrentScene = List(List1.currentRow());
  LoadSMScene();
}

void SceneManager::LoadSMScene() {
  if (!g.OpeningLineDone) return;
  const errorreport::Steps step("SceneManager", "LoadSMScene");
  step(2, [this] { Check1.setValue(0); });
  step(3, [] { LoadScene(); });
  step(4, [] { sceneentries::ReadCurrentScene(); });
  step(5, [this] {
    const bool triggers = HasAlternateOrTrigger(g.SceneText);
    Check1.setEnabled(triggers);
    if (triggers) Check1.setValue(1);
  });
  // The properties window shows the new scene; a window not open yet is loaded hidden.
  step(6, [] {
    const bool loaded = forms::isLoaded<SceneProps>();
    SceneProps& properties = forms::get<SceneProps>();
    if (loaded) properties.Form_Load();
  });
}

void SceneManager::Check1_Click() { g.AutoTrig = Check1.Value() == 1; }

void SceneManager::Check2_Click() {
  PresentationNeighbours& main = neighbours::of<PresentationNeighbours>();
  const bool on = Check2.Value() == 1;
  if (g.TriggerFrames > -1) {
    g.TriggerState = on ? "Open" : "Closed";
    main.startTriggerTimer();
  } else if (on) {
    main.showStillTriggerPicture();
  } else {
    main.showScenePicture();
  }
}

void SceneManager::Check3_Click() {
  g.SoundOn = Check3.Value() == 1;
  if (g.SoundOn) return;
  // What the wave player loops stops; the idle scheduler starts it again when sound is back.
  platform::SoundMixer::shared().stopLooping();
  g.Sound1Looping = false;
}

void SceneManager::Combo1_Click() {
  g.ActiveSkin = text1252::fromQString(Combo1.currentText());
  ChooseSkin(g.ActiveSkin);
  SizeMainWindow(ucSlider3.Value());
  ResetSkinForResize();
  KeepTitleBarsClear();
}

void SceneManager::ucSlider4_Change() {
  platform::setApplicationVolume(ucSlider4.Value(), ucSlider4.Value());
}
