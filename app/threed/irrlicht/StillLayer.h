// A view's still layer under OpenGL: the colour and depth of a frame drawn without the shapes
// that move, kept in a framebuffer of its own, and put back into the framebuffer being drawn so
// that only what moves is drawn over it. Irrlicht's render targets of one size share one depth
// buffer, so the layer's depth cannot stay in a render target of the view's size. Every call
// needs the engine's OpenGL context current; the layer leaves the framebuffer bindings, the
// scissor test and the write masks as it found them.
#pragma once

namespace threed {

class StillLayer {
 public:
  StillLayer() = default;
  StillLayer(const StillLayer&) = delete;
  StillLayer& operator=(const StillLayer&) = delete;
  StillLayer(StillLayer&& other) noexcept;
  StillLayer& operator=(StillLayer&& other) noexcept;
  // Lets go of nothing: the engine drops its layers while its context stands (drop()).
  ~StillLayer() = default;

  // The whole of the bound framebuffer, `width` x `height` pixels, kept: false when it cannot be
  // (its depth is no render buffer, or the copy failed), and the layer then holds nothing.
  bool keep(int width, int height);
  // The rectangle of the kept frame from `left`, `top` (rows counted from the top), `width` x
  // `height` pixels, into the lower left corner of the bound framebuffer.
  void put(int left, int top, int width, int height);
  bool kept() const { return kept_; }
  // The layer's buffers deleted; it holds nothing.
  void drop();

 private:
  unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  int depthFormat_ = 0;
  bool kept_ = false;
};

}  // namespace threed
