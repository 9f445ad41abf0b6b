// make_land_media: paints the flat pictures of the 3D land and writes its level file into the
// Levels folder given, next to the models that blender/make_models.py builds there.
//   Sanctuary.lvl            the level: sky, terrain, grass and the placed models
//   Sanctuary_sky.jpg        the sky sphere's picture, 1024 x 512
//   Sanctuary_sky_dusk.jpg   an evening sky the builder panel can put in its place
//   Sanctuary_height.bmp     the height map, 512 x 512 greys
//   Sanctuary_color.jpg      the terrain's colour map, 1024 x 1024
//   Sanctuary_grass.jpg      the grass placement picture, 1024 x 1024
//   Flower1.dds              the grass card, 256 x 128, A8R8G8B8
//   *.jpg                    the placed models' textures
//
// Usage: make_land_media <Levels folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "dds.h"
#include "land_layout.h"
#include "land_pictures.h"
#include "land_terrain.h"
#include "level_file.h"

namespace {

bool Save(const QImage& image, const QString& path, const char* format, int quality = -1) {
  if (image.save(path, format, quality)) return true;
  std::fprintf(stderr, "make_land_media: cannot write %s\n", qPrintable(path));
  return false;
}

bool SaveBytes(const QByteArray& bytes, const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
  std::fprintf(stderr, "make_land_media: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace landmedia;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_land_media <Levels folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
  QDir().mkpath(folder);
  const QImage heightMap = HeightMap();
  bool saved = Save(heightMap, folder + kHeightPicture, "BMP") &&
               Save(ColorMap(heightMap), folder + kColorPicture, "JPG", 88) &&
               Save(GrassPlacement(heightMap), folder + kGrassPicture, "JPG", 92) &&
               Save(Sky(1024, 512, SkyTime::Day), folder + kSkyPicture, "JPG", 90) &&
               Save(Sky(1024, 512, SkyTime::Dusk), folder + "Sanctuary_sky_dusk.jpg", "JPG", 90) &&
               SaveBytes(EncodeDds(GrassCard(256, 128)), folder + kGrassCard);
  for (const NamedPicture& texture : ModelTextures())
    saved = saved && Save(texture.image, folder + texture.fileName, "JPG", 88);
  const std::string level = WriteLevel(SanctuaryLevel(heightMap));
  saved = saved && SaveBytes(QByteArray::fromStdString(level), folder + kLevelFile);
  return saved ? 0 : 1;
}
