// Where each placed model of the sanctuary stands; see land_layout.h. Heights come from the
// height map, so a regenerated terrain carries its models along.
#include "land_layout.h"

#include <random>
#include <set>

#include "garden_plan.h"
#include "land_terrain.h"

namespace landmedia {
namespace {

struct Placement {
  const char* model;
  double x, z;
  float turn;  // degrees about the vertical
  float scale;
  double raise;  // above the ground (negative sinks the model's foot into it)
};

// The fountain's rim: the gull stands on it, towards the path.
constexpr double kRimHeight = 38, kRimRadius = 74;

const Placement kPlacements[] = {
    {"pathstones", 0, 0, 0, 1, 3},
    {"fountain", kFountainPatio.x, kFountainPatio.z, 0, 1, 0},
    {"bench", kBenchPatio.x + 20, kBenchPatio.z, 90, 1, 0},  // facing the path
    {"tree1", -560, 640, 0, 1.0f, -6},
    {"tree1", 500, 480, 140, 0.9f, -6},
    {"tree1", -760, -260, 60, 1.15f, -6},
    {"tree1", 770, -300, 210, 1.05f, -6},
    {"tree1", -390, -830, 300, 0.95f, -6},
    {"tree1", 430, -770, 20, 1.1f, -6},
    {"tree2", -150, 760, 0, 1, -4},
    {"tree2", 150, 760, 90, 1.05f, -4},
    {"tree2", -930, 380, 30, 0.9f, -4},
    {"tree2", 900, 330, 70, 0.95f, -4},
    {"tree2", -640, -620, 10, 1.1f, -4},
    {"shrub1", -520, 200, 0, 1, -3},
    {"shrub1", 480, -40, 120, 1.2f, -3},
    {"shrub1", -250, -520, 240, 0.9f, -3},
    {"shrub1", 380, -480, 60, 1.1f, -3},
    {"shrub1", -80, -260, 200, 0.8f, -3},
    {"rock1", -380, 980, 0, 1, -8},
    {"rock2", 420, 880, 70, 1.2f, -8},
    {"rock1", -640, 900, 150, 1.4f, -10},
    {"rock2", 620, 750, 250, 1.6f, -10},
    {"rock1", -1120, 300, 40, 2.2f, -14},
    {"rock2", 1160, -220, 300, 2.0f, -14},
    {"rock1", -120, -1020, 200, 2.2f, -14},
};

}  // namespace

Level SanctuaryLevel(const QImage& heightMap) {
  Level level;
  level.skyTexture = kSkyPicture;
  level.heightMap = kHeightPicture;
  level.colorMap = kColorPicture;
  level.landSize = kLandSize;
  level.landScale = kLandScale;
  level.landHeight = kLandHeight;
  level.grass = true;
  level.grassTexture = kGrassCard;
  level.grassPlaceTexture = kGrassPicture;
  level.grassCount = kGrassCount;

  std::mt19937 random(2026);
  std::set<int> ids;
  const auto newId = [&]() {
    std::uniform_int_distribution<int> draw(1, 999999);
    int id = draw(random);
    while (!ids.insert(id).second) id = draw(random);
    return id;
  };
  for (const Placement& placement : kPlacements) {
    LevelModel model;
    model.name = placement.model;
    model.position = {float(placement.x),
                      float(HeightOnMap(heightMap, placement.x, placement.z) + placement.raise),
                      float(placement.z)};
    model.rotation = {0, placement.turn, 0};
    model.scale = {placement.scale, placement.scale, placement.scale};
    model.id = newId();
    level.models.push_back(model);
  }
  // The sea lies under the whole island, level with the shore.
  LevelModel sea;
  sea.name = "sea";
  sea.position = {0, float(kSeaLevel), 0};
  sea.id = newId();
  level.models.push_back(sea);
  // The gull stands on the fountain's rim and plays its loop.
  LevelModel gull;
  gull.name = "gull";
  gull.actor = true;
  gull.animated = true;
  gull.firstFrame = kGullFirstFrame;
  gull.lastFrame = kGullLastFrame;
  gull.speed = 1;
  gull.position = {float(kFountainPatio.x + kRimRadius * 0.7071),
                   float(HeightOnMap(heightMap, kFountainPatio.x, kFountainPatio.z) + kRimHeight),
                   float(kFountainPatio.z - kRimRadius * 0.7071)};
  gull.rotation = {0, -60, 0};
  gull.id = newId();
  level.models.push_back(gull);
  return level;
}

}  // namespace landmedia
