// A recording fake of the whole 3D layer for the logic above it: the role fakes together over
// one call log, with the screen text and input of the layer's own ScreenLayer, whose calls it
// records too; text is measured 10 pixels a character and 20 a line, so wraps and places are
// exact.
#pragma once

#include <QImage>
#include <algorithm>
#include <string>

#include "recording_materials_textures.h"
#include "recording_meshes_actors.h"
#include "recording_scene_views.h"
#include "recording_terrain.h"
#include "threed/irrlicht/ScreenLayer.h"

namespace threed {

class RecordingEngine : public ScreenLayer,
                        public RecordingSceneViews,
                        public RecordingMeshesActors,
                        public RecordingMaterialsTextures,
                        public RecordingTerrain3D {
 public:
  // The picture boxes are the screen layer's, as in the program's engine.
  void AttachView(const std::string& viewportName, ViewSurface* surface) override {
    ScreenLayer::AttachView(viewportName, surface);
  }
  ViewSurface* View(const std::string& viewportName) const override {
    return ScreenLayer::View(viewportName);
  }

  mutable int measures = 0;
  QSizeF MeasureText(const std::string& text, Id) const override {
    ++measures;
    if (text.empty()) return {0, 0};
    size_t widest = 0, lines = 0, from = 0;
    while (true) {
      const size_t end = text.find("\r\n", from);
      widest = std::max(widest, (end == std::string::npos ? text.size() : end) - from);
      ++lines;
      if (end == std::string::npos) break;
      from = end + 2;
    }
    return {10.0 * widest, 20.0 * lines};
  }
  void EndTextBatch() override { record("EndTextBatch()"); }
  MouseState mouse;
  MouseState GetMouseState() override {
    record("GetMouseState()");
    const MouseState taken = mouse;
    mouse.dx = mouse.dy = 0;
    return taken;
  }
  Id CreateFont(const std::string& name, const std::string& family, int size, bool bold,
                bool underline, bool italic) override {
    record(std::string("CreateFont(") + Show(name) + ", " + Show(family) + ", " + Show(size) +
           ", " + Show(bold) + ", " + Show(underline) + ", " + Show(italic) + ")");
    return ScreenLayer::CreateFont(name, family, size, bold, underline, italic);
  }
  void BeginTextBatch(bool a0) override {
    record(std::string("BeginTextBatch(") + Show(a0) + ")");
    ScreenLayer::BeginTextBatch(a0);
  }
  void DrawText(const std::string& text, float x, float y, Colour4 colour, Id font) override {
    record(std::string("DrawText(") + Show(text) + ", " + Show(x) + ", " + Show(y) + ", " +
           Show(colour) + ", " + Show(font) + ")");
    ScreenLayer::DrawText(text, x, y, colour, font);
  }
  void DrawTexture(Id texture, float x1, float y1, float x2, float y2, Colour4 c1, Colour4 c2,
                   Colour4 c3, Colour4 c4, float u1, float v1, float u2, float v2) override {
    record(std::string("DrawTexture(") + Show(texture) + ", " + Show(x1) + ", " + Show(y1) + ", " +
           Show(x2) + ", " + Show(y2) + ", " + Show(c1) + ", " + Show(c2) + ", " + Show(c3) + ", " +
           Show(c4) + ", " + Show(u1) + ", " + Show(v1) + ", " + Show(u2) + ", " + Show(v2) + ")");
  }
};

}  // namespace threed
