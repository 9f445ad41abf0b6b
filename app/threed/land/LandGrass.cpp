// The land's grass; see LandGrass.h.
#include "threed/land/LandGrass.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/Random.h"
#include "threed/land/LevelFile.h"

namespace threed {
namespace {

constexpr const char* kGrassTemp = "grassplacetemp.jpg";

QString InLevels(const QString& levels, const char* name) {
  return levels + QLatin1Char('/') + QLatin1String(name);
}

// The lowest draw of a red byte's band (the pixel counts when the draw up to 11 gives 11);
// 0 for a red that never counts.
int32_t BandLow(int32_t red) { return red < 5 ? 0 : std::min(10, red / 25 + 1); }

// The system's colour value of a pixel: red + 256 green + 65536 blue.
int32_t ColourValue(QRgb pixel) { return qRed(pixel) + 256 * qGreen(pixel) + 65536 * qBlue(pixel); }

// Destroys the grass of the last build, if any.
void RemoveGrass(MeshesActors& engine) {
  LandLevelState& s = landLevel();
  if (s.GrassBladeMesh) engine.DestroyMesh(s.GrassBladeMesh);
  if (s.GrassCopies) engine.DestroyMeshCopies(s.GrassCopies);
  // The ids are zeroed so that a second call destroys nothing twice, and so that
  // UpdateGrassBladeTexture can tell that there is no blade mesh.
  s.GrassBladeMesh = s.GrassCopies = 0;
}

}  // namespace

void Long2RGB(int32_t colour, int32_t& red, int32_t& green, int32_t& blue) {
  // The shifts work on an unsigned value, so a negative colour brings in no sign bits. For example
  // 66051, which is 3 + 2 * 256 + 1 * 65536, gives red 3, green 2 and blue 1.
  const auto bits = static_cast<uint32_t>(colour);
  red = static_cast<int32_t>(bits & 255);
  green = static_cast<int32_t>((bits >> 8) & 255);
  blue = static_cast<int32_t>((bits >> 16) & 255);
}

std::vector<GrassSpot> ScanGrassPlacement(const QImage& placement, float minX, float minZ,
                                          float cell, RandomSource& random) {
  std::vector<GrassSpot> spots;
  if (placement.isNull()) return spots;
  // The scan below reads each row as QRgb values, which holds only for a 32-bit format. The resize
  // after it keeps every row and column index inside the picture.
  QImage grid = placement.convertToFormat(QImage::Format_RGB32);
  if (grid.size() != QSize(kGrassGrid, kGrassGrid)) grid = grid.scaled(kGrassGrid, kGrassGrid);
  // The order of the loops matters: it fixes the order of the spots and of the random draws, and
  // PlaceGrassTufts takes spots from the front, so low x comes first.
  for (int column = 0; column < kGrassGrid; ++column)
    for (int row = 0; row < kGrassGrid; ++row) {
      int32_t red = 0, green = 0, blue = 0;
      Long2RGB(ColourValue(reinterpret_cast<const QRgb*>(grid.constScanLine(row))[column]), red,
               green, blue);
      const int32_t low = BandLow(red);
      // Only a draw of 11 keeps the pixel. Red 100 gives low = 100 / 25 + 1 = 5, so one of the
      // seven values 5 to 11 counts, a chance of 1 in 7. A red below 5 is skipped without using up
      // a draw.
      if (low == 0 || CreateRandNumber(random, low, 11) != 11) continue;
      spots.push_back(
          {minX + cell * static_cast<float>(column), minZ + cell * static_cast<float>(row)});
    }
  return spots;
}

std::vector<GrassBlade> PlaceGrassTufts(const std::vector<GrassSpot>& spots, int32_t count,
                                        RandomSource& random) {
  std::vector<GrassBlade> blades;
  if (count < 2 || spots.empty()) return blades;
  int32_t copy = 0;
  // A tuft of three blades turned 0, 120 and 240 degrees; false once the last copy is used.
  const auto tuft = [&](const GrassSpot& spot) {
    for (int m = 0; m < 3; ++m) {
      // The copy number runs on across tufts, so the last one can be cut short: with a count of 5
      // the second tuft gets only copy 4, and the false result ends the caller's loop.
      if (++copy > count - 1) return false;
      const float stretch = static_cast<float>(CreateRandNumber(random, 75, 125)) / 100.0f;
      blades.push_back({copy, spot.x, spot.z, stretch, 120.0f * static_cast<float>(m)});
    }
    return true;
  };
  // Each tuft uses three copies, so a third of the count is about the number of tufts there is
  // room for.
  const double third = count / 3.0;
  const double candidates = static_cast<double>(spots.size());
  if (candidates > third) {
    // The range is chosen so that the tufts kept roughly use up the copies. With 6000 spots and a
    // count of 9000 the third is 3000 and the range 2000; 998 of 2000 draws pass, giving about
    // 2994 tufts. A count of at least 2 and at most 1024 * 1024 spots keep the range below 1.6
    // billion, within int32_t.
    const auto range = static_cast<int32_t>(std::nearbyint(1000 * candidates / third));
    for (const GrassSpot& spot : spots)
      if (CreateRandNumber(random, 1, range) < 999 && !tuft(spot)) break;
  } else {
    // The index `last` is included, so one tuft more than a third is placed: 30 spots with a count
    // of 90 give last = 10, hence 11 tufts and 33 blades.
    const auto last = static_cast<size_t>(std::nearbyint(candidates / 3));
    for (size_t k = 0; k <= last && k < spots.size(); ++k)
      if (!tuft(spots[k])) break;
  }
  return blades;
}

Failures PlaceGrassTexture(LevelRoles roles, const QString& levels, Id placeTextureId) {
  Failures failures;
  LandLevelState& s = landLevel();
  const int32_t count = s.GrassCount;
  Vector3 minimum, maximum;
  roles.terrain.GetLandscapeBox(s.Land, minimum, maximum);

  MeshesActors& shapes = roles.shapes;
  const Id blade = s.GrassBladeMesh = shapes.CreateMesh("GrassMesh1");
  const QString file = InLevels(levels, "grass1.x");
  // A missing blade file is reported but does not stop the build; the remaining calls still run on
  // the mesh.
  if (!shapes.LoadMeshFile(blade, file.toStdString(), true, true))
    failures.push_back({53, "File not found: " + file.toStdString()});
  shapes.SetMeshTexture(blade, s.GrassBladeTextureId, -1);
  shapes.SetMeshMaterial(blade, s.SkyMaterial, -1);
  shapes.SetMeshAlpha(blade, true);
  shapes.SetMeshAlphaTest(blade, true, 128, true, -1);
  shapes.SetMeshScale(blade, {2, 2, 2});
  // A negative count is taken as 0 copies here.
  s.GrassCopies = shapes.CreateMeshCopies("grass1", blade, std::max(count, 0));

  // The land is taken as square: the cell along X serves along Z too.
  const float cell = std::fabs(maximum.x - minimum.x) / kGrassGrid;
  s.GrassPlacedCount = 0;
  // The mesh and its copies already exist at this point, so their ids are stored for RemoveGrass
  // even when no blade is placed.
  if (count < 2) return failures;
  const std::vector<GrassBlade> blades =
      PlaceGrassTufts(ScanGrassPlacement(roles.materials.TexturePicture(placeTextureId), minimum.x,
                                         minimum.z, cell, programRandom()),
                      count, programRandom());
  for (const GrassBlade& b : blades) {
    const float height = roles.terrain.HeightAt(s.Land, b.x, b.z);
    shapes.PlaceCopy(s.GrassCopies, b.copy, {b.x, height, b.z}, {1, b.stretch, 1}, {0, b.turn, 0});
  }
  // Copy numbers rise by one from 1, so the last blade's number is also how many were placed.
  s.GrassPlacedCount = blades.empty() ? 0 : blades.back().copy;
  return failures;
}

Failures UpdateGrassBladeTexture(LevelRoles roles, const QString& levels, const QString& fileName) {
  Failures failures;
  LandLevelState& s = landLevel();
  // The old texture is released first because the new one is loaded under the same name, "grass".
  ReleaseTexture(roles.materials, "grass");
  s.GrassBladeTextureId = roles.materials.LoadTexture(fileName.toStdString(), "grass");
  if (s.GrassBladeTextureId == 0)
    failures.push_back({53, "File not found: " + fileName.toStdString()});
  // A level without built grass has no mesh to change; the key is still recorded below.
  if (s.GrassBladeMesh) roles.shapes.SetMeshTexture(s.GrassBladeMesh, s.GrassBladeTextureId, -1);
  RecordLevelKeys(levels, "//Grass", {{"#grasstexture=", fileName.toStdString()}}, failures);
  return failures;
}

Failures UpdateGrassPlaceTexture(LevelRoles roles, const QString& levels, const QString& fileName) {
  Failures failures;
  LandLevelState& s = landLevel();
  s.GrassPlaceFile = fileName.toStdString();
  const QString temp = InLevels(levels, kGrassTemp);
  // The picture is converted into a working file in the Levels folder and loaded from there, while
  // the level records the file that was chosen. A failed conversion is noted and the steps go on.
  if (auto failure = ConvertLevelPicture(fileName, temp, kGrassGrid))
    failures.push_back(std::move(*failure));
  ReleaseTexture(roles.materials, "grassplace");
  s.GrassPlaceTextureId = roles.materials.LoadTexture(temp.toStdString(), "grassplace");
  // The old grass must go before the rebuild, because PlaceGrassTexture overwrites both ids and
  // the old mesh and copies could then no longer be destroyed.
  RemoveGrass(roles.shapes);
  for (files::Failure& failure : PlaceGrassTexture(roles, levels, s.GrassPlaceTextureId))
    failures.push_back(std::move(failure));
  RecordLevelKeys(levels, "//Grass", {{"#grassplacetexture=", fileName.toStdString()}}, failures);
  return failures;
}

// The caller sets GrassCount beforehand. The placement texture already loaded is used again, but
// the random draws are new, so the tufts land in other places even for an unchanged count.
Failures UpdateGrassCount(LevelRoles roles, const QString& levels) {
  LandLevelState& s = landLevel();
  RemoveGrass(roles.shapes);
  Failures failures = PlaceGrassTexture(roles, levels, s.GrassPlaceTextureId);
  RecordLevelKeys(levels, "//Grass", {{"#grasscount=", numbers::formatWhole(s.GrassCount)}},
                  failures);
  return failures;
}

bool HasGrassSection() { return landLevel().LevelText.find("#grasstexture=") != std::string::npos; }

bool StartGrassSection(LevelRoles roles, const QString& levels, const QString& path,
                       Failures& failures) {
  LandLevelState& s = landLevel();
  // This test comes before any state is changed, so a refused call leaves the level's grass values
  // as they were.
  if (HasGrassSection()) return false;
  s.GrassPlaceFile = path.toStdString();
  s.GrassBladeFile = kNewGrassBlade;
  s.GrassCount = kNewGrassCount;
  const QString temp = InLevels(levels, kGrassTemp);
  if (auto failure = ConvertLevelPicture(path, temp, kGrassGrid))
    failures.push_back(std::move(*failure));
  const QString blade = InLevels(levels, kNewGrassBlade);
  s.GrassBladeTextureId = roles.materials.LoadTexture(blade.toStdString(), "grass");
  if (s.GrassBladeTextureId == 0)
    failures.push_back({53, "File not found: " + blade.toStdString()});
  s.GrassPlaceTextureId = roles.materials.LoadTexture(temp.toStdString(), "grassplace");
  for (files::Failure& failure : PlaceGrassTexture(roles, levels, s.GrassPlaceTextureId))
    failures.push_back(std::move(failure));
  const std::string header = std::string("//Grass") + kLineEnd;
  const std::string section = header + "#grasstexture=" + s.GrassBladeFile + kLineEnd +
                              "#grassplacetexture=" + s.GrassPlaceFile + kLineEnd +
                              "#grasscount=" + numbers::formatWhole(s.GrassCount) + kLineEnd;
  // The inserted section begins with the heading itself, so the search goes on behind the whole
  // section. Continuing from the same place would find that heading again and never end.
  for (size_t at = s.LevelText.find(header); at != std::string::npos;
       at = s.LevelText.find(header, at + section.size()))
    s.LevelText.replace(at, header.size(), section);
  // The file is written only after the new lines are in the level text.
  WriteLevelFile(levels, failures);
  return true;
}

}  // namespace threed
