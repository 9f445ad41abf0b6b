// Loading the current scene into the main window.
#include "presentation/SceneLoader.h"

#include <QImage>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/PersonalityFiles.h"
#include "core/Views.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"

std::optional<std::string> SceneValue(const std::string& sceneText, const std::string& key) {
  const size_t at = sceneText.find(key);
  if (at == std::string::npos) return std::nullopt;
  const size_t end = sceneText.find(';', at + key.size());
  if (end == std::string::npos) return std::nullopt;
  return sceneText.substr(at + key.size(), end - at - key.size());
}

void LoadScene() {
  const errorreport::Steps step("Module1", "LoadScene");
  step(1, [] {
    g.SceneText = files::readRequired(DataPath("Scenes"), g.CurrentScene.text(), ".scn");
  });
  // A scene that names its personality loads it (the name passes the file-name check).
  step(2, [] {
    const auto personality = SceneValue(g.SceneText, "Associated=");
    if (!personality) return;
    if (!LoadPersonalityNamed(*personality)) MsgBox("Personality file is missing!");
  });
  // The background picture, always JPEG.
  step(3, [] {
    auto background = SceneValue(g.SceneText, "BG=");
    if (!background) return;
    for (size_t at; (at = background->find(".jpg")) != std::string::npos;) background->erase(at, 4);
    // A picture below "Images", never a way out of it.
    if (background->find("..") != std::string::npos || background->empty() ||
        background->front() == '\\' || background->front() == '/')
      throw RuntimeError(52, "Bad file name or number");
    const QString path = DataPath("Images\\" + *background + ".jpg");
    const QImage picture(path);
    if (picture.isNull()) throw RuntimeError(481, "Invalid picture");
    views::scene().setScenePicture(picture);
  });
  step(4, [] {
    const auto skin = SceneValue(g.SceneText, "SkinAssoc=");
    g.SceneSkinAssociated = skin.has_value();
    if (skin) views::scene().chooseSkin(*skin);
  });
}
