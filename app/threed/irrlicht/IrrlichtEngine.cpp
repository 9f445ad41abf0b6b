// The Irrlicht engine of the 3D layer: the device and its renderer, viewports rendered into
// pictures of their own, 2D pictures, textures, materials and lights. Actors and meshes are in
// IrrlichtShapes.cpp, the terrain in IrrlichtTerrain.cpp.
#include "threed/irrlicht/IrrlichtEngine.h"

#include <GL/gl.h>
#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include "platform/DataPaths.h"
#include "threed/irrlicht/IrrlichtParts.h"
#include "threed/irrlicht/PictureFile.h"

using namespace irr;

namespace threed {
namespace {

// Where the device's log goes: to the engine's debug file once the engine exists, nowhere
// before. It also keeps Irrlicht from printing its log to the standard error.
struct LogReceiver : IEventReceiver {
  IrrlichtEngine* engine = nullptr;
  bool OnEvent(const SEvent& event) override {
    if (event.EventType != EET_LOG_TEXT_EVENT) return false;
    if (engine) engine->log(event.LogEvent.Text);
    return true;
  }
};
// Never destroyed: an engine that ends after the statics (at the program's exit) still
// unhooks itself from it, and Irrlicht may log while its device is dropped. Of two engines, the
// first keeps the log (Irrlicht's devices log through one receiver).
LogReceiver& logReceiver() {
  static LogReceiver* receiver = new LogReceiver;
  return *receiver;
}

// Irrlicht's console device (the software renderer's device without an X server) writes
// terminal escapes to the standard output and sets its own interrupt handlers while it starts
// and ends; both are kept from the program.
class QuietConsole {
 public:
  QuietConsole() {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int nothing = open("/dev/null", O_WRONLY);
    if (nothing >= 0) {
      dup2(nothing, STDOUT_FILENO);
      close(nothing);
    }
    sigaction(SIGINT, nullptr, &interrupt_);
    sigaction(SIGTERM, nullptr, &terminate_);
  }
  ~QuietConsole() {
    std::fflush(stdout);
    if (saved_ >= 0) {
      dup2(saved_, STDOUT_FILENO);
      close(saved_);
    }
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGTERM, &terminate_, nullptr);
  }

 private:
  int saved_ = -1;
  struct sigaction interrupt_ {};
  struct sigaction terminate_ {};
};

video::SColor ToSColor(Colour4 c) {
  const QColor q = ToQColor(c);
  return video::SColor(q.alpha(), q.red(), q.green(), q.blue());
}

video::SColorf ToSColorf(Colour4 c) { return video::SColorf(c.r, c.g, c.b, c.a); }

Colour4 FromSColor(video::SColor c) {
  return {c.getRed() / 255.0f, c.getGreen() / 255.0f, c.getBlue() / 255.0f, c.getAlpha() / 255.0f};
}

IrrlichtDevice* StartDevice(video::E_DRIVER_TYPE driver, void* window) {
  SIrrlichtCreationParameters parameters;
  parameters.DriverType = driver;
  parameters.DeviceType = window ? EIDT_X11 : EIDT_CONSOLE;
  parameters.WindowId = window;
  parameters.WindowSize = core::dimension2du(640, 480);
  // The views' depth buffers: 16 bits tell apart only a third of a unit at the head's distance,
  // so the teeth and eyeballs would show through the skin just over them.
  parameters.ZBufferBits = 24;
  parameters.EventReceiver = &logReceiver();
  parameters.LoggingLevel = ELL_INFORMATION;
  if (window) return createDeviceEx(parameters);
  QuietConsole quiet;
  return createDeviceEx(parameters);
}

// LP_NUM_THREADS as `threads` while it lives (untouched for kAllRasterThreads): llvmpipe reads
// it when an X connection's first context is made.
class RasterThreads {
 public:
  explicit RasterThreads(int threads) : set_(threads != kAllRasterThreads) {
    if (!set_) return;
    if (const char* was = std::getenv(kName)) was_ = was;
    setenv(kName, std::to_string(threads).c_str(), 1);
  }
  ~RasterThreads() {
    if (!set_) return;
    if (was_)
      setenv(kName, was_->c_str(), 1);
    else
      unsetenv(kName);
  }

 private:
  static constexpr const char* kName = "LP_NUM_THREADS";
  bool set_;
  std::optional<std::string> was_;
};

}  // namespace

EngineStart CreateEngine3D(Renderer renderer, int rasterThreads) {
  EngineStart start;
  if (renderer != Renderer::Software) {
    auto window = std::make_unique<HiddenXWindow>();
    IrrlichtDevice* device = nullptr;
    if (window->handle()) {
      // A second engine's device makes its own context current: the first's stays so.
      const ContextTurn keep(nullptr, 0, nullptr);
      const RasterThreads threads(rasterThreads);
      device = StartDevice(video::EDT_OPENGL, window->handle());
    }
    if (device) {
      start.engine = std::make_unique<IrrlichtEngine>(device, std::move(window));
      start.renderer = "OpenGL";
      return start;
    }
    start.failure = window->handle() ? "OpenGL did not start on the X display"
                                     : "there is no X display for OpenGL";
    if (renderer == Renderer::OpenGL) return start;
  }
  IrrlichtDevice* device = StartDevice(video::EDT_BURNINGSVIDEO, nullptr);
  if (!device) {
    start.failure += (start.failure.empty() ? "" : "; ") +
                     std::string("Irrlicht's software renderer did not start");
    return start;
  }
  start.engine = std::make_unique<IrrlichtEngine>(device, nullptr);
  start.renderer = "Software";
  return start;
}

IrrlichtEngine::IrrlichtEngine(IrrlichtDevice* device, std::unique_ptr<HiddenXWindow> window)
    : device_(device),
      driver_(device->getVideoDriver()),
      scene_(device->getSceneManager()),
      window_(std::move(window)) {
  if (!logReceiver().engine) logReceiver().engine = this;
  driver_->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
  driver_->setTextureCreationFlag(video::ETCF_ALWAYS_32_BIT, true);
  // A blended part that asks for depth writing gets it: a garment drawn over a body that is
  // blended too is otherwise painted over by the body when the body comes later.
  scene_->getParameters()->setAttribute(scene::ALLOW_ZWRITE_ON_TRANSPARENT, true);
}

IrrlichtEngine::~IrrlichtEngine() {
  if (logReceiver().engine == this) logReceiver().engine = nullptr;
  const ContextTurn turn = ownContext();
  for (Viewport& view : viewports_) {
    view.still.drop();
    view.backdrop.drop();
  }
  dropAllCopies();
  for (auto& [id, s] : shapes_) {
    if (s.loaded) s.loaded->drop();
    if (s.own) s.own->drop();
  }
  if (window_) {
    device_->drop();
  } else {
    QuietConsole quiet;
    device_->drop();
  }
}

ContextTurn IrrlichtEngine::ownContext() const {
  if (driver_->getDriverType() != video::EDT_OPENGL) return ContextTurn(nullptr, 0, nullptr);
  const video::SExposedVideoData& data = driver_->getExposedVideoData();
  return ContextTurn(data.OpenGLLinux.X11Display, data.OpenGLLinux.X11Window,
                     data.OpenGLLinux.X11Context);
}

void IrrlichtEngine::log(const char* text) {
  if (debugFile_.empty()) return;
  QFile file(QString::fromStdString(debugFile_));
  if (file.open(QIODevice::Append)) {
    file.write(text);
    file.write("\r\n");
  }
}

void IrrlichtEngine::SetDebugFile(const std::string& path) {
  debugFile_ = paths::nativePath(path).toStdString();
  QFile::remove(QString::fromStdString(debugFile_));
}

void IrrlichtEngine::SetSearchFolder(const std::string& folder) { searchFolder_ = folder; }

std::string IrrlichtEngine::resolve(const std::string& path) const {
  const QString native = paths::nativePath(path);
  if (native.startsWith(QLatin1Char('/'))) return paths::underRoot("/", path).toStdString();
  if (native.contains(QLatin1Char('/')) && searchFolder_.empty())
    return paths::underRoot("", path).toStdString();
  return paths::underRoot(searchFolder_, path).toStdString();
}

// Viewports.

Id IrrlichtEngine::CreateViewport(const std::string& name) {
  Viewport view;
  view.name = name;
  view.camera = scene_->addCameraSceneNode(nullptr, core::vector3df(0, 0, -100),
                                           core::vector3df(0, 0, 0), -1, false);
  viewports_.push_back(std::move(view));
  return static_cast<Id>(viewports_.size());
}

#define VIEWPORT(id)                                                 \
  if ((id) < 1 || (id) > static_cast<Id>(viewports_.size())) return; \
  Viewport& view = viewports_[(id)-1]

void IrrlichtEngine::SetAutoResize(Id viewport, bool on) {
  VIEWPORT(viewport);
  view.autoResize = on;
}

void IrrlichtEngine::SetViewCovered(Id viewport, int width, int height) {
  VIEWPORT(viewport);
  const core::dimension2du covered(static_cast<u32>(std::max(0, width)),
                                   static_cast<u32>(std::max(0, height)));
  if (view.covered == covered) return;
  view.covered = covered;
  changed();
}

void IrrlichtEngine::SetCameraFrustum(Id viewport, float angle, float farPlane, float nearPlane) {
  VIEWPORT(viewport);
  view.camera->setFOV(angle * core::DEGTORAD);
  view.camera->setFarValue(farPlane);
  view.camera->setNearValue(nearPlane);
  changed();
}

// A camera put where it stands is no change: the land's camera step puts it at every frame.
void IrrlichtEngine::SetCameraPosition(Id viewport, Vector3 p) {
  VIEWPORT(viewport);
  const core::vector3df at(p.x, p.y, p.z);
  if (view.camera->getPosition() == at) return;
  view.camera->setPosition(at);
  changed();
}

void IrrlichtEngine::SetCameraLookAt(Id viewport, Vector3 p) {
  VIEWPORT(viewport);
  const core::vector3df at(p.x, p.y, p.z);
  if (view.camera->getTarget() == at) return;
  view.camera->setTarget(at);
  changed();
}

Vector3 IrrlichtEngine::GetCameraPosition(Id viewport) const {
  if (viewport < 1 || viewport > static_cast<Id>(viewports_.size())) return {};
  const core::vector3df p = viewports_[viewport - 1].camera->getPosition();
  return Vector3{p.X, p.Y, p.Z};
}

Vector3 IrrlichtEngine::GetCameraLookAt(Id viewport) const {
  if (viewport < 1 || viewport > static_cast<Id>(viewports_.size())) return {};
  const core::vector3df p = viewports_[viewport - 1].camera->getTarget();
  return Vector3{p.X, p.Y, p.Z};
}

void IrrlichtEngine::SetCurrentViewport(Id viewport) { current_ = viewport; }

void IrrlichtEngine::Clear(bool depthOnly) {
  steps_.clear();
  clearColour_ = !depthOnly;
  for (auto& [id, s] : shapes_) s.drawThisFrame = false;
  for (auto& [id, land] : lands_) land.drawThisFrame = false;
  for (auto& [id, c] : copies_) c.drawThisFrame = false;
}

bool IrrlichtEngine::SceneChanged(Id viewport) const {
  if (viewport < 1 || viewport > static_cast<Id>(viewports_.size())) return false;
  const Viewport& view = viewports_[viewport - 1];
  if (view.presentedChanges != changes()) return true;
  for (const auto& [id, s] : shapes_)
    if (s.node && s.currentRange >= 0 && s.speed != 0 &&
        s.ranges[s.currentRange].first != s.ranges[s.currentRange].last)
      return true;
  return false;
}

void IrrlichtEngine::DrawTexture(Id texture, float x1, float y1, float x2, float y2, Colour4 c1,
                                 Colour4 c2, Colour4 c3, Colour4 c4, float u1, float v1, float u2,
                                 float v2) {
  const auto found = textures_.find(texture);
  if (found == textures_.end() || !found->second.texture) return;
  const auto size = found->second.texture->getOriginalSize();
  DrawStep step;
  step.texture = texture;
  // Irrlicht's corner order: upper left, lower left, lower right, upper right.
  step.corners[0] = ToSColor(c1);
  step.corners[1] = ToSColor(c4);
  step.corners[2] = ToSColor(c3);
  step.corners[3] = ToSColor(c2);
  // Pixels are counted from 1 and both ends are drawn: (1, 1, W, H) covers a W x H view.
  step.to =
      core::rect<s32>(static_cast<s32>(std::lround(x1)) - 1, static_cast<s32>(std::lround(y1)) - 1,
                      static_cast<s32>(std::lround(x2)), static_cast<s32>(std::lround(y2)));
  step.from =
      core::rect<s32>(static_cast<s32>(u1 * size.Width), static_cast<s32>(v1 * size.Height),
                      static_cast<s32>(u2 * size.Width), static_cast<s32>(v2 * size.Height));
  steps_.push_back(step);
}

void IrrlichtEngine::prepareScene(const Viewport& view) {
  for (auto& [id, s] : shapes_)
    if (s.node) s.node->setVisible(s.drawThisFrame);
  for (auto& [id, land] : lands_)
    if (land.node) {
      land.node->setVisible(land.drawThisFrame);
      land.node->setMaterialFlag(video::EMF_LIGHTING, lighting_);
    }
  const video::SColorf ambient = scene_->getAmbientLight();
  for (auto& [id, s] : shapes_) {
    if (!s.drawThisFrame || !s.node) continue;
    blendMorphs(s);
    wearMaterials(s);
    s.node->setMaterialFlag(video::EMF_LIGHTING, lighting_);
    // A material that glows full white shows its picture as it is: no lamp can add to it, and
    // it takes no highlight (OpenGL would add its specular over the picture: a white sky).
    for (u32 i = 0; i < s.node->getMaterialCount(); ++i) {
      video::SMaterial& m = s.node->getMaterial(i);
      const video::SColor glow = m.EmissiveColor;
      if (glow.getRed() == 255 && glow.getGreen() == 255 && glow.getBlue() == 255)
        m.Lighting = false;
      // The lamps add a highlight to the light a picture is lit by: where the ambient light
      // alone lights a material at full (the characters' skin), none shows. OpenGL would add
      // it over the picture instead and wash the bodies out pale.
      if (m.AmbientColor.getRed() * ambient.r >= 254.5f &&
          m.AmbientColor.getGreen() * ambient.g >= 254.5f &&
          m.AmbientColor.getBlue() * ambient.b >= 254.5f)
        m.SpecularColor = video::SColor(255, 0, 0, 0);
    }
    // Normals scaled with their shape (the head at 0.1) would light it ten times over under
    // OpenGL and a tenth as much in the software renderer.
    s.node->setMaterialFlag(video::EMF_NORMALIZE_NORMALS, true);
  }
  dropUnwornFaded();
  animateShapes();
  prepareCopies(view);
}

void IrrlichtEngine::renderScene(Viewport& view, const core::rect<s32>* part, bool cutFaces,
                                 bool hide, Layer layer) {
  scene_->setActiveCamera(view.camera);
  // A land's part under OpenGL is drawn with the whole view's projection, the viewport moved so
  // that the part's pixels fall on its target: each pixel is drawn exactly as the whole frame
  // draws it, where a narrowed projection would round the faces' edges a little otherwise. The
  // tiles of copies outside the part are left out all the same.
  const bool exact = part && !cutFaces && driver_->getDriverType() == video::EDT_OPENGL;
  std::optional<scene::SViewFrustum> cut;  // the part's own view, for an exact part
  // For a part, only the faces that reach it are handed to the renderer.
  std::vector<core::array<u16>*> allFaces;
  if (view.target) {
    const auto size = view.target->getSize();
    view.camera->setAspectRatio(static_cast<f32>(size.Width) / static_cast<f32>(size.Height));
    if (part && cutFaces) allFaces = keepFacesIn(view, *part);
    // A part of the view: the projection narrowed to the part's rectangle, so that each of the
    // part's pixels is the same pixel of the whole view. The software renderer spreads a view
    // over its width less three quarters of a pixel (Irrlicht's buildNDCToDCMatrix).
    if (part) {
      const f32 inset = driver_->getDriverType() == video::EDT_BURNINGSVIDEO ? 0.75f : 0;
      const f32 w = static_cast<f32>(size.Width) - inset, h = static_cast<f32>(size.Height) - inset;
      const f32 partW = static_cast<f32>(part->getWidth()) - inset,
                partH = static_cast<f32>(part->getHeight()) - inset;
      const f32 scaleX = w / partW, moveX = (w - 2 * part->UpperLeftCorner.X - partW) / partW;
      const f32 scaleY = h / partH, moveY = (partH - h + 2 * part->UpperLeftCorner.Y) / partH;
      core::matrix4 projection = view.camera->getProjectionMatrix();
      for (int row = 0; row < 4; ++row) {
        f32* m = projection.pointer() + row * 4;
        m[0] = scaleX * m[0] + moveX * m[3];
        m[1] = scaleY * m[1] + moveY * m[3];
      }
      // The camera stands where it stood for the kept frame, so its view matrix holds.
      if (exact)
        cut.emplace(projection * view.camera->getViewMatrix());
      else
        view.camera->setProjectionMatrix(projection);
    }
  }
  // The view's own place for a light holds for this drawing only.
  scene::ILightSceneNode* moved = view.light >= 0 ? lights_[view.light] : nullptr;
  const core::vector3df home = moved ? moved->getPosition() : core::vector3df();
  if (moved) {
    moved->setPosition(view.lightAt);
    moved->updateAbsolutePosition();
  }
  // One layer of a land's frame: the other's shapes (and for the moving layer, the ground) left
  // out of this drawing.
  std::vector<scene::ISceneNode*> leftOut;
  if (layer == Layer::Still || layer == Layer::Moving) {
    for (auto& [id, s] : shapes_) {
      scene::ISceneNode* shown = s.shown();
      if (!s.drawThisFrame || !s.node || !shown || !shown->isVisible()) continue;
      const bool moving =
          std::binary_search(view.stillLeavesOut.begin(), view.stillLeavesOut.end(), id);
      if (moving == (layer == Layer::Moving)) continue;
      shown->setVisible(false);
      leftOut.push_back(shown);
    }
    if (layer == Layer::Moving) {
      for (auto& [id, land] : lands_)
        if (land.node) land.node->setVisible(false);
      hideCopies();
    }
  }
  // A shape round the camera (the sky) stands behind all the others: drawn after them, its
  // hidden pixels fail the depth test before they are shaded, where drawn in the scene's own
  // order (by picture) it could come first and be painted over almost everywhere.
  std::vector<scene::ISceneNode*> around;
  const core::vector3df eye = view.camera->getPosition();
  for (auto& [id, s] : shapes_) {
    // A skinned shape stands in the scene as its drawing, with its node's materials.
    scene::ISceneNode* shown = s.shown();
    if (!s.drawThisFrame || !s.node || !shown || !shown->isVisible()) continue;
    shown->updateAbsolutePosition();
    if (!shown->getTransformedBoundingBox().isPointInside(eye)) continue;
    // Drawn outside the scene's passes, a see-through group would not be drawn at all.
    if (seeThrough(s)) continue;
    shown->setVisible(false);
    around.push_back(shown);
  }
  // Under an exact part, the shapes and tiles of copies wholly outside it are left out.
  std::vector<scene::ISceneNode*> outside;
  if (cut) {
    cutCopies(cut);
    for (auto& [id, s] : shapes_) {
      scene::ISceneNode* shown = s.shown();
      if (!s.drawThisFrame || !shown || !shown->isVisible() ||
          !OutsideFrustum(*cut, shown->getTransformedBoundingBox()))
        continue;
      shown->setVisible(false);
      outside.push_back(shown);
    }
  }
  // OpenGL counts the target's rows from its foot.
  if (exact && view.target)
    glViewport(-part->UpperLeftCorner.X,
               part->LowerRightCorner.Y - static_cast<s32>(view.target->getSize().Height),
               static_cast<GLsizei>(view.target->getSize().Width),
               static_cast<GLsizei>(view.target->getSize().Height));
  if (!(part && cutFaces && around.empty() && drawSeeThroughOverSolids(view, *part)))
    scene_->drawAll();
  for (scene::ISceneNode* node : around) {
    node->setVisible(true);
    node->render();
  }
  if (exact) {
    glViewport(0, 0, part->getWidth(), part->getHeight());
    cutCopies(std::nullopt);
    for (scene::ISceneNode* node : outside) node->setVisible(true);
  }
  for (scene::ISceneNode* node : leftOut) node->setVisible(true);
  for (size_t i = 0; i < allFaces.size(); ++i) allFaces[i]->swap(view.partFaces[i]);
  if (part && view.target) {
    const auto size = view.target->getSize();
    view.camera->setAspectRatio(static_cast<f32>(size.Width) / static_cast<f32>(size.Height));
  }
  if (moved) {
    moved->setPosition(home);
    moved->updateAbsolutePosition();
  }
  if (!lines_.empty()) {
    driver_->setTransform(video::ETS_WORLD, core::IdentityMatrix);
    video::SMaterial plain;
    plain.Lighting = false;
    driver_->setMaterial(plain);
    for (const Line& line : lines_) driver_->draw3DLine(line.from, line.to, line.colour);
  }
  if (hide) hideScene();
}

void IrrlichtEngine::hideScene() {
  for (auto& [id, s] : shapes_) {
    if (s.node) s.node->setVisible(false);
    if (s.drawing) s.drawing->setVisible(false);
  }
  for (auto& [id, land] : lands_)
    if (land.node) land.node->setVisible(false);
  hideCopies();
}

namespace {

// `count` pixels from `from` to `to`, made opaque; four at a time, which the compiler does not
// do by itself for a loop of unknown length at our optimisation level.
void CopyOpaque(const u32* from, QRgb* to, int count) {
  using Four = u32 __attribute__((vector_size(16)));
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    Four pixels;
    std::memcpy(&pixels, from + x, sizeof pixels);
    pixels |= 0xff000000u;
    std::memcpy(to + x, &pixels, sizeof pixels);
  }
  for (; x < count; ++x) to[x] = 0xff000000u | from[x];
}

// The render target's picture into the rectangle `into` of `frame`, row by row (a rectangle
// larger than the target repeats its last row and column), opaque whatever alpha the renderer
// left; black when the target cannot be read.
void CopyFrame(video::ITexture& target, QImage& frame, const QRect& into) {
  const auto* pixels = static_cast<const u32*>(target.lock(video::ETLM_READ_ONLY));
  if (!pixels) {
    for (int y = into.top(); y <= into.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y)) + into.left();
      std::fill(row, row + into.width(), 0xff000000u);
    }
    return;
  }
  const int pitch = static_cast<int>(target.getPitch() / 4);
  const int rows = static_cast<int>(target.getSize().Height);
  const int width = into.width(), height = into.height();
  const int copied = std::min(width, pitch);
  uchar* const top = frame.bits() + static_cast<qsizetype>(into.top()) * frame.bytesPerLine();
  for (int y = 0; y < height; ++y) {
    const u32* from = pixels + static_cast<size_t>(std::min(y, rows - 1)) * pitch;
    auto* to = reinterpret_cast<QRgb*>(top + static_cast<qsizetype>(y) * frame.bytesPerLine()) +
               into.left();
    CopyOpaque(from, to, copied);
    std::fill(to + copied, to + width, 0xff000000u | from[pitch - 1]);
  }
  target.unlock();
}

// The side of the squares a changed part is widened to, so that a mouth's parts come in few
// sizes, each with its render target made once.
constexpr s32 kPartGrid = 16;

// The cells of a part that the moved faces reach, from the part's render target into the
// rectangle `into` of `frame`: the rest of the part shows what it showed.
void CopyCells(video::ITexture& target, QImage& frame, const QRect& into, const PartCells& cells) {
  const auto* pixels = static_cast<const u32*>(target.lock(video::ETLM_READ_ONLY));
  if (!pixels) return;
  const int pitch = static_cast<int>(target.getPitch() / 4);
  const int width = std::min(into.width(), pitch);
  const int height = std::min(into.height(), static_cast<int>(target.getSize().Height));
  for (int row = 0; row < cells.rows; ++row)
    for (int column = 0; column < cells.columns;) {
      if (!cells.marked[static_cast<size_t>(row) * cells.columns + column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < cells.columns &&
             cells.marked[static_cast<size_t>(row) * cells.columns + column])
        ++column;
      const int x = first * kPartCell, count = std::min(column * kPartCell, width) - x;
      for (int y = row * kPartCell; y < std::min((row + 1) * kPartCell, height); ++y)
        CopyOpaque(pixels + static_cast<size_t>(y) * pitch + x,
                   reinterpret_cast<QRgb*>(frame.scanLine(into.top() + y)) + into.left() + x,
                   count);
    }
  target.unlock();
}
// Whether a frame draws pictures behind its scene, which its parts can take from a backdrop.
bool BackdropDrawn(const std::vector<DrawStep>& steps) {
  const auto scene = std::find_if(steps.begin(), steps.end(), [](const DrawStep& step) {
    return step.kind == DrawStep::Scene;
  });
  return scene != steps.begin() && scene != steps.end();
}

// A changed part covering more than this share of the view is drawn with the whole view.
constexpr double kLargestPart = 0.5;

// The buffers a morphing shape is drawn from, as last blended and skinned (none for a shape
// without morphs, which only a change of another kind moves).
const scene::IMesh* DrawnMesh(const Shape& s) {
  if (s.targets.empty()) return nullptr;
  if (s.own) return s.own;
  return s.skinned && s.node ? s.node->getMesh() : nullptr;
}

// The shape's target weights kept with what a view shows of it.
void KeepWeights(const Shape& s, ShownShape& kept) {
  kept.weights.resize(s.targets.size());
  for (size_t t = 0; t < s.targets.size(); ++t) kept.weights[t] = s.targets[t].weight;
}

// Where each face of the group `b` with a vertex that `target` moves starts in the group's
// list, found once for the list as it stands (`marks` is room for the search).
const std::vector<u32>& MovedFaces(MorphTarget& target, u32 b, const scene::IMeshBuffer& buffer,
                                   std::vector<char>& marks) {
  static const std::vector<u32> kNone;
  if (b >= target.moved.size()) return kNone;
  if (target.facesOf.size() != target.moved.size()) {
    target.facesOf.assign(target.moved.size(), ~u32{0});
    target.movedFaces.assign(target.moved.size(), {});
  }
  std::vector<u32>& faces = target.movedFaces[b];
  if (target.facesOf[b] == buffer.getIndexCount()) return faces;
  marks.assign(buffer.getVertexCount(), 0);
  for (const u32 v : target.moved[b])
    if (v < marks.size()) marks[v] = 1;
  faces.clear();
  const u16* indices = buffer.getIndices();
  for (u32 i = 0; i + 2 < buffer.getIndexCount(); i += 3)
    if ((indices[i] < marks.size() && marks[indices[i]]) ||
        (indices[i + 1] < marks.size() && marks[indices[i + 1]]) ||
        (indices[i + 2] < marks.size() && marks[indices[i + 2]]))
      faces.push_back(i);
  target.facesOf[b] = buffer.getIndexCount();
  StampLists(target);
  return faces;
}

// `list` (ascending) merged into the ascending `into`, each entry once; `spare` is room for it.
void Merge(std::vector<u32>& into, const std::vector<u32>& list, std::vector<u32>& spare) {
  spare.clear();
  std::set_union(into.begin(), into.end(), list.begin(), list.end(), std::back_inserter(spare));
  into.swap(spare);
}

// A vertex's place on the screen when it lies behind the camera.
constexpr f32 kBehindCamera = -1e30f;

// How much farther than a solid a see-through face must lie to be left out as hidden: many
// steps of a 24-bit depth buffer, far more than a depth worked out here differs from OpenGL's.
constexpr f32 kHiddenDepth = 1e-5f;

// Where a point of the world lies on a view of `size` pixels, as its camera sees it: none for a
// point behind the camera.
class ScreenPlace {
 public:
  ScreenPlace(const scene::ICameraSceneNode& camera, core::dimension2du size)
      : halfW_(static_cast<f32>(size.Width) / 2), halfH_(static_cast<f32>(size.Height) / 2) {
    camera_ = camera.getProjectionMatrix();
    camera_ *= camera.getViewMatrix();
  }
  // As the camera will see it in the frame about to be drawn: its own matrices are brought up
  // to date only when a scene is drawn, so they are worked out here as it works them out.
  static ScreenPlace ahead(scene::ICameraSceneNode& camera, core::dimension2du size) {
    ScreenPlace place(camera, size);
    camera.updateAbsolutePosition();
    const core::vector3df eye = camera.getAbsolutePosition(), target = camera.getTarget();
    core::vector3df up = camera.getUpVector();
    up.normalize();
    if (core::equals(std::fabs((target - eye).normalize().dotProduct(up)), 1.f)) up.X += 0.5f;
    core::matrix4 sees;
    sees.buildCameraLookAtMatrixLH(eye, target, up);
    place.camera_.buildProjectionMatrixPerspectiveFovLH(
        camera.getFOV(), static_cast<f32>(size.Width) / static_cast<f32>(size.Height),
        camera.getNearValue(), camera.getFarValue());
    place.camera_ *= sees;
    return place;
  }
  std::optional<core::vector2df> of(const core::matrix4& world, core::vector3df at) const {
    world.transformVect(at);
    f32 clip[4] = {at.X, at.Y, at.Z, 1};
    camera_.multiplyWith1x4Matrix(clip);
    if (clip[3] <= 0) return std::nullopt;
    return core::vector2df(halfW_ + halfW_ * clip[0] / clip[3],
                           halfH_ - halfH_ * clip[1] / clip[3]);
  }

 private:
  core::matrix4 camera_;
  f32 halfW_, halfH_;
};

// Where a buffer of the shape is drawn in the world.
core::matrix4 BufferPlace(const Shape& s, u32 buffer) {
  core::matrix4 place = s.node->getAbsoluteTransformation();
  if (!s.own && s.skinned)
    place *= static_cast<const scene::SSkinMeshBuffer*>(s.node->getMesh()->getMeshBuffer(buffer))
                 ->Transformation;
  return place;
}

}  // namespace

video::ITexture* IrrlichtEngine::partTarget(Viewport& view, core::dimension2du size) {
  const auto key = std::make_pair(size.Width, size.Height);
  const auto found = view.parts.find(key);
  if (found != view.parts.end()) return found->second;
  const std::string name =
      "part:" + view.name + ":" + std::to_string(size.Width) + "x" + std::to_string(size.Height);
  video::ITexture* target =
      driver_->addRenderTargetTexture(size, name.c_str(), video::ECF_A8R8G8B8);
  if (target) view.parts[key] = target;
  return target;
}

std::vector<core::array<u16>*> IrrlichtEngine::keepFacesIn(Viewport& view,
                                                           const core::rect<s32>& part) {
  std::vector<core::array<u16>*> swapped;
  const PartCells& cells = view.cells;
  // A part frame moves no face from outside its part: a face that moves widens the part over
  // where it was. So the faces that met a part's rectangle hold every face that can reach the
  // cells of the parts after it with the same rectangle, until a whole frame or a part cut by
  // the view's edges comes between.
  if (!view.candidatesHold || view.candidatesFor != part) {
    view.candidates.clear();
    view.candidatesFor = part;
    view.candidatesHold = true;
  }
  for (auto& [id, s] : shapes_) {
    if (!s.drawThisFrame || !s.node || (!s.own && !s.skinned)) continue;
    const auto screen = view.screen.find(id);
    if (screen == view.screen.end()) continue;
    scene::IMesh* mesh = s.own ? static_cast<scene::IMesh*>(s.own) : s.node->getMesh();
    for (u32 b = 0; b < mesh->getMeshBufferCount() && b < screen->second.size(); ++b) {
      scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
      const std::vector<core::vector2df>& at = screen->second[b];
      if (buffer->getIndexType() != video::EIT_16BIT || at.size() != buffer->getVertexCount())
        continue;
      core::array<u16>& faces = s.own ? static_cast<scene::SMeshBuffer*>(buffer)->Indices
                                      : static_cast<scene::SSkinMeshBuffer*>(buffer)->Indices;
      // The cells a face reaches, widened by a pixel each way (an empty rectangle when it
      // misses them); false for a face with a vertex behind the camera, which is kept.
      const auto faceCells = [&](u16 a, u16 b2, u16 c, core::rect<s32>& under) {
        if (at[a].X == kBehindCamera || at[b2].X == kBehindCamera || at[c].X == kBehindCamera)
          return false;
        const core::rect<f32> box(
            std::min({at[a].X, at[b2].X, at[c].X}), std::min({at[a].Y, at[b2].Y, at[c].Y}),
            std::max({at[a].X, at[b2].X, at[c].X}), std::max({at[a].Y, at[b2].Y, at[c].Y}));
        under = cells.reach(part, box, 1);
        return true;
      };
      const auto empty = [](const core::rect<s32>& r) {
        return r.UpperLeftCorner.X > r.LowerRightCorner.X ||
               r.UpperLeftCorner.Y > r.LowerRightCorner.Y;
      };
      // The faces the renderer would cull are not handed to it: it would shade their
      // vertices first. Clockwise on the screen is the front; a face seen almost edge-on is
      // kept, whichever way rounding turns it.
      const video::SMaterial* material =
          b < s.node->getMaterialCount() ? &s.node->getMaterial(b) : nullptr;
      const bool cullBack = material && material->BackfaceCulling;
      const bool cullFront = material && material->FrontfaceCulling;
      constexpr f32 kEdgeOn = 0.01f;  // twice the area, in square pixels
      const auto culled = [&](u16 a, u16 b2, u16 c) {
        const f32 turn =
            (at[b2].X - at[a].X) * (at[c].Y - at[a].Y) - (at[c].X - at[a].X) * (at[b2].Y - at[a].Y);
        return (cullBack && turn < -kEdgeOn) || (cullFront && turn > kEdgeOn);
      };
      const size_t group = swapped.size();
      if (view.candidates.size() <= group) view.candidates.resize(group + 1);
      PartCandidates& candidates = view.candidates[group];
      // A shape without morphs stands where it stood on the screen until a whole frame.
      const bool still = s.targets.empty();
      if (candidates.faces != &faces || candidates.indices != faces.size() ||
          candidates.still != still) {
        candidates.faces = &faces;
        candidates.indices = faces.size();
        candidates.still = still;
        candidates.starts.clear();
        candidates.reaches.clear();
        core::rect<s32> under;
        for (u32 i = 0; i + 2 < faces.size(); i += 3) {
          const bool onScreen = faceCells(faces[i], faces[i + 1], faces[i + 2], under);
          if (onScreen && (empty(under) || (still && culled(faces[i], faces[i + 1], faces[i + 2]))))
            continue;
          candidates.starts.push_back(i);
          if (still)
            candidates.reaches.push_back(onScreen ? under : core::rect<s32>(-1, -1, -1, -1));
        }
      }
      // A face with a vertex that moved for this part reaches marked cells: its box, where it
      // was and where it is, marked them (markCells). Only whether it is culled is asked.
      std::vector<char>& movedNow = view.movedForPart;
      movedNow.assign(still ? 0 : at.size(), 0);
      if (!still)
        if (const auto kept = view.shown.find(id);
            kept != view.shown.end() && b < kept->second.moved.size())
          for (const u32 v : kept->second.moved[b])
            if (v < movedNow.size()) movedNow[v] = 1;
      if (view.partFaces.size() <= swapped.size()) view.partFaces.emplace_back();
      core::array<u16>& kept = view.partFaces[swapped.size()];
      kept.set_used(faces.size());
      u16* out = kept.pointer();
      u32 count = 0;
      for (size_t k = 0; k < candidates.starts.size(); ++k) {
        const u32 i = candidates.starts[k];
        const u16 a = faces[i], b2 = faces[i + 1], c = faces[i + 2];
        if (still) {
          const core::rect<s32>& under = candidates.reaches[k];
          if (under.UpperLeftCorner.X >= 0 && !cells.anyMarked(under)) continue;
        } else if (movedNow[a] || movedNow[b2] || movedNow[c]) {
          if (culled(a, b2, c)) continue;
        } else {
          core::rect<s32> under;
          if (faceCells(a, b2, c, under) &&
              (empty(under) || !cells.anyMarked(under) || culled(a, b2, c)))
            continue;
        }
        out[count++] = a;
        out[count++] = b2;
        out[count++] = c;
      }
      kept.set_used(count);
      faces.swap(kept);
      swapped.push_back(&faces);
    }
  }
  return swapped;
}

bool IrrlichtEngine::drawSeeThroughOverSolids(Viewport& view, const core::rect<s32>& part) {
  if (driver_->getDriverType() != video::EDT_OPENGL) return false;
  // The shapes whose every group is see-through, and the solid ones: a shape with groups of
  // both kinds is drawn as the scene draws it.
  std::vector<std::pair<Id, Shape*>> blended;
  std::vector<scene::ISceneNode*> solid;
  for (auto& [id, s] : shapes_) {
    scene::ISceneNode* shown = s.shown();
    if (!s.drawThisFrame || !s.node || !shown || !shown->isVisible()) continue;
    u32 seeThrough = 0;
    for (u32 i = 0; i < s.node->getMaterialCount(); ++i)
      seeThrough += IsSeeThrough(*driver_, s.node->getMaterial(i)) ? 1 : 0;
    if (seeThrough == 0) {
      solid.push_back(shown);
      continue;
    }
    if (seeThrough != s.node->getMaterialCount() || (!s.own && !s.skinned) ||
        view.screen.find(id) == view.screen.end())
      return false;
    blended.emplace_back(id, &s);
  }
  if (blended.empty() || solid.empty()) return false;
  for (const auto& [id, s] : blended) s->shown()->setVisible(false);
  scene_->drawAll();
  for (const auto& [id, s] : blended) s->shown()->setVisible(true);
  // The depth the solid shapes left in the part's target.
  const s32 width = part.getWidth(), height = part.getHeight();
  std::vector<f32>& depth = view.solidDepth;
  depth.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  while (glGetError() != GL_NO_ERROR) {}
  glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
  const bool depthRead = glGetError() == GL_NO_ERROR;
  // OpenGL counts the rows from the foot.
  const auto solidAt = [&](s32 x, s32 y) {
    return depth[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                 static_cast<size_t>(x)];
  };
  for (const auto& [id, s] : blended) {
    if (!depthRead) break;
    const auto& screen = view.screen.at(id);
    scene::IMesh* mesh = s->own ? static_cast<scene::IMesh*>(s->own) : s->node->getMesh();
    for (u32 b = 0; b < mesh->getMeshBufferCount() && b < screen.size(); ++b) {
      scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
      const u8 test = s->node->getMaterial(b).ZBuffer;
      const std::vector<core::vector2df>& at = screen[b];
      if ((test != static_cast<u8>(video::ECFN_LESSEQUAL) &&
           test != static_cast<u8>(video::ECFN_LESS)) ||
          buffer->getIndexType() != video::EIT_16BIT || at.size() != buffer->getVertexCount())
        continue;
      core::matrix4 clip = view.camera->getProjectionMatrix();
      clip *= view.camera->getViewMatrix();
      clip *= BufferPlace(*s, b);
      const f32* m = clip.pointer();
      // A vertex's depth as the depth buffer holds it: the projection's, 0 at the near plane
      // and 1 at the far one, taken by OpenGL as running from -1 to 1. Below 0 behind the eye.
      const auto depthOf = [&](u16 v) {
        const core::vector3df& p = buffer->getPosition(v);
        const f32 z = m[2] * p.X + m[6] * p.Y + m[10] * p.Z + m[14];
        const f32 w = m[3] * p.X + m[7] * p.Y + m[11] * p.Z + m[15];
        return w > 0 ? 0.5f + 0.5f * z / w : -1.0f;
      };
      // A face is left out where a solid lies nearer at every pixel its box on the view
      // reaches, widened by a pixel: none of its pixels would pass the depth test (a face
      // wholly off the part draws none either).
      const auto hidden = [&](u16 a, u16 b2, u16 c) {
        if (at[a].X == kBehindCamera || at[b2].X == kBehindCamera || at[c].X == kBehindCamera)
          return false;
        const f32 nearest = std::min({depthOf(a), depthOf(b2), depthOf(c)}) - kHiddenDepth;
        if (nearest <= 0) return false;
        // The column or row of the part a place along the view lies in; far off it, soundly.
        const auto cell = [](f32 v, s32 origin) {
          return static_cast<s32>(std::floor(std::clamp(v, -1e6f, 1e6f))) - origin;
        };
        const s32 left =
            std::max(0, cell(std::min({at[a].X, at[b2].X, at[c].X}) - 1, part.UpperLeftCorner.X));
        const s32 right = std::min(
            width - 1, cell(std::max({at[a].X, at[b2].X, at[c].X}) + 1, part.UpperLeftCorner.X));
        const s32 top =
            std::max(0, cell(std::min({at[a].Y, at[b2].Y, at[c].Y}) - 1, part.UpperLeftCorner.Y));
        const s32 bottom = std::min(
            height - 1, cell(std::max({at[a].Y, at[b2].Y, at[c].Y}) + 1, part.UpperLeftCorner.Y));
        for (s32 y = top; y <= bottom; ++y)
          for (s32 x = left; x <= right; ++x)
            if (solidAt(x, y) >= nearest) return false;
        return true;
      };
      core::array<u16>& faces = s->own ? static_cast<scene::SMeshBuffer*>(buffer)->Indices
                                       : static_cast<scene::SSkinMeshBuffer*>(buffer)->Indices;
      u32 kept = 0;
      for (u32 i = 0; i + 2 < faces.size(); i += 3) {
        const u16 a = faces[i], b2 = faces[i + 1], c = faces[i + 2];
        if (hidden(a, b2, c)) continue;
        faces[kept++] = a;
        faces[kept++] = b2;
        faces[kept++] = c;
      }
      faces.set_used(kept);
      buffer->setDirty(scene::EBT_INDEX);
    }
  }
  for (scene::ISceneNode* node : solid) node->setVisible(false);
  scene_->drawAll();
  for (scene::ISceneNode* node : solid) node->setVisible(true);
  return true;
}

void IrrlichtEngine::projectShown(Viewport& view, core::dimension2du size) {
  view.screen.clear();
  view.candidatesHold = false;
  const ScreenPlace place(*view.camera, size);
  for (const Id id : view.presentedShapes) {
    const Shape& s = shapes_.at(id);
    if (!s.own && !s.skinned) continue;
    const scene::IMesh* mesh = s.own ? static_cast<const scene::IMesh*>(s.own) : s.node->getMesh();
    auto& buffers = view.screen[id];
    buffers.resize(mesh->getMeshBufferCount());
    for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
      const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
      const core::matrix4 world = BufferPlace(s, b);
      buffers[b].resize(buffer->getVertexCount());
      for (u32 v = 0; v < buffer->getVertexCount(); ++v)
        buffers[b][v] = place.of(world, buffer->getPosition(v))
                            .value_or(core::vector2df(kBehindCamera, kBehindCamera));
    }
  }
}

void IrrlichtEngine::keepShown(Viewport& view, bool partOnly) {
  // A part frame draws the shapes of the kept frame, their groups as large as they were, and
  // tells the vertices that moved from those that stand where they were kept.
  if (partOnly) {
    for (auto& [id, kept] : view.shown) {
      KeepWeights(shapes_.at(id), kept);
      const scene::IMesh* mesh = DrawnMesh(shapes_.at(id));
      for (u32 b = 0; b < kept.moved.size(); ++b) {
        if (!mesh || b >= mesh->getMeshBufferCount()) break;
        const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
        for (const u32 v : kept.moved[b]) {
          kept.positions[b][v] = buffer->getPosition(v);
          kept.normals[b][v] = buffer->getNormal(v);
        }
        kept.moved[b].clear();
      }
    }
    return;
  }
  // Written over what was kept for the frame before, so that a frame allocates nothing.
  for (auto entry = view.shown.begin(); entry != view.shown.end();) {
    const auto found = shapes_.find(entry->first);
    const bool gone = found == shapes_.end() || !DrawnMesh(found->second) ||
                      std::find(view.presentedShapes.begin(), view.presentedShapes.end(),
                                entry->first) == view.presentedShapes.end();
    entry = gone ? view.shown.erase(entry) : std::next(entry);
  }
  for (const Id id : view.presentedShapes) {
    const scene::IMesh* mesh = DrawnMesh(shapes_.at(id));
    if (!mesh) continue;
    ShownShape& kept = view.shown[id];
    KeepWeights(shapes_.at(id), kept);
    kept.positions.resize(mesh->getMeshBufferCount());
    kept.normals.resize(mesh->getMeshBufferCount());
    kept.moved.resize(mesh->getMeshBufferCount());
    for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
      const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
      kept.moved[b].clear();
      kept.positions[b].resize(buffer->getVertexCount());
      kept.normals[b].resize(buffer->getVertexCount());
      for (u32 v = 0; v < buffer->getVertexCount(); ++v) {
        kept.positions[b][v] = buffer->getPosition(v);
        kept.normals[b][v] = buffer->getNormal(v);
      }
    }
  }
}

bool IrrlichtEngine::landOrCopiesDrawn() const {
  return std::any_of(lands_.begin(), lands_.end(),
                     [](const auto& entry) { return entry.second.drawThisFrame; }) ||
         std::any_of(copies_.begin(), copies_.end(),
                     [](const auto& entry) { return entry.second.drawThisFrame; });
}

void IrrlichtEngine::shapeMoved(Shape& s) {
  changed();
  ++moveChanges_;
  s.movedAt = changes();
}

std::vector<Id> IrrlichtEngine::groundDrawn() const {
  std::vector<Id> drawn;
  for (const auto& [id, land] : lands_)
    if (land.drawThisFrame) drawn.push_back(id);
  for (const auto& [id, c] : copies_)
    if (c.drawThisFrame) drawn.push_back(id);
  return drawn;
}

std::vector<Id> IrrlichtEngine::shapesDrawn() const {
  std::vector<Id> drawn;
  for (const auto& [id, s] : shapes_)
    if (s.drawThisFrame && s.node) drawn.push_back(id);
  return drawn;
}

bool IrrlichtEngine::seeThrough(const Shape& s) const {
  for (u32 i = 0; i < s.node->getMaterialCount(); ++i)
    if (IsSeeThrough(*driver_, s.node->getMaterial(i))) return true;
  return false;
}

std::map<Id, std::optional<core::rect<f32>>> IrrlichtEngine::shapeBoxes(const Viewport& view,
                                                                        core::dimension2du size) {
  std::map<Id, std::optional<core::rect<f32>>> boxes;
  const ScreenPlace place = ScreenPlace::ahead(*view.camera, size);
  for (auto& [id, s] : shapes_) {
    if (!s.drawThisFrame || !s.node) continue;
    scene::ISceneNode* shown = s.shown() ? s.shown() : s.node;
    if (s.skinned) s.node->updateAbsolutePosition();
    shown->updateAbsolutePosition();
    core::vector3df corners[8];
    shown->getTransformedBoundingBox().getEdges(corners);
    std::optional<core::rect<f32>>& box = boxes[id];
    box = core::rect<f32>(1e9f, 1e9f, -1e9f, -1e9f);
    for (const core::vector3df& corner : corners) {
      const std::optional<core::vector2df> at = place.of(core::IdentityMatrix, corner);
      if (!at) {
        box.reset();
        break;
      }
      box->addInternalPoint(at->X, at->Y);
    }
  }
  return boxes;
}

// The side of the squares a moved part of a land's frame is widened to: its render targets come
// in few sizes.
constexpr s32 kMovedGrid = 32;

namespace {

// Followers, running and fading shapes move by themselves.
bool MovesByItself(const Shape& s) {
  return s.poseSource || s.blendMs != 0 ||
         (s.currentRange >= 0 && s.speed != 0 &&
          s.ranges[s.currentRange].first != s.ranges[s.currentRange].last);
}

// The frames in a row in which a shape left out of the still layer may stand still before the
// layer is drawn again with it: a shape moved now and then (by the land's own steps) is drawn
// over the layer for a while, one moved once (placed) not for ever.
constexpr int kRestingFrames = 25;

}  // namespace

bool IrrlichtEngine::twoLayers(const Viewport& view) const {
  return driver_->getDriverType() == video::EDT_OPENGL && !view.stillRefused && clearColour_ &&
         lines_.empty() && std::all_of(steps_.begin(), steps_.end(), [](const DrawStep& step) {
           return step.kind == DrawStep::Scene;
         });
}

bool IrrlichtEngine::stillLayerHolds(Viewport& view, core::dimension2du size) {
  if (!view.still.kept() || view.stillSize != size ||
      changes() - view.stillChanges != moveChanges_ - view.stillMoves ||
      groundDrawn() != view.stillGround || shapesDrawn() != view.stillDrawn)
    return false;
  bool resting = false;
  for (const auto& [id, s] : shapes_) {
    if (!s.drawThisFrame || !s.node) continue;
    const bool leftOut =
        std::binary_search(view.stillLeavesOut.begin(), view.stillLeavesOut.end(), id);
    if (!leftOut && (s.movedAt > view.stillChanges || MovesByItself(s))) return false;
    if (leftOut && s.movedAt <= view.presentedChanges && !MovesByItself(s))
      resting = resting || !seeThrough(s);
  }
  view.stillResting = resting ? view.stillResting + 1 : 0;
  return view.stillResting <= kRestingFrames;
}

std::vector<Id> IrrlichtEngine::movingLayer(const Viewport& view) const {
  std::vector<Id> moving;
  for (const auto& [id, s] : shapes_) {
    if (!s.drawThisFrame || !s.node) continue;
    if (seeThrough(s) || MovesByItself(s) || s.movedAt > view.presentedChanges)
      moving.push_back(id);
  }
  return moving;
}

bool IrrlichtEngine::movedParts(const Viewport& view, core::dimension2du size,
                                const std::map<Id, std::optional<core::rect<f32>>>& boxes,
                                std::vector<core::rect<s32>>& parts) const {
  parts.clear();
  // Only OpenGL draws a part's pixels exactly as the whole frame (see renderScene).
  if (driver_->getDriverType() != video::EDT_OPENGL) return false;
  if (view.frame.isNull() || view.presentedSize != size || !clearColour_ || !lines_.empty() ||
      steps_ != view.presentedSteps || !(textBatch() == view.presentedText))
    return false;
  // Every change since the kept frame was a move of a shape, and the same things are drawn.
  if (changes() - view.presentedChanges != moveChanges_ - view.presentedMoves) return false;
  if (groundDrawn() != view.presentedGround || shapesDrawn() != view.presentedShapes) return false;
  const s32 width = static_cast<s32>(size.Width), height = static_cast<s32>(size.Height);
  // Widened by a pixel or two for the edges' rounding, then out to the grid.
  const auto down = [](f32 v) {
    return static_cast<s32>(std::floor(std::max(v - 2, -1e6f) / kMovedGrid)) * kMovedGrid;
  };
  const auto up = [](f32 v) {
    return static_cast<s32>(std::ceil(std::min(v + 2, 1e6f) / kMovedGrid)) * kMovedGrid;
  };
  for (const Id id : view.presentedShapes) {
    const Shape& s = shapes_.at(id);
    if (s.movedAt <= view.presentedChanges && !MovesByItself(s)) continue;
    const auto was = view.shapeBoxes.find(id);
    const auto now = boxes.find(id);
    if (was == view.shapeBoxes.end() || now == boxes.end() || !was->second || !now->second)
      return false;
    for (const core::rect<f32>& box : {*was->second, *now->second}) {
      // Off the view, a shape draws nothing on it.
      if (box.LowerRightCorner.X <= 0 || box.LowerRightCorner.Y <= 0 ||
          box.UpperLeftCorner.X >= static_cast<f32>(width) ||
          box.UpperLeftCorner.Y >= static_cast<f32>(height))
        continue;
      parts.emplace_back(std::clamp(down(box.UpperLeftCorner.X), 0, width),
                         std::clamp(down(box.UpperLeftCorner.Y), 0, height),
                         std::clamp(up(box.LowerRightCorner.X), 0, width),
                         std::clamp(up(box.LowerRightCorner.Y), 0, height));
    }
  }
  // Parts that meet, or that cost no more drawn as one, are drawn as one: each part draws the
  // scene's shapes and ground again, cut to it.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t a = 0; a < parts.size() && !joined; ++a)
      for (size_t b = a + 1; b < parts.size() && !joined; ++b) {
        core::rect<s32> one = parts[a];
        one.addInternalPoint(parts[b].UpperLeftCorner);
        one.addInternalPoint(parts[b].LowerRightCorner);
        if (!parts[a].isRectCollided(parts[b]) &&
            one.getArea() > parts[a].getArea() + parts[b].getArea())
          continue;
        parts[a] = one;
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
        joined = true;
      }
  }
  // What a part has under the covered corner of the view is not seen: it is cut off where that
  // leaves a rectangle.
  const s32 coveredW = static_cast<s32>(view.covered.Width),
            coveredH = static_cast<s32>(view.covered.Height);
  for (size_t i = parts.size(); i-- > 0;) {
    core::rect<s32>& part = parts[i];
    if (part.LowerRightCorner.Y <= coveredH)
      part.UpperLeftCorner.X = std::max(part.UpperLeftCorner.X, coveredW);
    else if (part.LowerRightCorner.X <= coveredW)
      part.UpperLeftCorner.Y = std::max(part.UpperLeftCorner.Y, coveredH);
    if (part.getWidth() <= 0 || part.getHeight() <= 0)
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
  }
  s64 area = 0;
  for (const core::rect<s32>& part : parts) area += part.getArea();
  return area <= kLargestPart * width * height;
}

bool IrrlichtEngine::changedPart(Viewport& view, core::dimension2du size, core::rect<s32>& part) {
  if (view.frame.isNull() || view.presentedSize != size || !clearColour_ || !lines_.empty() ||
      !textBatchEmpty() || steps_ != view.presentedSteps)
    return false;
  // Every change since the kept frame was a morph weight.
  if (changes() - view.presentedChanges != morphChanges_ - view.presentedMorphChanges) return false;
  std::vector<Id> drawn;
  for (auto& [id, s] : shapes_) {
    if (!s.drawThisFrame || !s.node) continue;
    // Followers and running shapes move by themselves.
    if (s.poseSource || (s.currentRange >= 0 && s.speed != 0 &&
                         s.ranges[s.currentRange].first != s.ranges[s.currentRange].last))
      return false;
    drawn.push_back(id);
  }
  if (drawn != view.presentedShapes || landOrCopiesDrawn()) return false;

  // The screen box of every face with a vertex that moved, where it was and where it is; the
  // moved vertices' places on the screen kept for the faces the part draws.
  const ScreenPlace place(*view.camera, size);
  f32 left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  view.movedFaces.clear();
  const auto include = [&](core::vector2df at) {
    left = std::min(left, at.X);
    right = std::max(right, at.X);
    top = std::min(top, at.Y);
    bottom = std::max(bottom, at.Y);
  };
  for (const Id id : drawn) {
    Shape& s = shapes_.at(id);
    const scene::IMesh* mesh = DrawnMesh(s);
    if (!mesh) continue;
    const auto kept = view.shown.find(id);
    const auto screen = view.screen.find(id);
    if (kept == view.shown.end() || kept->second.positions.size() != mesh->getMeshBufferCount() ||
        kept->second.moved.size() != mesh->getMeshBufferCount() || screen == view.screen.end() ||
        screen->second.size() != mesh->getMeshBufferCount())
      return false;
    // Only the vertices of the targets whose weights changed since the kept frame can have
    // moved (each vertex is blended from the same sums whatever else changed), and only the
    // faces with one of those can have moved with them: with the weights kept, only those are
    // looked at, in the order of the group's lists.
    std::vector<size_t> changedTargets;
    const bool listed = kept->second.weights.size() == s.targets.size();
    for (size_t t = 0; listed && t < s.targets.size(); ++t)
      if (s.targets[t].weight != kept->second.weights[t]) changedTargets.push_back(t);
    if (listed) kept->second.mayMove.resize(mesh->getMeshBufferCount());
    for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
      const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
      static const std::vector<u32> kNoList;
      const std::vector<u32>* mayMove = &kNoList;
      const std::vector<u32>* mayMoveFaces = &kNoList;
      if (listed) {
        // The lists merged for a frame before still hold when the same targets changed and
        // none of their lists was made again since.
        view.mergedFrom.clear();
        for (const size_t t : changedTargets) {
          MorphTarget& target = s.targets[t];
          if (b >= target.moved.size()) continue;
          MovedFaces(target, b, *buffer, view.movedVertices);
          view.mergedFrom.emplace_back(t, target.listsMade);
        }
        ShownShape::MayMove& merged = kept->second.mayMove[b];
        if (merged.from != view.mergedFrom) {
          merged.from = view.mergedFrom;
          merged.vertices.clear();
          merged.faces.clear();
          for (const auto& [t, stamp] : view.mergedFrom) {
            Merge(merged.vertices, s.targets[t].moved[b], view.merging);
            Merge(merged.faces, s.targets[t].movedFaces[b], view.merging);
          }
        }
        mayMove = &merged.vertices;
        mayMoveFaces = &merged.faces;
      }
      const auto& wasAt = kept->second.positions[b];
      const auto& wasNormal = kept->second.normals[b];
      std::vector<core::vector2df>& onScreen = screen->second[b];
      if (wasAt.size() != buffer->getVertexCount() || onScreen.size() != wasAt.size() ||
          buffer->getIndexType() != video::EIT_16BIT)
        return false;
      const core::matrix4 world = BufferPlace(s, b);
      // Which vertices moved, and where those lie on the view now (the others' entries of
      // `nowOnScreen` are never read): both the view's own, kept from group to group and frame
      // to frame, so that a part frame neither allocates nor copies a group's places.
      std::vector<char>& moved = view.movedVertices;
      std::vector<core::vector2df>& nowOnScreen = view.movedOnScreen;
      moved.assign(wasAt.size(), 0);
      if (nowOnScreen.size() < wasAt.size()) nowOnScreen.resize(wasAt.size());
      std::vector<u32>& movedList = kept->second.moved[b];
      movedList.clear();
      const auto looked = static_cast<u32>(listed ? mayMove->size() : wasAt.size());
      for (u32 k = 0; k < looked; ++k) {
        const u32 v = listed ? (*mayMove)[k] : k;
        if (v >= wasAt.size()) continue;
        moved[v] = buffer->getPosition(v) != wasAt[v] || buffer->getNormal(v) != wasNormal[v];
        if (!moved[v]) continue;
        movedList.push_back(v);
        const std::optional<core::vector2df> at = place.of(world, buffer->getPosition(v));
        if (!at || onScreen[v].X == kBehindCamera) return false;
        nowOnScreen[v] = *at;
      }
      if (movedList.empty()) continue;
      const u16* indices = buffer->getIndices();
      const u32 indexCount = buffer->getIndexCount();
      const u32 faces = listed ? static_cast<u32>(mayMoveFaces->size()) : indexCount / 3;
      for (u32 k = 0; k < faces; ++k) {
        const u32 i = listed ? (*mayMoveFaces)[k] : 3 * k;
        if (i + 2 >= indexCount) continue;
        if (!moved[indices[i]] && !moved[indices[i + 1]] && !moved[indices[i + 2]]) continue;
        core::rect<f32> face(1e9f, 1e9f, -1e9f, -1e9f);
        for (u32 k = i; k < i + 3; ++k) {
          const u16 v = indices[k];
          if (onScreen[v].X == kBehindCamera) return false;
          face.addInternalPoint(onScreen[v]);
          if (moved[v]) face.addInternalPoint(nowOnScreen[v]);
        }
        include(face.UpperLeftCorner);
        include(face.LowerRightCorner);
        view.movedFaces.push_back(face);
      }
      for (const u32 v : movedList) onScreen[v] = nowOnScreen[v];
    }
  }
  part = core::rect<s32>();
  if (left > right) return true;
  // Widened by a pixel or two for the edges' rounding, then out to the grid.
  const s32 width = static_cast<s32>(size.Width), height = static_cast<s32>(size.Height);
  const auto down = [](f32 v) {
    return static_cast<s32>(std::floor((v - 2) / kPartGrid)) * kPartGrid;
  };
  const auto up = [](f32 v) {
    return static_cast<s32>(std::ceil((v + 2) / kPartGrid)) * kPartGrid;
  };
  part = core::rect<s32>(std::clamp(down(left), 0, width), std::clamp(down(top), 0, height),
                         std::clamp(up(right), 0, width), std::clamp(up(bottom), 0, height));
  // Cut by the view's edges, the part may not hold where the faces that moved were.
  if (down(left) < 0 || down(top) < 0 || up(right) > width || up(bottom) > height)
    view.candidatesHold = false;
  if (part.getArea() > kLargestPart * width * height) return false;
  markCells(view, part);
  return true;
}

void IrrlichtEngine::markCells(Viewport& view, const core::rect<s32>& part) {
  PartCells& cells = view.cells;
  cells.columns = (part.getWidth() + kPartCell - 1) / kPartCell;
  cells.rows = (part.getHeight() + kPartCell - 1) / kPartCell;
  cells.marked.assign(static_cast<size_t>(cells.columns) * cells.rows, false);
  // A face covers the pixels whose centres it holds, all within half a pixel of its box: a
  // box widened by a pixel takes in every pixel its move can change.
  for (const core::rect<f32>& face : view.movedFaces) {
    const core::rect<s32> reach = cells.reach(part, face, 1);
    for (s32 row = reach.UpperLeftCorner.Y; row <= reach.LowerRightCorner.Y; ++row)
      for (s32 column = reach.UpperLeftCorner.X; column <= reach.LowerRightCorner.X; ++column)
        cells.marked[static_cast<size_t>(row) * cells.columns + column] = true;
  }
}

void IrrlichtEngine::coverDepth(const Viewport& view, core::dimension2du size) {
  // OpenGL's depth runs from -1 at the near plane; the software renderer's is its own.
  if (driver_->getDriverType() != video::EDT_OPENGL || view.covered.Width == 0 ||
      view.covered.Height == 0)
    return;
  const f32 right = -1 + 2 * std::min(1.0f, static_cast<f32>(view.covered.Width) / size.Width);
  const f32 bottom = 1 - 2 * std::min(1.0f, static_cast<f32>(view.covered.Height) / size.Height);
  const f32 nearest = -0.999f;
  // Kept in the engine, not on the stack: the driver may read the arrays after the call.
  coverCorners_ = {
      video::S3DVertex(-1, 1, nearest, 0, 0, -1, video::SColor(255, 0, 0, 0), 0, 0),
      video::S3DVertex(right, 1, nearest, 0, 0, -1, video::SColor(255, 0, 0, 0), 1, 0),
      video::S3DVertex(right, bottom, nearest, 0, 0, -1, video::SColor(255, 0, 0, 0), 1, 1),
      video::S3DVertex(-1, bottom, nearest, 0, 0, -1, video::SColor(255, 0, 0, 0), 0, 1)};
  static constexpr u16 kFaces[6] = {0, 1, 2, 0, 2, 3};
  video::SMaterial depthOnly;
  depthOnly.Lighting = false;
  depthOnly.BackfaceCulling = false;
  depthOnly.ZBuffer = video::ECFN_ALWAYS;
  depthOnly.ColorMask = video::ECP_NONE;
  for (const auto transform : {video::ETS_PROJECTION, video::ETS_VIEW, video::ETS_WORLD})
    driver_->setTransform(transform, core::IdentityMatrix);
  driver_->setMaterial(depthOnly);
  driver_->drawIndexedTriangleList(coverCorners_.data(), 4, kFaces, 2);
}

void IrrlichtEngine::Present() {
  VIEWPORT(current_);
  const ContextTurn turn = ownContext();
  ViewSurface* surface = ScreenLayer::View(view.name);
  core::dimension2du size(640, 480);
  if (surface && view.autoResize)
    size = core::dimension2du(static_cast<u32>(std::max(1, surface->pixelWidth())),
                              static_cast<u32>(std::max(1, surface->pixelHeight())));
  if (!view.target || view.target->getSize() != size) {
    if (view.target) driver_->removeTexture(view.target);
    const std::string name = "view:" + view.name;
    view.target = driver_->addRenderTargetTexture(size, name.c_str(), video::ECF_A8R8G8B8);
    if (!view.target) return;
  }
  device_->getTimer()->tick();
  const bool scene = std::any_of(steps_.begin(), steps_.end(),
                                 [](const DrawStep& step) { return step.kind == DrawStep::Scene; });
  const bool ground = landOrCopiesDrawn();
  if (scene) prepareScene(view);
  std::map<Id, std::optional<core::rect<f32>>> boxes;
  if (scene && ground) boxes = shapeBoxes(view, size);
  // A frame with a land in it is drawn in parts when only shapes moved; any other in part when
  // only morph weights changed. Under OpenGL it is drawn in two layers where it can be: its
  // parts only while the still layer holds, each drawing the moving shapes alone over it.
  // While changes of other kinds come frame after frame (the camera turning), a frame is drawn
  // in one and no still layer is kept: it would hold for no frame after it.
  const bool settled = changes() - view.presentedChanges == moveChanges_ - view.presentedMoves;
  const bool layers = scene && ground && twoLayers(view) && (settled || view.presentedSettled);
  const bool stillHolds = layers && stillLayerHolds(view, size);
  std::vector<core::rect<s32>> groundParts;
  bool groundPart =
      scene && ground && (stillHolds || !layers) && movedParts(view, size, boxes, groundParts);
  const Layer partLayer = layers ? Layer::Moving : Layer::All;
  // The moving shapes of a land come in parts of many sizes: past a few, the targets are made
  // afresh (before any is taken for this frame).
  constexpr size_t kMostPartTargets = 16;
  if (groundPart && view.parts.size() + groundParts.size() > kMostPartTargets) {
    for (const auto& [sized, target] : view.parts) driver_->removeTexture(target);
    view.parts.clear();
  }
  std::vector<video::ITexture*> groundTargets;
  for (size_t i = 0; groundPart && i < groundParts.size(); ++i) {
    const core::rect<s32>& r = groundParts[i];
    groundTargets.push_back(partTarget(
        view, core::dimension2du(static_cast<u32>(r.getWidth()), static_cast<u32>(r.getHeight()))));
    // Without a target for a part, the whole view is drawn.
    if (!groundTargets.back()) groundPart = false;
  }
  core::rect<s32> part;
  bool partOnly = groundPart || changedPart(view, size, part);
  // A part draws fewer tiles of copies than the kept frame, whose tiles still show, and the
  // moving layer none over the still layer, whose tiles still show.
  const bool stillDrawn = layers && !groundPart && !stillHolds;
  if (scene && !groundPart && (!layers || stillDrawn)) forgetCopiesDrawn();
  video::ITexture* into = view.target;
  if (!groundPart && partOnly && part.getArea() > 0) {
    into = partTarget(view, core::dimension2du(static_cast<u32>(part.getWidth()),
                                               static_cast<u32>(part.getHeight())));
    // Without a target for the part, the whole view is drawn.
    if (!into) {
      partOnly = false;
      into = view.target;
    }
  }
  std::vector<QRect> groundRects;
  if (groundPart) {
    // Each part into the kept frame as soon as drawn: parts of one size share a target.
    QRegion drawn;
    for (size_t i = 0; i < groundParts.size(); ++i) {
      const core::rect<s32>& r = groundParts[i];
      drawSteps(view, *groundTargets[i], &r, i + 1 == groundParts.size(), partLayer);
      groundRects.emplace_back(r.UpperLeftCorner.X, r.UpperLeftCorner.Y, r.getWidth(),
                               r.getHeight());
      CopyFrame(*groundTargets[i], view.frame, groundRects.back());
      drawn += groundRects.back();
    }
    if (groundParts.empty() && scene) hideScene();
    // The same text as the kept frame's, drawn again over the parts alone.
    if (!drawn.isEmpty()) drawTextBatch(view.frame, drawn);
    clearTextBatch();
  } else if (layers) {
    // The still layer drawn again when it no longer holds, else put back whole.
    if (stillDrawn) view.stillLeavesOut = movingLayer(view);
    drawSteps(view, *view.target, nullptr, true, stillDrawn ? Layer::Both : Layer::Moving);
  } else if (into && !(partOnly && part.getArea() == 0)) {
    drawSteps(view, *into, partOnly ? &part : nullptr, true);
  } else if (scene) {
    hideScene();
  }
  const QRect changedRect = partOnly ? QRect(part.UpperLeftCorner.X, part.UpperLeftCorner.Y,
                                             part.getWidth(), part.getHeight())
                                     : QRect();
  if (!partOnly) {
    // Drawn into the picture before the one the box shows now: the box let go of it when it
    // took that one, so it is written in place rather than made afresh, page by page.
    std::swap(view.frame, view.spare);
    const QSize whole(static_cast<int>(size.Width), static_cast<int>(size.Height));
    if (view.frame.size() != whole) view.frame = QImage(whole, QImage::Format_RGB32);
    CopyFrame(*view.target, view.frame, view.frame.rect());
    view.presentedText = textBatch();
    drawTextBatch(view.frame);
  } else if (!groundPart && into && !changedRect.isEmpty()) {
    CopyCells(*into, view.frame, changedRect, view.cells);
  }
  view.presentedSteps = std::move(steps_);
  steps_.clear();
  view.presentedShapes = shapesDrawn();
  // A frame with a land or copies in it is never the base of a part cut by moved faces, so what
  // its shapes show is not kept (the land would pay for it at every frame): where its shapes lie
  // on the view is, for the parts where shapes moved.
  if (ground) {
    view.shown.clear();
    view.screen.clear();
    view.shapeBoxes = std::move(boxes);
    view.presentedGround = groundDrawn();
  } else {
    keepShown(view, partOnly);
    if (!partOnly) projectShown(view, size);
  }
  const bool hadLines = !lines_.empty();
  lines_.clear();
  if (stillDrawn && view.still.kept()) {
    view.stillChanges = changes();
    view.stillMoves = moveChanges_;
    view.stillDrawn = view.presentedShapes;
    view.stillGround = view.presentedGround;
    view.stillSize = size;
    view.stillResting = 0;
  }
  view.presentedSettled = settled;
  view.presentedChanges = changes();
  view.presentedMorphChanges = morphChanges_;
  view.presentedMoves = moveChanges_;
  view.presentedSize = size;
  // A frame with lines over it is never the base of a part.
  if (hadLines) view.presentedSteps.clear();
  if (!surface) return;
  if (!partOnly)
    surface->showFrame(view.frame);
  else if (groundPart)
    for (const QRect& r : groundRects) surface->showFramePart(view.frame, r);
  else if (!changedRect.isEmpty())
    surface->showFramePart(view.frame, changedRect);
}

void IrrlichtEngine::drawSteps(Viewport& view, video::ITexture& into, const core::rect<s32>* part,
                               bool last, Layer layer) {
  const core::vector2di shift = part ? -part->UpperLeftCorner : core::vector2di();
  driver_->beginScene(false, false);
  const bool overStill = layer == Layer::Moving;
  // A frame without a land is drawn in part over its backdrop where the whole frame before it
  // kept one; a whole frame keeps it anew.
  const bool plain = layer == Layer::All && !landOrCopiesDrawn();
  const bool overBackdrop = part && plain && view.backdropHolds;
  const bool keepBackdrop =
      !part && plain && driver_->getDriverType() == video::EDT_OPENGL && BackdropDrawn(steps_);
  if (!part) view.backdropHolds = false;
  const bool clear = !overStill && !overBackdrop;
  driver_->setRenderTarget(&into, clearColour_ && clear, clear, video::SColor(255, 0, 0, 0));
  const auto size = into.getSize();
  if (overStill) {
    if (part)
      view.still.put(part->UpperLeftCorner.X, part->UpperLeftCorner.Y, part->getWidth(),
                     part->getHeight());
    else
      view.still.put(0, 0, static_cast<int>(size.Width), static_cast<int>(size.Height));
  } else if (overBackdrop) {
    view.backdrop.put(part->UpperLeftCorner.X, part->UpperLeftCorner.Y, part->getWidth(),
                      part->getHeight());
  } else if (!part) {
    coverDepth(view, size);
  }
  // The 3D objects are drawn together where the first of them was asked for.
  bool sceneDrawn = false;
  for (const DrawStep& step : steps_) {
    if (step.kind == DrawStep::Scene) {
      if (!sceneDrawn && keepBackdrop)
        view.backdropHolds =
            view.backdrop.keep(static_cast<int>(size.Width), static_cast<int>(size.Height));
      if (!sceneDrawn && layer == Layer::Both) {
        renderScene(view, part, false, false, Layer::Still);
        // Where the layer cannot be kept, the land is drawn whole from then on.
        if (!view.still.keep(static_cast<int>(size.Width), static_cast<int>(size.Height)))
          view.stillRefused = true;
        renderScene(view, part, false, last, Layer::Moving);
      } else if (!sceneDrawn) {
        renderScene(view, part, !landOrCopiesDrawn(), last, layer);
      }
      sceneDrawn = true;
      continue;
    }
    // The pictures behind the scene are the backdrop's.
    if (overBackdrop && !sceneDrawn) continue;
    const auto found = textures_.find(step.texture);
    if (found == textures_.end()) continue;
    driver_->draw2DImage(found->second.texture, step.to + shift, step.from, nullptr, step.corners,
                         true);
  }
  driver_->setRenderTarget(nullptr, false, false);
}

void IrrlichtEngine::DrawActor(Id actor, bool) {
  Shape* s = shape(actor);
  if (!s || !s->node) return;
  s->drawThisFrame = true;
  steps_.push_back(DrawStep::scene());
}

void IrrlichtEngine::Draw3DLine(Vector3 from, Vector3 to, Colour4 colour) {
  lines_.push_back(Line{core::vector3df(from.x, from.y, from.z), core::vector3df(to.x, to.y, to.z),
                        ToSColor(colour)});
  steps_.push_back(DrawStep::scene());
  changed();
}

void IrrlichtEngine::DrawLandscape(Id land) {
  const auto found = lands_.find(land);
  if (found == lands_.end() || !found->second.node) return;
  found->second.drawThisFrame = true;
  steps_.push_back(DrawStep::scene());
}

// Textures.

video::ITexture* IrrlichtEngine::upload(QImage& argb, const std::string& name) {
  const ContextTurn turn = ownContext();
  // QImage's ARGB32 and Irrlicht's A8R8G8B8 are the same 32-bit words.
  video::IImage* image = driver_->createImageFromData(
      video::ECF_A8R8G8B8,
      core::dimension2du(static_cast<u32>(argb.width()), static_cast<u32>(argb.height())),
      argb.bits(), false, false);
  video::ITexture* texture = driver_->addTexture(name.c_str(), image);
  image->drop();
  return texture;
}

Id IrrlichtEngine::addTexture(const QImage& picture, const std::string& name) {
  const Id id = nextId_++;
  QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  video::ITexture* texture = upload(argb, "texture:" + std::to_string(id));
  if (!texture) return 0;
  textures_[id] = Texture{name, texture, argb};
  changed();
  return id;
}

Id IrrlichtEngine::LoadTexture(const std::string& file, const std::string& name) {
  fileProblem_.clear();
  QFile source(QString::fromStdString(resolve(file)));
  if (!source.open(QIODevice::ReadOnly)) return 0;
  if (source.size() > kPictureLimits.fileBytes) {
    refused(source.fileName().toStdString(), "the picture file is too large");
    return 0;
  }
  const PictureRead read = ReadPictureFile(source.readAll());
  if (read.picture.isNull()) {
    refused(source.fileName().toStdString(), read.problem);
    return 0;
  }
  return addTexture(read.picture, name);
}

void IrrlichtEngine::refused(const std::string& file, const std::string& problem) {
  fileProblem_ = problem;
  const std::string message = "Refused " + file + ": " + problem;
  log(message.c_str());
  std::fprintf(stderr, "%s\n", message.c_str());
}

Id IrrlichtEngine::CreateTexture(const QImage& picture, const std::string& name) {
  return picture.isNull() ? 0 : addTexture(picture, name);
}

void IrrlichtEngine::DeleteTexture(Id texture) {
  const auto found = textures_.find(texture);
  if (found == textures_.end()) return;
  const ContextTurn turn = ownContext();
  driver_->removeTexture(found->second.texture);
  textures_.erase(found);
  changed();
}

Id IrrlichtEngine::CombineAlphaTexture(Id colour, Id alpha, const std::string& name) {
  const auto c = textures_.find(colour), a = textures_.find(alpha);
  if (c == textures_.end() || a == textures_.end()) return 0;
  // The larger of the two sizes, so neither picture loses detail.
  const QSize size = c->second.picture.size().expandedTo(a->second.picture.size());
  QImage combined = c->second.picture.scaled(size).convertToFormat(QImage::Format_ARGB32);
  const QImage mask = a->second.picture.scaled(size).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < combined.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(combined.scanLine(y));
    const auto* alphaRow = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < combined.width(); ++x)
      row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), qGray(alphaRow[x]));
  }
  return addTexture(combined, name);
}

QImage IrrlichtEngine::TexturePicture(Id texture) const {
  const auto found = textures_.find(texture);
  return found == textures_.end() ? QImage() : found->second.picture;
}

Id IrrlichtEngine::FindTexture(const std::string& name) const {
  for (const auto& [id, texture] : textures_)
    if (!name.empty() && LowerName(texture.name) == LowerName(name)) return id;
  return 0;
}

// Materials.

Id IrrlichtEngine::CreateMaterial(const std::string& name) {
  Material material{name, video::SMaterial(), {}};
  // A new material takes no highlight until its specular colour is set (Irrlicht's own default
  // is a white one, which washes out a garment that never sets it).
  material.values.SpecularColor = video::SColor(255, 0, 0, 0);
  const video::SMaterial& m = material.values;
  material.set.name = name;
  material.set.ambient = FromSColor(m.AmbientColor);
  material.set.diffuse = FromSColor(m.DiffuseColor);
  material.set.specular = FromSColor(m.SpecularColor);
  material.set.emissive = FromSColor(m.EmissiveColor);
  material.set.power = m.Shininess;
  materials_.push_back(material);
  return static_cast<Id>(materials_.size());
}

Engine3D::MaterialValues IrrlichtEngine::GetMaterialValues(Id material) const {
  if (material < 1 || material > static_cast<Id>(materials_.size())) return {};
  return materials_[material - 1].set;
}

Id IrrlichtEngine::CreateMaterialFromColour(Colour4 colour, const std::string& name) {
  const Id id = CreateMaterial(name);
  video::SMaterial& m = materials_.back().values;
  m.AmbientColor = m.DiffuseColor = ToSColor(colour);
  materials_.back().set.ambient = materials_.back().set.diffuse = colour;
  return id;
}

#define MATERIAL(id)                                                 \
  if ((id) < 1 || (id) > static_cast<Id>(materials_.size())) return; \
  video::SMaterial& m = materials_[(id)-1].values;                   \
  MaterialValues& set = materials_[(id)-1].set;                      \
  changed()

void IrrlichtEngine::SetMaterialAmbient(Id material, Colour4 c) {
  MATERIAL(material);
  m.AmbientColor = ToSColor(c);
  set.ambient = c;
}
void IrrlichtEngine::SetMaterialDiffuse(Id material, Colour4 c) {
  MATERIAL(material);
  m.DiffuseColor = ToSColor(c);
  set.diffuse = c;
}
void IrrlichtEngine::SetMaterialSpecular(Id material, Colour4 c) {
  MATERIAL(material);
  m.SpecularColor = ToSColor(c);
  set.specular = c;
}
void IrrlichtEngine::SetMaterialEmissive(Id material, Colour4 c) {
  MATERIAL(material);
  m.EmissiveColor = ToSColor(c);
  set.emissive = c;
}
void IrrlichtEngine::SetMaterialPower(Id material, float power) {
  MATERIAL(material);
  m.Shininess = power;
  set.power = power;
}
void IrrlichtEngine::SetMaterialOpacity(Id material, float opacity) {
  MATERIAL(material);
  m.DiffuseColor.setAlpha(static_cast<u32>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
  set.opacity = opacity;
}

// Lights.

void IrrlichtEngine::SetAmbientColour(Colour4 c) {
  scene_->setAmbientLight(ToSColorf(c));
  changed();
}

void IrrlichtEngine::SetLighting(bool on) {
  lighting_ = on;
  changed();
}

Id IrrlichtEngine::CreatePointLight(Vector3 position, Colour4 colour, float range,
                                    const std::string&, float) {
  scene::ILightSceneNode* light = scene_->addLightSceneNode(
      nullptr, core::vector3df(position.x, position.y, position.z), ToSColorf(colour), range);
  // Full strength out to the range, as the software renderer lights: Irrlicht's own fall-off
  // for a radius (1 / (distance / range)) makes OpenGL light a head near the light hundreds of
  // times over, all white.
  light->getLightData().Attenuation.set(1, 0, 0);
  lights_.push_back(light);
  changed();
  return static_cast<Id>(lights_.size()) - 1;
}

void IrrlichtEngine::SetLightPosition(Id light, Vector3 p) {
  if (light < 0 || light >= static_cast<Id>(lights_.size())) return;
  lights_[light]->setPosition(core::vector3df(p.x, p.y, p.z));
  changed();
}

void IrrlichtEngine::SetViewLight(Id viewport, Id light, Vector3 p) {
  VIEWPORT(viewport);
  if (light < 0 || light >= static_cast<Id>(lights_.size())) return;
  const core::vector3df at(p.x, p.y, p.z);
  if (view.light == light && view.lightAt == at) return;
  view.light = light;
  view.lightAt = at;
  changed();
}

void IrrlichtEngine::EnableLight(Id light, bool on) {
  if (light < 0 || light >= static_cast<Id>(lights_.size())) return;
  lights_[light]->setVisible(on);
  changed();
}

}  // namespace threed
