// A recording fake of the terrain: heights are 0 and every landscape answers the same box.
#pragma once

#include <string>

#include "recording_log.h"
#include "threed/irrlicht/Engine3D.h"

namespace threed {

// Logs each terrain call and gives a flat, always successful landscape, without reading a height
// map. Landscape ids come from the shared counter of RecordingLog.
class RecordingTerrain3D : public virtual Terrain3D, public virtual RecordingLog {
 public:
  Id CreateLandscape(const std::string& name) override {
    record(std::string("CreateLandscape(") + Show(name) + ")");
    return nextId++;
  }
  // Answers true for whatever file and chunk counts it gets, zero or negative included; they are
  // only logged.
  bool GenerateTerrain(Id land, const std::string& heightMap, int chunksX, int chunksZ) override {
    record(std::string("GenerateTerrain(") + Show(land) + ", " + Show(heightMap) + ", " +
           Show(chunksX) + ", " + Show(chunksZ) + ")");
    return true;
  }
  void SetTerrainTexture(Id land, Id texture) override {
    record(std::string("SetTerrainTexture(") + Show(land) + ", " + Show(texture) + ")");
  }
  void SetLandscapeScale(Id land, Vector3 v) override {
    record(std::string("SetLandscapeScale(") + Show(land) + ", " + Show(v) + ")");
  }
  void SetLandscapePosition(Id land, Vector3 v) override {
    record(std::string("SetLandscapePosition(") + Show(land) + ", " + Show(v) + ")");
  }
  // Each query adds a log line, so code that samples many points makes the log grow. The height
  // ignores SetLandscapePosition and SetLandscapeScale.
  float HeightAt(Id land, float x, float z) const override {
    record(std::string("HeightAt(") + Show(land) + ", " + Show(x) + ", " + Show(z) + ")");
    return 0;
  }
  // The box every landscape answers.
  Vector3 landMinimum, landMaximum;
  // The box is what the test put in the two fields above, and scaling or moving the landscape does
  // not change it.
  void GetLandscapeBox(Id land, Vector3& minimum, Vector3& maximum) const override {
    record("GetLandscapeBox(" + Show(land) + ")");
    minimum = landMinimum;
    maximum = landMaximum;
  }
  // Only logs; the id is not used again and is still accepted by the other methods.
  void DestroyLandscape(Id land) override {
    record(std::string("DestroyLandscape(") + Show(land) + ")");
  }
  void DrawLandscape(Id land) override { record(std::string("DrawLandscape(") + Show(land) + ")"); }
};

}  // namespace threed
