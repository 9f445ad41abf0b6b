// The still layer's framebuffer; see StillLayer.h.
#include "threed/irrlicht/StillLayer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <utility>

namespace threed {
namespace {

// The bindings, scissor test and write masks a copy between framebuffers changes, put back as
// they were when it ends: Irrlicht keeps its own record of them and sets only what it thinks
// changed.
class CopyState {
 public:
  // Reads every value before changing it, since the calls below overwrite the scissor test and the
  // masks. The scissor test goes off because it clips a blit: a rectangle left over from earlier
  // drawing would cut a piece out of the copy.
  CopyState() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer_);
    scissor_ = glIsEnabled(GL_SCISSOR_TEST);
    glGetBooleanv(GL_COLOR_WRITEMASK, colourMask_);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask_);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
  }
  ~CopyState() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer_));
    // The constructor left the test off, so only one that was on before needs setting again.
    if (scissor_) glEnable(GL_SCISSOR_TEST);
    glColorMask(colourMask_[0], colourMask_[1], colourMask_[2], colourMask_[3]);
    glDepthMask(depthMask_);
  }
  CopyState(const CopyState&) = delete;
  CopyState& operator=(const CopyState&) = delete;
  // The framebuffer that was bound for drawing.
  GLuint bound() const { return static_cast<GLuint>(draw_); }

 private:
  // draw_ keeps the binding found at construction even after another framebuffer is bound, so
  // bound() can name the source of the copy in keep() and its target in put().
  GLint draw_ = 0, read_ = 0, renderbuffer_ = 0;
  GLboolean scissor_ = GL_FALSE;
  GLboolean colourMask_[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
  GLboolean depthMask_ = GL_TRUE;
};

// The internal format of the depth render buffer of the framebuffer bound for drawing; 0 when
// its depth is no render buffer.
GLint BoundDepthFormat() {
  // Both start as nothing, so a query that OpenGL refuses leaves type at GL_NONE and the function
  // returns 0.
  GLint type = GL_NONE, name = 0;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                        GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  if (type != GL_RENDERBUFFER) return 0;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                        GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
  GLint format = 0;
  // The format can only be asked of the bound render buffer, so this changes that binding. The
  // caller must already hold a CopyState, which puts it back.
  glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(name));
  glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
  return format;
}

}  // namespace

StillLayer::StillLayer(StillLayer&& other) noexcept { *this = std::move(other); }

// Swaps everything instead of deleting: this layer's old buffers pass to the other one, whose
// drop() must still be called to free them. No OpenGL call is made here, so a move needs no
// context.
StillLayer& StillLayer::operator=(StillLayer&& other) noexcept {
  std::swap(framebuffer_, other.framebuffer_);
  std::swap(colour_, other.colour_);
  std::swap(depth_, other.depth_);
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(depthFormat_, other.depthFormat_);
  std::swap(kept_, other.kept_);
  return *this;
}

bool StillLayer::keep(int width, int height) {
  // Cleared first, so that each early return below leaves a layer from which put() copies nothing.
  kept_ = false;
  // Made before BoundDepthFormat(), which binds a render buffer. Its destructor runs on every
  // return and restores the bindings, also after a failed build.
  const CopyState state;
  const GLint depthFormat = BoundDepthFormat();
  if (depthFormat == 0 || state.bound() == 0) return false;
  // A copy of depth needs the same format on both sides.
  if (width != width_ || height != height_ || depthFormat != depthFormat_) {
    // drop() also zeroes the recorded size and format. The format asked for is never 0 here, so if
    // the build below fails, the next call cannot match and builds again.
    drop();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, static_cast<GLenum>(depthFormat), width, height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      drop();
      return false;
    }
    width_ = width;
    height_ = height;
    depthFormat_ = depthFormat;
  }
  // OpenGL holds an error until it is read. Older ones are cleared here so that the check after
  // the blit tells only of this copy.
  while (glGetError() != GL_NO_ERROR) {}
  glBindFramebuffer(GL_READ_FRAMEBUFFER, state.bound());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  // Both rectangles are the same, so nothing is scaled. OpenGL allows only GL_NEAREST when depth
  // is part of a blit.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  kept_ = glGetError() == GL_NO_ERROR;
  return kept_;
}

void StillLayer::put(int left, int top, int width, int height) {
  if (!kept_) return;
  const CopyState state;
  // OpenGL counts a framebuffer's rows from its foot.
  const int foot = height_ - top - height;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, state.bound());
  // With a kept height of 600, top 100 and height 200, foot is 600 - 100 - 200 = 300, so rows 300
  // to 500 counted from the foot land in rows 0 to 200 of the target.
  glBlitFramebuffer(left, foot, left + width, foot + height, 0, 0, width, height,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

// Names that are 0 are skipped and all are zeroed afterwards, so calling it twice, or on a layer
// that never kept anything, does no harm.
void StillLayer::drop() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  width_ = height_ = depthFormat_ = 0;
  kept_ = false;
}

}  // namespace threed
