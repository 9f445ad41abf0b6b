// The program's 3D engine: the layer's interface over Irrlicht 1.8. It is made in one place,
// CreateEngine3D, which picks the renderer.
#pragma once

#include <memory>
#include <string>

#include "threed/irrlicht/Engine3D.h"

namespace threed {

enum class Renderer {
  Software,  // Irrlicht's Burning's Video: no X server, no GPU
  OpenGL,    // needs an X display (Mesa's llvmpipe where there is no GPU)
  Best,      // OpenGL when it starts, else Software
};

struct EngineStart {
  std::unique_ptr<Engine3D> engine;  // none when no renderer started
  std::string renderer;              // the renderer that started ("OpenGL", "Software")
  std::string failure;               // why no renderer (or the preferred one) started
};

// The raster threads an OpenGL engine asks Mesa's llvmpipe for: its own count (every core) by
// default; 0 draws on the calling thread alone. A count of its own holds only for an engine on
// an X connection of its own, which each engine opens.
inline constexpr int kAllRasterThreads = -1;

EngineStart CreateEngine3D(Renderer renderer, int rasterThreads = kAllRasterThreads);

}  // namespace threed
