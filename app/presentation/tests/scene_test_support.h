// A scene world that records what the scene loader and the players do to the main window,
// and small frame pictures written into a temporary data root.
#pragma once

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <string>

#include "core/Globals.h"
#include "presentation/SceneWorld.h"

class RecordingSceneWorld : public SceneWorld {
 public:
  SceneImageLists& imageLists() override { return lists; }
  QRect mainPicture() const override { return main; }
  void setScenePicture(const QImage& picture) override { scenePicture = picture; }
  void setAlternatePicture(const QImage& picture) override { alternatePicture = picture; }
  void enableAlternatePictureSwitch(bool on) override { alternateSwitchEnabled = on; }
  void uncheckAlternatePictureSwitch() override { alternateSwitchChecked = false; }
  void placeNewsPicture(std::optional<int> left, std::optional<int> top) override {
    news = {left.value_or(news.first), top.value_or(news.second)};
  }
  void setPicture(ScenePicture picture, const QImage& frame) override { shown[picture] = frame; }
  void placePicture(ScenePicture picture, const QRect& place) override { places[picture] = place; }
  void setPictureVisible(ScenePicture picture, bool on) override { visible[picture] = on; }
  bool pictureVisible(ScenePicture picture) const override {
    const auto it = visible.find(picture);
    return it != visible.end() && it->second;
  }
  void showPosition(ScenePicture picture, int position) override {
    SceneWorld::showPosition(picture, position);
    positions[picture].push_back(position);
  }
  void setTimerEnabled(SceneTimer timer, bool on) override { timers[timer] = on; }
  bool timerEnabled(SceneTimer timer) const override {
    const auto it = timers.find(timer);
    return it != timers.end() && it->second;
  }
  void setTimerInterval(SceneTimer timer, int ms) override { intervals[timer] = ms; }
  int timerInterval(SceneTimer timer) const override {
    const auto it = intervals.find(timer);
    return it == intervals.end() ? 0 : it->second;
  }
  void stopSounds() override { ++soundStops; }
  // The program's real channels play the sound; the world counts the calls.
  void replayAmbientSound() override {
    ++ambientReplays;
    SceneWorld::replayAmbientSound();
  }
  void stopAmbientLoop() override { ++ambientLoopStops; }
  void chooseSkin(const std::string& name) override { skin = name; }
  void setSkinHue(int hue) override { skinHue = hue; }

  SceneImageLists lists;
  QRect main{10, 20, 100, 70};
  QImage scenePicture, alternatePicture;
  bool alternateSwitchEnabled = false, alternateSwitchChecked = true;
  std::pair<int, int> news{-1, -1};
  std::map<ScenePicture, QImage> shown;
  std::map<ScenePicture, QRect> places;
  std::map<ScenePicture, bool> visible;
  std::map<ScenePicture, std::vector<int>> positions;
  std::map<SceneTimer, bool> timers;
  std::map<SceneTimer, int> intervals;
  int soundStops = 0, ambientReplays = 0, ambientLoopStops = 0;
  std::string skin;
  std::optional<int> skinHue;
};

// A data root in a temporary folder, with helpers that write a scene and its pictures.
class SceneFixture {
 public:
  SceneFixture() {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Scenes");
    QDir(root.path()).mkpath("Images");
  }
  void writeScene(const std::string& name, const std::string& text) {
    QFile file(root.path() + "/Scenes/" + QString::fromStdString(name) + ".scn");
    file.open(QIODevice::WriteOnly);
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  // A picture of one colour, its right half in the mask colour when `halfMasked`.
  void writePicture(const std::string& relative, QSize size, QColor colour,
                    bool halfMasked = false) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    if (halfMasked)
      for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x) picture.setPixel(x, y, 0xFFC0C0C0);
    const QString path = root.path() + "/Images/" +
                         QString::fromStdString(relative).replace(QChar(0x5c), QChar(0x2f));
    QDir().mkpath(QFileInfo(path).path());
    picture.save(path, relative.ends_with(".jpg") ? "JPG" : "BMP");
  }
  // The colour of frame n of a set: distinct for every n.
  static QColor frameColour(int n) { return QColor(10 * n, 255 - 10 * n, (40 * n) % 256); }
  void writeFrames(const std::string& prefix, int count, QSize size,
                   const std::string& ext = ".bmp") {
    for (int n = 1; n <= count; ++n)
      writePicture(prefix + (n < 10 ? "0" : "") + std::to_string(n) + ext, size, frameColour(n));
  }

  QTemporaryDir root;
};

// The colour at the middle of a picture.
inline QColor middleColour(const QImage& picture) {
  return picture.pixelColor(picture.width() / 4, picture.height() / 2);
}
