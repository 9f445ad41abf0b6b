// render_land: draws the land of a Levels folder with Irrlicht's software renderer, no display
// needed, to look at the media: from the orbit camera's default place, or from a camera given
// as "x,y,z" looking at "x,y,z".
//
// Usage: render_land <Levels folder> <picture.png> [<camera x,y,z> <target x,y,z>] [<ms>]
#include <irrlicht.h>

#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "land_scene.h"
#include "land_terrain.h"

namespace {

irr::core::vector3df ParseVector(const char* text) {
  const QStringList parts = QString::fromLocal8Bit(text).split(',');
  return {parts.value(0).toFloat(), parts.value(1).toFloat(), parts.value(2).toFloat()};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace landmedia;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 3 && argc != 4 && argc != 5 && argc != 6) {
    std::fprintf(stderr,
                 "usage: render_land <Levels folder> <picture.png> [<camera> <target>] [<ms>]\n");
    return 2;
  }
  irr::SIrrlichtCreationParameters parameters;
  parameters.DriverType = irr::video::EDT_BURNINGSVIDEO;
  parameters.DeviceType = irr::EIDT_CONSOLE;
  parameters.WindowSize = irr::core::dimension2du(966, 731);
  parameters.LoggingLevel = irr::ELL_ERROR;
  irr::IrrlichtDevice* device = irr::createDeviceEx(parameters);
  if (!device) {
    std::fprintf(stderr, "render_land: no software renderer\n");
    return 1;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const LoadedLand land = LoadLand(*device, folder);
  if (!land.error.empty()) std::fprintf(stderr, "render_land: %s\n", land.error.c_str());
  irr::scene::ISceneManager* scene = device->getSceneManager();
  scene->setAmbientLight(irr::video::SColorf(0.5f, 0.5f, 0.52f));
  irr::scene::ILightSceneNode* sun =
      scene->addLightSceneNode(nullptr, {}, irr::video::SColorf(0.8f, 0.78f, 0.7f), 1);
  irr::video::SLight light = sun->getLightData();
  light.Type = irr::video::ELT_DIRECTIONAL;
  sun->setLightData(light);
  sun->setRotation(irr::core::vector3df(45, 40, 0));

  irr::core::vector3df target, position;
  const QImage heightMap(folder + "/" + QString::fromStdString(land.level.heightMap));
  DefaultView(heightMap.convertToFormat(QImage::Format_Grayscale8), target, position);
  if (argc >= 5) {
    position = ParseVector(argv[3]);
    target = ParseVector(argv[4]);
  }
  const int milliseconds = argc == 6 ? atoi(argv[5]) : argc == 4 ? atoi(argv[3]) : 0;
  irr::scene::ICameraSceneNode* camera = scene->addCameraSceneNode(nullptr, position, target);
  camera->setFOV(30 * irr::core::DEGTORAD);
  // The orbit camera's near plane is 1; the software renderer's 16-bit depth needs more room.
  camera->setNearValue(10);
  camera->setFarValue(20000);
  camera->setAspectRatio(966.0f / 731.0f);
  // The scene animates to the device clock's time when it is drawn: the clock is held, the
  // animations start at its first step and are drawn the time asked for later.
  irr::ITimer* clock = device->getTimer();
  clock->stop();
  clock->setTime(1);
  scene->getRootSceneNode()->OnAnimate(1);
  clock->setTime(irr::u32(1 + milliseconds));

  irr::video::IVideoDriver* driver = device->getVideoDriver();
  driver->beginScene(true, true, irr::video::SColor(255, 90, 120, 160));
  scene->drawAll();
  irr::video::IImage* shot = driver->createScreenShot();
  bool saved = false;
  if (shot) {
    saved = driver->writeImageToFile(shot, argv[2]);
    shot->drop();
  }
  std::printf("grass blades: %d\n", land.grassBlades);
  device->drop();
  return saved ? 0 : 1;
}
