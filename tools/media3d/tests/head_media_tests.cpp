// What the head view relies on in the shipped 3D head media of the default data root: the
// models load through Irrlicht's X loader, the actor and every morph mesh share one vertex
// order, the seven groups come in their order, the morphs do what their names say, and the
// pictures, texture sets and the first run's face profile hold what their readers look up.
#include <gtest/gtest.h>
#include <irrlicht/irrlicht.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../media_files.h"

using namespace irr;
using media3d::DeviceDrop;
using media3d::Value;

std::string ReadFile(const std::filesystem::path& path) { return media3d::ReadFile(path.string()); }
namespace fs = std::filesystem;

namespace {

const char* const kMorphFiles[] = {"B1",  "BA",  "BO",  "BSm", "BSd", "BMd", "BBl", "BLr", "BLl",
                                   "BAs", "BAf", "BIn", "BOl", "BTh", "BFt", "BIl", "BTs"};
const char* const kHairFiles[] = {"BH1.tvm", "BH2.tvm", "BH3.tvm"};
// The middle of the skull the hair lies over.
const irr::core::vector3df kSkull(0, 28, 10);
enum Group { kLeftEye, kRightEye, kSkin, kMouth, kLowerTeeth, kUpperTeeth, kTongue, kGroups };

fs::path DataRoot() {
  const char* root = std::getenv("MORVEK_DEFAULT_DATA");
  return root ? fs::path(root) : fs::path("data");
}

// Every line of the text ends in CR LF, the last one included, and holds no other CR or LF.
bool AllLinesEndInCrLf(const std::string& text) {
  if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n") return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

class HeadMedia : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { device_.reset(media3d::CreateDevice(video::EDT_NULL)); }
  static void TearDownTestSuite() { device_.reset(); }

  // Loads a model file through the X loader, which knows its files by the extension ".x".
  static scene::IMesh* Model(const std::string& file) {
    scene::IAnimatedMesh* mesh =
        media3d::LoadModel(device_.get(), (DataRoot() / "3DMedia" / "Data" / file).string());
    return mesh ? mesh->getMesh(0) : nullptr;
  }

  static core::dimension2du PictureSize(const fs::path& path) {
    return media3d::PictureSize(device_.get(), path.string());
  }

  static std::unique_ptr<IrrlichtDevice, DeviceDrop> device_;
};

std::unique_ptr<IrrlichtDevice, DeviceDrop> HeadMedia::device_;

const video::S3DVertex* Vertices(scene::IMesh* mesh, u32 group) {
  return static_cast<const video::S3DVertex*>(mesh->getMeshBuffer(group)->getVertices());
}

core::vector3df Centre(scene::IMesh* mesh, u32 group) {
  core::vector3df sum;
  const u32 count = mesh->getMeshBuffer(group)->getVertexCount();
  for (u32 v = 0; v < count; ++v) sum += Vertices(mesh, group)[v].Pos;
  return sum / static_cast<f32>(count);
}

// What a ray meets first: the triangle's group (-1 for none) and where. With `drawnOnly` only
// triangles that turn their front toward the ray's origin count, as the renderer draws no
// triangle seen from behind. A group's front is the side of its triangles' winding that its
// vertex normals take on the whole.
struct Hit {
  int group = -1;
  core::vector3df at;
  bool met = false;  // the ray met a triangle, drawn or not
};

Hit FirstHit(scene::IMesh* mesh, const core::vector3df& origin, const core::vector3df& way,
             bool drawnOnly) {
  const core::line3df ray(origin, origin + way * 2000.0f);
  f32 nearest = 1e9f;
  Hit hit;
  for (u32 g = 0; g < mesh->getMeshBufferCount(); ++g) {
    scene::IMeshBuffer* buffer = mesh->getMeshBuffer(g);
    const u16* indices = buffer->getIndices();
    const video::S3DVertex* v = Vertices(mesh, g);
    const auto triangle = [&](u32 i) {
      return core::triangle3df(v[indices[i]].Pos, v[indices[i + 1]].Pos, v[indices[i + 2]].Pos);
    };
    f32 front = 0;
    for (u32 i = 0; drawnOnly && i + 2 < buffer->getIndexCount(); i += 3) {
      const core::vector3df normals =
          v[indices[i]].Normal + v[indices[i + 1]].Normal + v[indices[i + 2]].Normal;
      front += triangle(i).getNormal().dotProduct(normals) > 0 ? 1.0f : -1.0f;
    }
    for (u32 i = 0; i + 2 < buffer->getIndexCount(); i += 3) {
      core::vector3df at;
      if (!triangle(i).getIntersectionWithLimitedLine(ray, at)) continue;
      hit.met = true;
      if (drawnOnly && triangle(i).getNormal().dotProduct(way) * front >= 0) continue;
      const f32 distance = at.getDistanceFrom(origin);
      if (distance < nearest) {
        nearest = distance;
        hit.group = static_cast<int>(g);
        hit.at = at;
      }
    }
  }
  return hit;
}

// The group whose triangle a ray from far in front of the face (along +Z) meets first, or -1.
// The ray passes a little beside (x, y), so that it never runs exactly through a vertex.
int FirstGroupHit(scene::IMesh* mesh, f32 x, f32 y) {
  return FirstHit(mesh, core::vector3df(x + 0.137f, y - 0.211f, -1000), core::vector3df(0, 0, 1),
                  false)
      .group;
}

TEST_F(HeadMedia, TheActorHasSevenGroupsInTheirOrderAndFitsTheView) {
  scene::IMesh* head = Model("B1.tva");
  ASSERT_NE(head, nullptr);
  ASSERT_EQ(head->getMeshBufferCount(), u32(kGroups));
  u32 total = 0;
  for (u32 g = 0; g < kGroups; ++g) total += head->getMeshBuffer(g)->getVertexCount();
  EXPECT_GT(head->getMeshBuffer(kSkin)->getVertexCount(), total / 2);
  EXPECT_LT(total, 7000u) << "the head is morphed on every frame";
  // The head's own left eye lies on the viewer's right (+X), the eyes above the mouth, the
  // teeth and tongue behind the lips.
  EXPECT_GT(Centre(head, kLeftEye).X, 10);
  EXPECT_LT(Centre(head, kRightEye).X, -10);
  EXPECT_GT(Centre(head, kLeftEye).Y, Centre(head, kMouth).Y + 30);
  EXPECT_GT(Centre(head, kUpperTeeth).Y, Centre(head, kLowerTeeth).Y);
  EXPECT_LT(Centre(head, kTongue).Y, Centre(head, kUpperTeeth).Y);
  // At the actor's place (0, 0, 150) and scale 0.1 the head view's camera at the origin, with
  // its 12 degree frustum, sees the face whole: crown to chin within the picture's height.
  const f32 halfView = 150.0f * std::tan(6.0f * core::DEGTORAD) / 0.1f;
  const core::aabbox3df box = head->getMeshBuffer(kSkin)->getBoundingBox();
  EXPECT_GT(box.MaxEdge.Y, 80);
  EXPECT_LT(box.MaxEdge.Y, halfView);
  EXPECT_LT(FirstGroupHit(head, 0, 0), kGroups);
}

TEST_F(HeadMedia, EveryMorphMeshSharesTheActorsVerticesFacesAndTextureCoordinates) {
  scene::IMesh* head = Model("B1.tva");
  ASSERT_NE(head, nullptr);
  for (const char* stem : kMorphFiles) {
    SCOPED_TRACE(stem);
    scene::IMesh* morph = Model(std::string(stem) + ".tvm");
    ASSERT_NE(morph, nullptr);
    ASSERT_EQ(morph->getMeshBufferCount(), head->getMeshBufferCount());
    f32 moved = 0;
    for (u32 g = 0; g < head->getMeshBufferCount(); ++g) {
      scene::IMeshBuffer* a = head->getMeshBuffer(g);
      scene::IMeshBuffer* b = morph->getMeshBuffer(g);
      ASSERT_EQ(a->getVertexCount(), b->getVertexCount());
      ASSERT_EQ(a->getIndexCount(), b->getIndexCount());
      for (u32 i = 0; i < a->getIndexCount(); ++i)
        ASSERT_EQ(a->getIndices()[i], b->getIndices()[i]) << "group " << g << " index " << i;
      for (u32 v = 0; v < a->getVertexCount(); ++v) {
        ASSERT_TRUE(Vertices(head, g)[v].TCoords.equals(Vertices(morph, g)[v].TCoords))
            << "group " << g << " vertex " << v;
        moved =
            std::max(moved, Vertices(head, g)[v].Pos.getDistanceFrom(Vertices(morph, g)[v].Pos));
      }
    }
    // The reference is the actor itself; every other target changes the face, within reason.
    if (std::string(stem) == "B1")
      EXPECT_EQ(moved, 0);
    else
      EXPECT_GT(moved, 1.0f);
    EXPECT_LT(moved, 40.0f);
  }
}

TEST_F(HeadMedia, TheMouthOpensAndTheEyelidsClose) {
  scene::IMesh* rest = Model("B1.tva");
  scene::IMesh* ahh = Model("BA.tvm");
  scene::IMesh* blink = Model("BBl.tvm");
  ASSERT_TRUE(rest && ahh && blink);
  // Through the middle of the closed lips one sees skin; with the mouth open, its inside.
  const core::vector3df mouth = (Centre(rest, kUpperTeeth) + Centre(rest, kLowerTeeth)) * 0.5f;
  EXPECT_EQ(FirstGroupHit(rest, 0, mouth.Y), kSkin);
  const int inside = FirstGroupHit(ahh, 0, mouth.Y - 4);
  EXPECT_TRUE(inside == kMouth || inside == kUpperTeeth || inside == kLowerTeeth ||
              inside == kTongue)
      << inside;
  // Straight at each eye one sees the eyeball; once the lids are closed, skin everywhere
  // across the eye, the line where the lids meet included.
  for (int eye : {kLeftEye, kRightEye}) {
    const core::vector3df centre = Centre(rest, eye);
    EXPECT_EQ(FirstGroupHit(rest, centre.X, centre.Y), eye);
    const core::aabbox3df ball = rest->getMeshBuffer(eye)->getBoundingBox();
    const f32 half = ball.getExtent().X * 0.4f;
    for (f32 dx = -half; dx <= half; dx += half / 8) {
      for (f32 dy = -4; dy <= 4; dy += 0.5f) {
        ASSERT_EQ(FirstGroupHit(blink, centre.X + dx, centre.Y + dy), kSkin)
            << "eye " << eye << " at " << dx << ", " << dy;
      }
    }
  }
}

TEST_F(HeadMedia, NoViewIntoTheMouthOrTheEyesLooksThroughTheHead) {
  // Looked at from beside, above and below, what is drawn over the open mouth and around each
  // eye's opening is the head right there (lips, teeth, tongue, the mouth's inside; lids,
  // eyeball, its socket), never something through the head. Each case: the model, the middle
  // of what is looked at, and how far it reaches across and up.
  scene::IMesh* rest = Model("B1.tva");
  scene::IMesh* ahh = Model("BA.tvm");
  ASSERT_TRUE(rest && ahh);
  const core::vector3df mouth = (Centre(ahh, kUpperTeeth) + Centre(ahh, kLowerTeeth)) * 0.5f;
  struct Case {
    const char* name;
    scene::IMesh* mesh;
    core::vector3df middle;
    f32 across, up;
  };
  const std::vector<Case> cases = {
      {"open mouth", ahh, {0, mouth.Y, -80}, 22, 10},
      {"left eye", rest, Centre(rest, kLeftEye) - core::vector3df(0, 0, 14), 20, 9},
      {"right eye", rest, Centre(rest, kRightEye) - core::vector3df(0, 0, 14), 20, 9},
  };
  for (const Case& c : cases) {
    for (f32 yaw : {-35.0f, -20.0f, 20.0f, 35.0f}) {
      for (f32 pitch : {-15.0f, 0.0f, 15.0f}) {
        const f32 a = yaw * core::DEGTORAD, e = pitch * core::DEGTORAD;
        const core::vector3df way(std::sin(a) * std::cos(e), std::sin(e),
                                  std::cos(a) * std::cos(e));
        for (f32 dx = -c.across - 0.1f; dx <= c.across; dx += 1.5f) {
          for (f32 dy = -c.up - 0.1f; dy <= c.up; dy += 1.5f) {
            const core::vector3df target = c.middle + core::vector3df(dx, dy, 0);
            const Hit hit = FirstHit(c.mesh, target - way * 1000.0f, way, true);
            // A ray that passes beside the head altogether shows the background rightly.
            if (!hit.met) continue;
            ASSERT_TRUE(hit.group >= 0 && hit.at.getDistanceFrom(target) < 60)
                << c.name << ": through the head at " << target.X << ", " << target.Y
                << " seen from " << yaw << ", " << pitch << " (group " << hit.group << ")";
          }
        }
      }
    }
  }
}

// The largest angle between two skin triangles of `mesh` that share an edge where `rest` (of
// the same vertex order) has that edge's first vertex in `where`.
f32 SharpestFold(scene::IMesh* mesh, scene::IMesh* rest,
                 const std::function<bool(const core::vector3df&)>& where) {
  scene::IMeshBuffer* skin = mesh->getMeshBuffer(kSkin);
  const u16* indices = skin->getIndices();
  const video::S3DVertex* v = Vertices(mesh, kSkin);
  std::map<std::pair<u16, u16>, core::vector3df> firstNormal;
  f32 sharpest = 0;
  for (u32 i = 0; i + 2 < skin->getIndexCount(); i += 3) {
    const u16 t[3] = {indices[i], indices[i + 1], indices[i + 2]};
    const core::vector3df normal =
        core::triangle3df(v[t[0]].Pos, v[t[1]].Pos, v[t[2]].Pos).getNormal().normalize();
    for (int k = 0; k < 3; ++k) {
      const std::pair<u16, u16> edge = std::minmax(t[k], t[(k + 1) % 3]);
      const core::vector3df& p = Vertices(rest, kSkin)[edge.first].Pos;
      if (!where(p)) continue;
      const auto [seen, added] = firstNormal.emplace(edge, normal);
      if (!added) {
        const f32 cosine = std::clamp(seen->second.dotProduct(normal), -1.0f, 1.0f);
        sharpest = std::max(sharpest, std::acos(cosine) * core::RADTODEG);
      }
    }
  }
  return sharpest;
}

TEST_F(HeadMedia, TheOpenJawBendsTheSkinUnderTheChinSoftly) {
  // The jaw's turn spreads over the throat instead of folding the skin where the jaw meets it.
  scene::IMesh* rest = Model("B1.tva");
  scene::IMesh* ahh = Model("BA.tvm");
  ASSERT_TRUE(rest && ahh);
  const auto underTheChin = [](const core::vector3df& p) {
    return p.Y <= -60 && p.Y >= -115 && p.Z <= 10;
  };
  const f32 atRest = SharpestFold(rest, rest, underTheChin);
  EXPECT_GT(atRest, 0);
  EXPECT_LT(SharpestFold(ahh, rest, underTheChin), atRest + 22) << "at rest " << atRest;
}

TEST_F(HeadMedia, TheBustEndsInARoundUnderTheChestNotAFlatPlate) {
  // Seen from the head view and from below, the bust's front rounds off under the chest
  // without an edge (a plate's rim is a right angle), and its end is lowest in the middle of
  // the chest and rises towards the shoulders' ends, instead of lying level at one height.
  scene::IMesh* rest = Model("B1.tva");
  ASSERT_NE(rest, nullptr);
  const core::aabbox3df box = rest->getMeshBuffer(kSkin)->getBoundingBox();
  const f32 bottom = box.MinEdge.Y, wide = box.MaxEdge.X;
  const auto chestsEnd = [&](const core::vector3df& p) {
    return p.Y < bottom + 45 && std::fabs(p.X) < 0.7f * wide && p.Z < kSkull.Z;
  };
  EXPECT_LT(SharpestFold(rest, rest, chestsEnd), 35);
  f32 middle = 0, ends = 0;
  scene::IMeshBuffer* skin = rest->getMeshBuffer(kSkin);
  for (u32 v = 0; v < skin->getVertexCount(); ++v) {
    const core::vector3df& p = Vertices(rest, kSkin)[v].Pos;
    if (std::fabs(p.X) < 20) middle = std::min(middle, p.Y);
    if (std::fabs(p.X) > 0.8f * wide) ends = std::min(ends, p.Y);
  }
  EXPECT_LT(middle, ends - 8) << "the shoulders' ends at " << ends;
}

// The largest angle between a skin vertex's normal and its surface (its triangles' normals
// added by area) over the vertices more than `clear` from both eyes' middles. Vertices that
// share their place with another (the seam behind, the lips' edges) are passed over, and a
// triangle listed again the other way round counts once.
f32 WidestNormalOffItsSurface(scene::IMesh* mesh, f32 clear) {
  scene::IMeshBuffer* skin = mesh->getMeshBuffer(kSkin);
  const u16* indices = skin->getIndices();
  const video::S3DVertex* v = Vertices(mesh, kSkin);
  const u32 count = skin->getVertexCount();
  std::vector<core::vector3df> surface(count);
  std::set<std::array<u16, 3>> listed;
  for (u32 i = 0; i + 2 < skin->getIndexCount(); i += 3) {
    std::array<u16, 3> t = {indices[i], indices[i + 1], indices[i + 2]};
    const core::vector3df area =
        (v[t[1]].Pos - v[t[0]].Pos).crossProduct(v[t[2]].Pos - v[t[0]].Pos);
    std::array<u16, 3> sorted = t;
    std::sort(sorted.begin(), sorted.end());
    if (!listed.insert(sorted).second) continue;
    for (u16 k : t) surface[k] += area;
  }
  const auto place = [&](u32 k) {
    return std::array<int, 3>{int(std::lround(v[k].Pos.X * 10)), int(std::lround(v[k].Pos.Y * 10)),
                              int(std::lround(v[k].Pos.Z * 10))};
  };
  std::map<std::array<int, 3>, int> places;
  for (u32 k = 0; k < count; ++k) ++places[place(k)];
  const core::vector3df eyes[2] = {Centre(mesh, kLeftEye), Centre(mesh, kRightEye)};
  f32 widest = 0;
  for (u32 k = 0; k < count; ++k) {
    if (v[k].Pos.getDistanceFrom(eyes[0]) < clear || v[k].Pos.getDistanceFrom(eyes[1]) < clear)
      continue;
    if (places[place(k)] > 1) continue;
    const f32 cosine = std::clamp(core::vector3df(surface[k])
                                      .normalize()
                                      .dotProduct(core::vector3df(v[k].Normal).normalize()),
                                  -1.0f, 1.0f);
    widest = std::max(widest, std::acos(cosine) * core::RADTODEG);
  }
  return widest;
}

TEST_F(HeadMedia, AwayFromTheEyesTheSkinIsLitAsItsSurfaceTurns) {
  // Only at the eyes' corners do the normals lean off the skin's surface (so no dark wedge
  // shades them); anywhere else such a lean catches the lamp as a pale streak, as the open jaw
  // showed on the lower face, the neck and the shoulders under OpenGL.
  for (const char* stem : kMorphFiles) {
    SCOPED_TRACE(stem);
    scene::IMesh* mesh = Model(std::string(stem) + ".tvm");
    ASSERT_NE(mesh, nullptr);
    EXPECT_LT(WidestNormalOffItsSurface(mesh, 32), 8);
  }
}

TEST_F(HeadMedia, TheHairModelsLoadAsOneGroupEach) {
  scene::IMesh* head = Model("B1.tva");
  ASSERT_NE(head, nullptr);
  const core::aabbox3df skin = head->getMeshBuffer(kSkin)->getBoundingBox();
  const f32 eyes = Centre(head, kLeftEye).X;
  for (const char* file : kHairFiles) {
    SCOPED_TRACE(file);
    scene::IMesh* hair = Model(file);
    ASSERT_NE(hair, nullptr);
    ASSERT_EQ(hair->getMeshBufferCount(), 1u);
    const core::aabbox3df box = hair->getMeshBuffer(0)->getBoundingBox();
    // Over the crown and around the sides of the head.
    EXPECT_GT(box.MaxEdge.Y, skin.MaxEdge.Y);
    EXPECT_GT(box.MaxEdge.X, eyes + 30);
    EXPECT_LT(box.MinEdge.X, -eyes - 30);
  }
}

// The distance from `origin` along `direction` to the nearest triangle of the buffer, or -1.
f32 RayDistance(scene::IMeshBuffer* buffer, const core::vector3df& origin,
                const core::vector3df& direction) {
  const core::line3df ray(origin, origin + direction * 1000.0f);
  const auto* vertices = static_cast<const video::S3DVertex*>(buffer->getVertices());
  const u16* indices = buffer->getIndices();
  f32 nearest = -1;
  for (u32 i = 0; i + 2 < buffer->getIndexCount(); i += 3) {
    core::triangle3df tri(vertices[indices[i]].Pos, vertices[indices[i + 1]].Pos,
                          vertices[indices[i + 2]].Pos);
    core::vector3df at;
    if (tri.getIntersectionWithLimitedLine(ray, at)) {
      const f32 d = at.getDistanceFrom(origin);
      if (nearest < 0 || d < nearest) nearest = d;
    }
  }
  return nearest;
}

TEST_F(HeadMedia, EveryHairStyleCoversTheSkullEvenlyOnBothSides) {
  // From the skull's middle, every way up and out that the face does not take meets hair, and
  // the hair lies as far out on the head's left as on its right.
  for (const char* file : kHairFiles) {
    SCOPED_TRACE(file);
    scene::IMesh* hair = Model(file);
    ASSERT_NE(hair, nullptr);
    for (f32 up = 10; up <= 80; up += 10) {
      for (f32 around = 55; around <= 180; around += 12.5f) {
        f32 sides[2];
        for (int s = 0; s < 2; ++s) {
          const f32 a = (s ? -around : around) * core::DEGTORAD, e = up * core::DEGTORAD;
          const core::vector3df way(std::sin(a) * std::cos(e), std::sin(e),
                                    -std::cos(a) * std::cos(e));
          sides[s] = RayDistance(hair->getMeshBuffer(0), kSkull, way);
          ASSERT_GT(sides[s], 0) << "bare at " << (s ? -around : around) << ", " << up;
        }
        EXPECT_NEAR(sides[0], sides[1], 4.0f) << around << ", " << up;
      }
    }
  }
}

TEST_F(HeadMedia, EveryHairStyleListsItsInnerSideFirst) {
  // The hair is drawn blended and without writing depth, its triangles in their order: the
  // first half face the head (the inner side), the second half away from it, so the outer side
  // lies over the inner one wherever both face the viewer.
  for (const char* file : kHairFiles) {
    SCOPED_TRACE(file);
    scene::IMesh* hair = Model(file);
    ASSERT_NE(hair, nullptr);
    scene::IMeshBuffer* buffer = hair->getMeshBuffer(0);
    const u16* indices = buffer->getIndices();
    const video::S3DVertex* v = Vertices(hair, 0);
    const u32 triangles = buffer->getIndexCount() / 3;
    ASSERT_EQ(triangles % 2, 0u);
    u32 misplaced = 0;
    for (u32 t = 0; t < triangles; ++t) {
      const video::S3DVertex &a = v[indices[3 * t]], &b = v[indices[3 * t + 1]],
                             &c = v[indices[3 * t + 2]];
      core::vector3df out = (a.Pos + b.Pos + c.Pos) / 3.0f - kSkull;
      out.Y *= 0.5f;
      // The side a triangle is drawn from is the one its winding faces; one that lies along
      // the way out (where a lock's end meets its shorter neighbour's, or a ringlet winds)
      // tells neither side.
      core::vector3df facing = core::triangle3df(a.Pos, b.Pos, c.Pos).getNormal();
      if (facing.getLength() < 1e-4f) continue;
      const f32 cosine = facing.normalize().dotProduct(core::vector3df(out).normalize());
      if (std::fabs(cosine) < 0.15f) continue;
      const bool outward = cosine > 0;
      if (outward != (t >= triangles / 2)) ++misplaced;
    }
    EXPECT_EQ(misplaced, 0u);
  }
}

TEST_F(HeadMedia, NoPartOfAHairStyleTurnsAwayFromTheLamp) {
  // The head view's lamp shines from above the camera at the face. A lock's inner side, its
  // ends that turn under and the slanting faces between locks of other lengths are lit as
  // the hair beside them, a little less, never turned from the lamp, where OpenGL would draw
  // them as dark triangles.
  const core::vector3df lamp = core::vector3df(0, 300, -300) - core::vector3df(0, 0, 150);
  const core::vector3df way = core::vector3df(lamp).normalize();
  for (const char* file : kHairFiles) {
    SCOPED_TRACE(file);
    scene::IMesh* hair = Model(file);
    ASSERT_NE(hair, nullptr);
    scene::IMeshBuffer* buffer = hair->getMeshBuffer(0);
    f32 least = 1;
    for (u32 v = 0; v < buffer->getVertexCount(); ++v)
      least =
          std::min(least, core::vector3df(Vertices(hair, 0)[v].Normal).normalize().dotProduct(way));
    EXPECT_GT(least, 0.03f);
  }
}

TEST_F(HeadMedia, TheHairsTipsEndWhereItsAlphaMapIsClear) {
  // The alpha map wraps: where a lock ends, the picture must be clear on both sides of the
  // texel row it samples, or the crown's opaque rows show as specks along the tips.
  for (int style = 1; style <= 3; ++style) {
    SCOPED_TRACE(style);
    scene::IMesh* hair = Model("BH" + std::to_string(style) + ".tvm");
    ASSERT_NE(hair, nullptr);
    scene::IMeshBuffer* buffer = hair->getMeshBuffer(0);
    f32 last = 0;
    for (u32 v = 0; v < buffer->getVertexCount(); ++v)
      last = std::max(last, Vertices(hair, 0)[v].TCoords.Y);
    video::IImage* alpha = device_->getVideoDriver()->createImageFromFile(
        (DataRoot() / "3DMedia" / "Textures" / ("H" + std::to_string(style) + "A.jpg"))
            .string()
            .c_str());
    ASSERT_NE(alpha, nullptr);
    const core::dimension2du size = alpha->getDimension();
    const u32 row = static_cast<u32>(last * size.Height);
    ASSERT_LT(row + 1, size.Height) << "the tips reach the picture's edge";
    u32 opaqueAtTips = 0, opaqueAtCrown = 0;
    for (u32 x = 0; x < size.Width; ++x) {
      opaqueAtTips += alpha->getPixel(x, row).getRed() > 64;
      opaqueAtTips += alpha->getPixel(x, row + 1).getRed() > 64;
      opaqueAtCrown += alpha->getPixel(x, 0).getRed() > 192;
    }
    alpha->drop();
    EXPECT_EQ(opaqueAtTips, 0u);
    EXPECT_EQ(opaqueAtCrown, size.Width);
  }
}

// The skin picture's tone under each of the given vertices of the skin group, for each texture
// set by its file name.
std::vector<std::pair<std::string, std::vector<f32>>> SkinTones(
    video::IVideoDriver* driver, scene::IMeshBuffer* skin, const video::S3DVertex* vertices,
    const std::function<bool(const video::S3DVertex&)>& where) {
  std::vector<std::pair<std::string, std::vector<f32>>> sets;
  for (const auto& entry : fs::directory_iterator(DataRoot() / "3DMedia" / "TSets")) {
    const std::string picture = Value(ReadFile(entry.path()), "SkinTexture=");
    video::IImage* image = driver->createImageFromFile(
        (DataRoot() / "3DMedia" / "Textures" / picture).string().c_str());
    if (!image) {
      ADD_FAILURE() << picture;
      continue;
    }
    const core::dimension2du size = image->getDimension();
    std::vector<f32> tones;
    for (u32 v = 0; v < skin->getVertexCount(); ++v) {
      if (!where(vertices[v])) continue;
      const core::vector2df t = vertices[v].TCoords;
      const video::SColor c = image->getPixel(std::min(u32(t.X * size.Width), size.Width - 1),
                                              std::min(u32(t.Y * size.Height), size.Height - 1));
      tones.push_back(c.getLuminance());
    }
    image->drop();
    std::sort(tones.begin(), tones.end());
    sets.emplace_back(entry.path().filename().string(), tones);
  }
  return sets;
}

class LowerFace : public HeadMedia {
 protected:
  void SetUp() override {
    head = Model("B1.tva");
    ASSERT_NE(head, nullptr);
    mouth = (Centre(head, kUpperTeeth).Y + Centre(head, kLowerTeeth).Y) * 0.5f;
    skin = head->getMeshBuffer(kSkin);
    vertices = Vertices(head, kSkin);
    chin = skin->getBoundingBox().MinEdge.Y;  // the shoulders lie below
  }
  // Beside and below the mouth, over the jaw and the chin's front, above the shade that falls
  // under the chin's round and the jaw's lower edge.
  bool Facing(const video::S3DVertex& v) const {
    const bool besideLips = std::fabs(v.Pos.X) < 32 && v.Pos.Y > mouth - 14;
    const bool underChin = std::fabs(v.Pos.X) < 50 && v.Pos.Y < mouth - 12;
    return v.Pos.Y < mouth + 6 && v.Pos.Y > mouth - 55 && v.Pos.Z < 0 && !besideLips &&
           !underChin && chin < v.Pos.Y;
  }
  // Under the chin, where the jaw's shade falls on the neck.
  bool Under(const video::S3DVertex& v) const {
    return v.Pos.Y < mouth - 45 && v.Pos.Y > mouth - 75 && std::fabs(v.Pos.X) < 35 && v.Pos.Z < 0 &&
           chin < v.Pos.Y;
  }
  scene::IMesh* head = nullptr;
  f32 mouth = 0, chin = 0;
  scene::IMeshBuffer* skin = nullptr;
  const video::S3DVertex* vertices = nullptr;
};

TEST_F(LowerFace, TheLowerFacesSkinIsEvenInEveryTextureSet) {
  // Beside and below the mouth and over the jaw the skin pictures hold one even tone: no
  // scalp, shade or smudge (the jaw's shade lies under the chin).
  const auto sets = SkinTones(device_->getVideoDriver(), skin, vertices,
                              [&](const video::S3DVertex& v) { return Facing(v); });
  ASSERT_GE(sets.size(), 4u);
  for (const auto& [set, tones] : sets) {
    SCOPED_TRACE(set);
    ASSERT_GT(tones.size(), 50u);
    const f32 median = tones[tones.size() / 2];
    // A little under a tenth darker at most: where the jaw's shade begins beside the chin.
    EXPECT_GT(tones.front(), median * 0.88f);
    EXPECT_LT(tones.back(), median * 1.1f);
  }
}

TEST_F(LowerFace, UnderTheJawTheSkinIsShadedAndTheNoseTakesNoWhiteLight) {
  // Under the chin the picture holds the jaw's shade, so that the face does not run on into the
  // neck where the renderer lights nothing; the nose's tip is no whiter than the cheek's skin.
  const auto facing = SkinTones(device_->getVideoDriver(), skin, vertices,
                                [&](const video::S3DVertex& v) { return Facing(v); });
  const auto under = SkinTones(device_->getVideoDriver(), skin, vertices,
                               [&](const video::S3DVertex& v) { return Under(v); });
  f32 front = 0;
  for (u32 v = 0; v < skin->getVertexCount(); ++v) front = std::min(front, vertices[v].Pos.Z);
  const auto tip = SkinTones(device_->getVideoDriver(), skin, vertices,
                             [&](const video::S3DVertex& v) { return v.Pos.Z < front + 6; });
  ASSERT_EQ(facing.size(), under.size());
  ASSERT_EQ(facing.size(), tip.size());
  for (size_t i = 0; i < facing.size(); ++i) {
    SCOPED_TRACE(facing[i].first);
    ASSERT_GT(under[i].second.size(), 10u);
    ASSERT_FALSE(tip[i].second.empty());
    const f32 median = facing[i].second[facing[i].second.size() / 2];
    const f32 shaded = under[i].second[under[i].second.size() / 2];
    EXPECT_LT(shaded, median * 0.9f);
    EXPECT_GT(shaded, median * 0.5f);
    EXPECT_LT(tip[i].second.back(), median * 1.1f);
  }
}

TEST_F(HeadMedia, TheTextureSetsNameTheirSevenPictures) {
  const fs::path sets = DataRoot() / "3DMedia" / "TSets";
  const fs::path textures = DataRoot() / "3DMedia" / "Textures";
  ASSERT_TRUE(fs::exists(sets / "Ildara.tst"));
  int count = 0;
  for (const auto& entry : fs::directory_iterator(sets)) {
    SCOPED_TRACE(entry.path().filename().string());
    ASSERT_EQ(entry.path().extension(), ".tst");
    ++count;
    const std::string text = ReadFile(entry.path());
    EXPECT_TRUE(AllLinesEndInCrLf(text));
    for (const char* key : {"SkinTexture=", "REyeTexture=", "LEyeTexture=", "MouthTexture=",
                            "TongueTexture=", "UTeethTexture=", "LTeethTexture="}) {
      const std::string picture = Value(text, key);
      EXPECT_NE(PictureSize(textures / picture).Width, 0u) << key << picture;
    }
    EXPECT_EQ(Value(text, "ModelFile="), "B1.tva");
  }
  EXPECT_GE(count, 4);
}

TEST_F(HeadMedia, ThePicturesTheViewsLoadByNameHaveTheirSizes) {
  const fs::path media = DataRoot() / "3DMedia";
  const std::map<fs::path, core::dimension2du> sizes = {
      {media / "Textures" / "Beach1.jpg", {640, 480}},
      {media / "Textures" / "MorvekLand" / "DreamBackground7.jpg", {640, 480}},
      {media / "Interface" / "AvatarRoom.bmp", {650, 343}},
      {media / "Interface" / "SliderRail.bmp", {113, 18}},
      {media / "Interface" / "SliderThumb.bmp", {15, 14}},
  };
  for (const auto& [path, size] : sizes) EXPECT_EQ(PictureSize(path), size) << path;
  // The room's background is a 24-bit picture.
  const std::string room = ReadFile(media / "Interface" / "AvatarRoom.bmp");
  ASSERT_GT(room.size(), 30u);
  EXPECT_EQ(static_cast<unsigned char>(room[28]), 24);
  // One colour picture per hair colour and one alpha map per hair model, all of one size.
  const core::dimension2du hair = PictureSize(media / "Textures" / "HRed.jpg");
  EXPECT_NE(hair.Width, 0u);
  for (const char* file :
       {"HBlack.jpg", "HBrown.jpg", "HBlond.jpg", "HPink.jpg", "H1A.jpg", "H2A.jpg", "H3A.jpg"})
    EXPECT_EQ(PictureSize(media / "Textures" / file), hair) << file;
}

TEST_F(HeadMedia, TheFirstRunsFaceProfileHoldsEveryKeyInOrder) {
  const fs::path media = DataRoot() / "3DMedia";
  const std::string text = ReadFile(media / "Data" / "Profiles" / "LastRun.3p1");
  ASSERT_TRUE(AllLinesEndInCrLf(text));
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n") << "the file ends with an empty line";
  const char* const keys[] = {"TextureSet=", "HairColor=", "HairModel=", "Asian=",  "African=",
                              "Arabic=",     "Age=",       "Happy=",     "Sad=",    "Mad=",
                              "Thin=",       "Fat=",       "Ildara=",    "Teskel=", "Background="};
  std::istringstream lines(text);
  std::string line;
  for (const char* key : keys) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind(key, 0), 0u) << line;
  }
  EXPECT_TRUE(fs::exists(media / "TSets" / (Value(text, "TextureSet=") + ".tst")));
  EXPECT_TRUE(fs::exists(media / "Textures" /
                         ("H" + std::string(1, std::toupper(Value(text, "HairColor=")[0])) +
                          Value(text, "HairColor=").substr(1) + ".jpg")));
  EXPECT_EQ(Value(text, "HairModel="), "natural");
  // A background from the program's own texture folder is found in every installation.
  const std::string background = Value(text, "Background=");
  ASSERT_NE(background.find("3DMedia\\Textures\\"), std::string::npos);
  EXPECT_TRUE(fs::exists(media / "Textures" / background.substr(background.rfind('\\') + 1)));
}

}  // namespace
