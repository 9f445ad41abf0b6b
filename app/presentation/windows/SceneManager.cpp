// The scene window's controls, its load and its switch handlers.
#include "presentation/windows/SceneManager.h"

#include <QDir>
#include <QLabel>
#include <QPainter>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "platform/AudioSystem.h"
#include "platform/ErrorReport.h"
#include "platform/SoundMixer.h"
#include "platform/Text1252.h"

SceneManager::SceneManager()
    : Form("SceneManager"),
      List1(this),
      Check1(this, "SceneManager", "Check1", QStringLiteral("Triggers")),
      Check2(this, "SceneManager", "Check2", QStringLiteral("Hold trigger")),
      Check3(this, "SceneManager", "Check3", QStringLiteral("Sound")),
      ucSlider3(this),
      ucSlider4(this),
      ucSlider2(this),
      Image1(this, "SceneManager", "Image1"),
      Image2(this, "SceneManager", "Image2"),
      Image3(this, "SceneManager", "Image3"),
      Combo1(this),
      ucSlider1(this) {
  setWindowTitle(QStringLiteral("Scenes"));
  resize(198, 605);
  List1.setGeometry(8, 8, 182, 380);
  Check1.setGeometry(8, 396, 182, 20);
  Check3.setGeometry(8, 420, 182, 20);
  // The sliders lie across, each under its caption.
  const std::pair<ucSlider*, const char*> sliders[] = {
      {&ucSlider3, "Size"}, {&ucSlider4, "Volume"}, {&ucSlider2, "Hue"}};
  int top = 450;
  for (const auto& [slider, caption] : sliders) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setGeometry(8, top, 182, 16);
    slider->setOrientation(0);
    slider->setGeometry(8, top + 16, 182, 28);
    top += 50;
  }
  Check2.setGeometry(8, 582, 182, 20);
  ucSlider3.setMax(1920);
  ucSlider3.setMin(200);
  ucSlider4.setMax(100);
  ucSlider4.setMin(0);
  ucSlider2.setMax(100);
  ucSlider2.setMin(0);
  Image1.setGeometry(70, 13, 30, 33);
  Image2.setGeometry(101, 10, 30, 33);
  Image3.setGeometry(13, 447, 93, 28);
  Combo1.setGeometry(4, 180, 110, 21);
  Combo1.setEditable(true);
  Combo1.setEditText(QStringLiteral("Choose Skin"));
  ucSlider1.setOrientation(0);
  ucSlider1.setMax(8);
  ucSlider1.setMin(1);
  ucSlider1.setValue(1);
  ucSlider1.setGeometry(1, 204, 117, 18);
  ucSlider1.hide();
  connect(&ucSlider2, &ucSlider::MouseUp, this, [this] {
    runControlHandler("SceneManager", "ucSlider2_MouseUp", [this] { ucSlider2_MouseUp(); });
  });
  for (auto signal : {&ucSlider::Change, &ucSlider::Click})
    connect(&ucSlider2, signal, this, [this] { ucSlider2_Touched(); });
  connect(&ucSlider2, &ucSlider::MouseDown, this, [this] { ucSlider2_Touched(); });
  Timer2.onTimer([this] { Timer2_Timer(); });
  Check1.onClick([this] { Check1_Click(); });
  Check3.onClick([this] { Check3_Click(); });
  connect(&ucSlider3, &ucSlider::Change, this, [this] {
    runControlHandler("SceneManager", "ucSlider3_Change", [this] { ucSlider3_Change(); });
  });
  connect(&ucSlider3, &ucSlider::MouseUp, this, [this] {
    runControlHandler("SceneManager", "ucSlider3_MouseUp", [this] { ucSlider3_MouseUp(); });
  });
  connect(&ucSlider4, &ucSlider::Change, this, [this] {
    runControlHandler("SceneManager", "ucSlider4_Change", [this] { ucSlider4_Change(); });
  });
}

void SceneManager::setSkinPicture(const QImage& picture) {
  skinPicture_ = picture;
  update();
}

void SceneManager::paintEvent(QPaintEvent* event) {
  if (skinPicture_.isNull()) return Form::paintEvent(event);
  QPainter(this).drawImage(0, 0, skinPicture_);
}

void SceneManager::Form_Load() {
  // The scene list: every scene file of the data root's "Scenes" folder, by name.
  List1.clear();
  const QDir scenes(DataPath("Scenes"));
  for (const QString& file : scenes.entryList({QStringLiteral("*.scn")}, QDir::Files, QDir::Name))
    List1.addItem(file.left(file.size() - 4));
}

std::string SceneManager::List(int row) const {
  const QListWidgetItem* item = List1.item(row);
  if (!item) throw RuntimeError(381, "Invalid property array index");
  return text1252::fromQString(item->text());
}

void SceneManager::Check1_Click() { g.AutoTrig = Check1.Value() == 1; }

void SceneManager::Check3_Click() {
  g.SoundOn = Check3.Value() == 1;
  if (g.SoundOn) return;
  // Scene sound off: what is playing stops.
  auto& mixer = platform::SoundMixer::shared();
  for (int channel = 0; channel < platform::SoundMixer::kChannelCount; ++channel)
    mixer.stop(channel);
  mixer.stopLooping();
}

void SceneManager::ucSlider4_Change() {
  platform::setApplicationVolume(ucSlider4.Value(), ucSlider4.Value());
}
