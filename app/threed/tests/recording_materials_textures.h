// A recording fake of materials and textures: a picture load fails for the files listed in
// `unreadablePictures`, and a texture answers the picture given it in `pictures`.
#pragma once

#include <QImage>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "recording_log.h"
#include "threed/irrlicht/Engine3D.h"

namespace threed {

// Logs each texture or material call as a line of text before answering it, so a test can check
// both the calls and their order. The creating methods answer the next id of the counter in the
// virtually inherited RecordingLog, which the other role fakes of one engine share, so a texture
// and a mesh never get the same id. Nothing is stored about what was created: setters and deletes
// leave only their log line, and later answers depend on the two public members that a test fills.
class RecordingMaterialsTextures : public virtual MaterialsTextures, public virtual RecordingLog {
 public:
  std::vector<std::string> unreadablePictures;  // files LoadTexture fails on

  Id LoadTexture(const std::string& file, const std::string& name) override {
    record(std::string("LoadTexture(") + Show(file) + ", " + Show(name) + ")");
    // The check comes after the logging, so a failed load still shows in the log, but it uses up
    // no id: with the counter at 5 it answers 0 and the next creation gets 5. Names are compared
    // exactly.
    if (std::find(unreadablePictures.begin(), unreadablePictures.end(), file) !=
        unreadablePictures.end())
      return 0;
    return nextId++;
  }
  Id CreateTexture(const QImage& picture, const std::string& name) override {
    record(std::string("CreateTexture(") + Show(picture) + ", " + Show(name) + ")");
    return nextId++;
  }
  void DeleteTexture(Id texture) override {
    record(std::string("DeleteTexture(") + Show(texture) + ")");
  }
  Id CombineAlphaTexture(Id colour, Id alpha, const std::string& name) override {
    record(std::string("CombineAlphaTexture(") + Show(colour) + ", " + Show(alpha) + ", " +
           Show(name) + ")");
    return nextId++;
  }
  // Answers 0 even for a name that was just created, so callers under test take the path for a
  // texture not found.
  Id FindTexture(const std::string& name) const override {
    record(std::string("FindTexture(") + Show(name) + ")");
    return 0;
  }
  // Pictures the fake's textures answer, by texture id.
  std::map<Id, QImage> pictures;
  QImage TexturePicture(Id texture) const override {
    record("TexturePicture(" + Show(texture) + ")");
    // Looks up with find because the method is const; an id without an entry gives a null QImage.
    const auto found = pictures.find(texture);
    return found == pictures.end() ? QImage() : found->second;
  }
  Id CreateMaterial(const std::string& name) override {
    record(std::string("CreateMaterial(") + Show(name) + ")");
    return nextId++;
  }
  Id CreateMaterialFromColour(Colour4 colour, const std::string& name) override {
    record(std::string("CreateMaterialFromColour(") + Show(colour) + ", " + Show(name) + ")");
    return nextId++;
  }
  void SetMaterialAmbient(Id material, Colour4 c) override {
    record(std::string("SetMaterialAmbient(") + Show(material) + ", " + Show(c) + ")");
  }
  void SetMaterialDiffuse(Id material, Colour4 c) override {
    record(std::string("SetMaterialDiffuse(") + Show(material) + ", " + Show(c) + ")");
  }
  void SetMaterialSpecular(Id material, Colour4 c) override {
    record(std::string("SetMaterialSpecular(") + Show(material) + ", " + Show(c) + ")");
  }
  void SetMaterialEmissive(Id material, Colour4 c) override {
    record(std::string("SetMaterialEmissive(") + Show(material) + ", " + Show(c) + ")");
  }
  void SetMaterialPower(Id material, float power) override {
    record(std::string("SetMaterialPower(") + Show(material) + ", " + Show(power) + ")");
  }
  void SetMaterialOpacity(Id material, float opacity) override {
    record(std::string("SetMaterialOpacity(") + Show(material) + ", " + Show(opacity) + ")");
  }
};

}  // namespace threed
