// The Irrlicht engine of the 3D layer: the device and its renderer, viewports rendered into
// pictures of their own, 2D pictures, textures, materials and lights. Actors and meshes are in
// IrrlichtShapes.cpp, the terrain in IrrlichtTerrain.cpp.
#include "threed/IrrlichtEngine.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>

#include "platform/DataPaths.h"
#include "threed/IrrlichtParts.h"
#include "threed/PictureFile.h"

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
// unhooks itself from it, and Irrlicht may log while its device is dropped.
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

}  // namespace

EngineStart CreateEngine3D(Renderer renderer) {
  EngineStart start;
  if (renderer != Renderer::Software) {
    auto window = std::make_unique<HiddenXWindow>();
    IrrlichtDevice* device =
        window->handle() ? StartDevice(video::EDT_OPENGL, window->handle()) : nullptr;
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
  logReceiver().engine = this;
  driver_->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
  driver_->setTextureCreationFlag(video::ETCF_ALWAYS_32_BIT, true);
  // A blended part that asks for depth writing gets it: a garment drawn over a body that is
  // blended too is otherwise painted over by the body when the body comes later.
  scene_->getParameters()->setAttribute(scene::ALLOW_ZWRITE_ON_TRANSPARENT, true);
}

IrrlichtEngine::~IrrlichtEngine() {
  logReceiver().engine = nullptr;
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
  viewports_.push_back(view);
  return static_cast<Id>(viewports_.size());
}

#define VIEWPORT(id)                                                 \
  if ((id) < 1 || (id) > static_cast<Id>(viewports_.size())) return; \
  Viewport& view = viewports_[(id)-1]

void IrrlichtEngine::SetAutoResize(Id viewport, bool on) {
  VIEWPORT(viewport);
  view.autoResize = on;
}

void IrrlichtEngine::SetCameraFrustum(Id viewport, float angle, float farPlane, float nearPlane) {
  VIEWPORT(viewport);
  view.camera->setFOV(angle * core::DEGTORAD);
  view.camera->setFarValue(farPlane);
  view.camera->setNearValue(nearPlane);
  changed();
}

void IrrlichtEngine::SetCameraPosition(Id viewport, Vector3 p) {
  VIEWPORT(viewport);
  view.camera->setPosition(core::vector3df(p.x, p.y, p.z));
  changed();
}

void IrrlichtEngine::SetCameraLookAt(Id viewport, Vector3 p) {
  VIEWPORT(viewport);
  view.camera->setTarget(core::vector3df(p.x, p.y, p.z));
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

void IrrlichtEngine::renderScene(Viewport& view) {
  for (auto& [id, s] : shapes_)
    if (s.node) s.node->setVisible(s.drawThisFrame);
  for (auto& [id, land] : lands_)
    if (land.node) {
      land.node->setVisible(land.drawThisFrame);
      land.node->setMaterialFlag(video::EMF_LIGHTING, lighting_);
    }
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
    }
    // Normals scaled with their shape (the head at 0.1) would light it ten times over under
    // OpenGL and a tenth as much in the software renderer.
    s.node->setMaterialFlag(video::EMF_NORMALIZE_NORMALS, true);
  }
  dropUnwornFaded();
  animateShapes();
  prepareCopies(view);
  scene_->setActiveCamera(view.camera);
  if (view.target) {
    const auto size = view.target->getSize();
    view.camera->setAspectRatio(static_cast<f32>(size.Width) / static_cast<f32>(size.Height));
  }
  // The view's own place for a light holds for this drawing only.
  scene::ILightSceneNode* moved = view.light >= 0 ? lights_[view.light] : nullptr;
  const core::vector3df home = moved ? moved->getPosition() : core::vector3df();
  if (moved) {
    moved->setPosition(view.lightAt);
    moved->updateAbsolutePosition();
  }
  // A shape round the camera (the sky) stands behind all the others: drawn after them, its
  // hidden pixels fail the depth test before they are shaded, where drawn in the scene's own
  // order (by picture) it could come first and be painted over almost everywhere.
  std::vector<scene::ISceneNode*> around;
  const core::vector3df eye = view.camera->getPosition();
  for (auto& [id, s] : shapes_) {
    if (!s.drawThisFrame || !s.node || s.skinned) continue;
    s.node->updateAbsolutePosition();
    if (!s.node->getTransformedBoundingBox().isPointInside(eye)) continue;
    // Drawn outside the scene's passes, a see-through group would not be drawn at all.
    bool solid = true;
    for (u32 i = 0; i < s.node->getMaterialCount(); ++i)
      solid = solid && !IsSeeThrough(*driver_, s.node->getMaterial(i));
    if (!solid) continue;
    s.node->setVisible(false);
    around.push_back(s.node);
  }
  scene_->drawAll();
  for (scene::ISceneNode* node : around) {
    node->setVisible(true);
    node->render();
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
  for (auto& [id, s] : shapes_) {
    if (s.node) s.node->setVisible(false);
    if (s.drawing) s.drawing->setVisible(false);
  }
  for (auto& [id, land] : lands_)
    if (land.node) land.node->setVisible(false);
  hideCopies();
}

namespace {

// The render target's picture into `frame`, row by row (a frame larger than the target repeats
// its last row and column), opaque whatever alpha the renderer left; black when the target
// cannot be read.
void CopyFrame(video::ITexture& target, QImage& frame) {
  const auto* pixels = static_cast<const u32*>(target.lock(video::ETLM_READ_ONLY));
  if (!pixels) {
    frame.fill(Qt::black);
    return;
  }
  const int pitch = static_cast<int>(target.getPitch() / 4);
  const int rows = static_cast<int>(target.getSize().Height);
  const int width = frame.width(), height = frame.height();
  const int copied = std::min(width, pitch);
  for (int y = 0; y < height; ++y) {
    const u32* from = pixels + static_cast<size_t>(std::min(y, rows - 1)) * pitch;
    auto* to = reinterpret_cast<QRgb*>(frame.scanLine(y));
    for (int x = 0; x < copied; ++x) to[x] = 0xff000000u | from[x];
    std::fill(to + copied, to + width, 0xff000000u | from[pitch - 1]);
  }
  target.unlock();
}

}  // namespace

void IrrlichtEngine::Present() {
  VIEWPORT(current_);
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
  driver_->beginScene(false, false);
  driver_->setRenderTarget(view.target, clearColour_, true, video::SColor(255, 0, 0, 0));
  // The 3D objects are drawn together where the first of them was asked for.
  bool sceneDrawn = false;
  for (const DrawStep& step : steps_) {
    if (step.kind == DrawStep::Scene) {
      if (!sceneDrawn) renderScene(view);
      sceneDrawn = true;
      continue;
    }
    const auto found = textures_.find(step.texture);
    if (found == textures_.end()) continue;
    driver_->draw2DImage(found->second.texture, step.to, step.from, nullptr, step.corners, true);
  }
  driver_->setRenderTarget(nullptr, false, false);

  QImage frame(static_cast<int>(size.Width), static_cast<int>(size.Height), QImage::Format_RGB32);
  CopyFrame(*view.target, frame);
  drawTextBatch(frame);
  steps_.clear();
  lines_.clear();
  view.presentedChanges = changes();
  view.presentedSize = size;
  if (surface) surface->showFrame(frame);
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
