// Rewriting the news picture's entries of a scene text.
#include "shell/NewsPosition.h"

#include "platform/Numbers.h"
#include "presentation/SceneEntries.h"

std::string WithNewsPosition(std::string sceneText, int x, int y) {
  sceneentries::Remove(sceneText, "NewsX=", true);
  sceneentries::Remove(sceneText, "NewsY=", true);
  return sceneText + "NewsX=" + numbers::formatWhole(x) + ";\r\nNewsY=" + numbers::formatWhole(y) +
         ";\r\n";
}
