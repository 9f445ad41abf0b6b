// What the 3D land's full-body characters rely on in the shipped media of the default data
// root: every model the characters load by name reads through Irrlicht's X loader with its
// groups; a body, garment or hair and each of its morph meshes share one vertex order; the
// skeletons hold the neck and the look-at joint at the numbers the neck turn uses; every
// range of the clip files moves and the idles loop without a jump; the fingers stay on the
// palms in every clip; his cuts are short and her long hair long; the pictures, presets and
// first appearance file name only files that are there.
#include <gtest/gtest.h>
#include <irrlicht/irrlicht.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
namespace fs = std::filesystem;

namespace {

fs::path Data() {
  const char* root = std::getenv("MORVEK_DEFAULT_DATA");
  return (root ? fs::path(root) : fs::path("data")) / "3DMedia" / "Data";
}

std::string ReadFile(const fs::path& path) { return media3d::ReadFile(path.string()); }

class BodyMedia : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { device_.reset(media3d::CreateDevice(video::EDT_NULL)); }
  static void TearDownTestSuite() { device_.reset(); }

  static scene::ISkinnedMesh* Model(const std::string& file) {
    scene::IAnimatedMesh* mesh = media3d::LoadModel(device_.get(), (Data() / file).string());
    if (!mesh || mesh->getMeshType() != scene::EAMT_SKINNED) return nullptr;
    return static_cast<scene::ISkinnedMesh*>(mesh);
  }

  static core::dimension2du PictureSize(const fs::path& path) {
    return media3d::PictureSize(device_.get(), path.string());
  }

  static std::unique_ptr<IrrlichtDevice, DeviceDrop> device_;
};

std::unique_ptr<IrrlichtDevice, DeviceDrop> BodyMedia::device_;

// The models the characters load, with the number of groups each must have at least.
struct ModelCase {
  const char* file;
  u32 groups;
};
const ModelCase kModels[] = {
    {"Morvek4.X", 11},      {"Tordo1.X", 4},        {"TordoEyes1.X", 1}, {"CharA-Bra1.X", 1},
    {"Necklace1.x", 2},     {"GirlJeans1.x", 2},    {"horns1.x", 1},     {"CharA-Panties1.x", 2},
    {"Sneakers1R.x", 1},    {"Sneakers1L.x", 1},    {"Dress1.x", 1},     {"Skirt1.x", 1},
    {"GirlSweater1.x", 1},  {"MarriageRing1.x", 2}, {"HA1.x", 1},        {"HA2.x", 1},
    {"HA3.x", 1},           {"BoyJeans1.x", 1},     {"jacket1.x", 1},    {"tshirt1.x", 1},
    {"BoySneakers1R.x", 1}, {"BoySneakers1L.x", 1}, {"BoyShoeL.x", 1},   {"BoyShoeR.x", 1},
    {"H1B.x", 1},           {"H2B.x", 1},           {"H3B.x", 1}};

TEST_F(BodyMedia, EveryModelLoadsWithItsGroupsAndFollowsItsCharactersSkeleton) {
  scene::ISkinnedMesh* animA = Model("BeachAnims1.X");
  scene::ISkinnedMesh* animB = Model("TordoAnim1.X");
  ASSERT_TRUE(animA && animB);
  for (const ModelCase& model : kModels) {
    SCOPED_TRACE(model.file);
    scene::ISkinnedMesh* mesh = Model(model.file);
    ASSERT_NE(mesh, nullptr);
    EXPECT_GE(mesh->getMeshBufferCount(), model.groups);
    for (u32 g = 0; g < mesh->getMeshBufferCount(); ++g) {
      if (mesh->getMeshBuffer(g)->getVertexCount() == 0) continue;
      EXPECT_GT(mesh->getMeshBuffer(g)->getIndexCount(), 0u) << "group " << g;
    }
    // Every joint that carries weights is a joint of the character's clip file.
    const std::string file = model.file;
    const bool avatar = file.find("Boy") != std::string::npos ||
                        file.find("Tordo") != std::string::npos || file == "jacket1.x" ||
                        file == "tshirt1.x" || (file.size() == 5 && file[2] == 'B');
    scene::ISkinnedMesh* anim = avatar ? animB : animA;
    u32 weighted = 0;
    for (u32 j = 0; j < mesh->getAllJoints().size(); ++j) {
      scene::ISkinnedMesh::SJoint* joint = mesh->getAllJoints()[j];
      if (joint->Weights.empty()) continue;
      ++weighted;
      EXPECT_GE(anim->getJointNumber(joint->Name.c_str()), 0) << joint->Name.c_str();
    }
    EXPECT_GT(weighted, 0u);
  }
}

TEST_F(BodyMedia, TheNeckTurnAndTheLookAtHelperFindTheirJointsByNumber) {
  for (const char* file : {"BeachAnims1.X", "TordoAnim1.X"}) {
    SCOPED_TRACE(file);
    scene::ISkinnedMesh* mesh = Model(file);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->getJointNumber("Neck"), 37);
    EXPECT_EQ(mesh->getJointNumber("HeadEnd"), 64);
  }
}

core::vector3df Centre(scene::IMesh* mesh, u32 group) {
  core::vector3df sum;
  const u32 count = mesh->getMeshBuffer(group)->getVertexCount();
  for (u32 v = 0; v < count; ++v) sum += mesh->getMeshBuffer(group)->getPosition(v);
  return count ? sum / static_cast<f32>(count) : sum;
}

f32 Lowest(scene::IMesh* mesh) {
  f32 lowest = 1e9f;
  for (u32 g = 0; g < mesh->getMeshBufferCount(); ++g)
    lowest = std::min(lowest, mesh->getMeshBuffer(g)->getBoundingBox().MinEdge.Y);
  return lowest;
}

TEST_F(BodyMedia, TheBodiesGroupsHoldWhatTheirNumbersName) {
  scene::ISkinnedMesh* girl = Model("Morvek4.X");
  scene::ISkinnedMesh* boy = Model("Tordo1.X");
  ASSERT_TRUE(girl && boy);
  ASSERT_EQ(girl->getMeshBufferCount(), 11u);
  ASSERT_EQ(boy->getMeshBufferCount(), 4u);
  // Hers: skin, finger nails at the hands, toe nails at the feet, the mouth below the eyes on
  // the face, the linings under the panties and the bra; 8 and 9 hold nothing.
  EXPECT_LT(Centre(girl, 1).Y, 100);
  EXPECT_GT(Centre(girl, 1).Y, 60);
  EXPECT_LT(Centre(girl, 2).Y, 8);
  EXPECT_GT(Centre(girl, 5).Y, Centre(girl, 3).Y + 2);
  EXPECT_GT(Centre(girl, 4).Y, 140);
  for (u32 g : {6u, 7u}) {
    EXPECT_GT(Centre(girl, g).Y, 75) << g;
    EXPECT_LT(Centre(girl, g).Y, 92) << g;
  }
  EXPECT_GT(Centre(girl, 10).Y, 115);
  EXPECT_LT(Centre(girl, 10).Y, 136);
  EXPECT_EQ(girl->getMeshBuffer(8)->getVertexCount(), 0u);
  EXPECT_EQ(girl->getMeshBuffer(9)->getVertexCount(), 0u);
  // His: the head above the torso, the pelvis and legs (hidden under his jeans) below it.
  EXPECT_GT(Centre(boy, 1).Y, Centre(boy, 0).Y + 20);
  EXPECT_LT(Centre(boy, 3).Y, Centre(boy, 0).Y - 30);
  // Both stand on their soles at height 0, and shoes keep above the ground too.
  for (const char* file : {"Morvek4.X", "Tordo1.X", "Sneakers1L.x", "BoyShoeR.x"}) {
    const f32 lowest = Lowest(Model(file));
    EXPECT_GE(lowest, 0.0f) << file;
    EXPECT_LT(lowest, 1.5f) << file;
  }
}

// His three cuts are men's: each ends above the top of his torso (his neck shows under it).
// Her long hair falls past her shoulders, down her back. The hair is worn 20 below where its
// model stands.
TEST_F(BodyMedia, HisCutsAreShortAndHerLongHairFallsPastHerShoulders) {
  const f32 worn = 20.0f;
  scene::ISkinnedMesh* girl = Model("Morvek4.X");
  scene::ISkinnedMesh* boy = Model("Tordo1.X");
  ASSERT_TRUE(girl && boy);
  const f32 his_torso_top = boy->getMeshBuffer(0)->getBoundingBox().MaxEdge.Y;
  for (const char* file : {"H1B.x", "H2B.x", "H3B.x"}) {
    scene::ISkinnedMesh* hair = Model(file);
    ASSERT_TRUE(hair) << file;
    EXPECT_GT(Lowest(hair) - worn, his_torso_top + 3.0f) << file;
  }
  scene::ISkinnedMesh* long_hair = Model("HA1.x");
  ASSERT_TRUE(long_hair);
  EXPECT_LT(Lowest(long_hair) - worn, girl->getMeshBuffer(0)->getBoundingBox().MaxEdge.Y - 15.0f);
}

// A garment's closed pieces (its tubes, each apart from the others), as triangles.
struct Triangle {
  core::vector3df a, b, c;
};
using Piece = std::vector<Triangle>;

// For each vertex of a buffer, a number its piece's vertices share (vertices joined by faces).
std::vector<u32> PieceOfEachVertex(scene::IMeshBuffer* buffer) {
  const u16* index = buffer->getIndices();
  std::vector<u32> root(buffer->getVertexCount());
  for (u32 v = 0; v < root.size(); ++v) root[v] = v;
  const auto find = [&](u32 v) {
    while (root[v] != v) v = root[v] = root[root[v]];
    return v;
  };
  for (u32 i = 0; i + 2 < buffer->getIndexCount(); i += 3) {
    root[find(index[i])] = find(index[i + 1]);
    root[find(index[i + 1])] = find(index[i + 2]);
  }
  for (u32 v = 0; v < root.size(); ++v) root[v] = find(v);
  return root;
}

std::vector<Piece> Pieces(scene::IMesh* mesh) {
  std::vector<Piece> pieces;
  for (u32 g = 0; g < mesh->getMeshBufferCount(); ++g) {
    scene::IMeshBuffer* buffer = mesh->getMeshBuffer(g);
    const u16* index = buffer->getIndices();
    const std::vector<u32> piece = PieceOfEachVertex(buffer);
    std::map<u32, size_t> piece_of;
    for (u32 i = 0; i + 2 < buffer->getIndexCount(); i += 3) {
      const auto [at, added] = piece_of.emplace(piece[index[i]], pieces.size());
      if (added) pieces.emplace_back();
      pieces[at->second].push_back({buffer->getPosition(index[i]),
                                    buffer->getPosition(index[i + 1]),
                                    buffer->getPosition(index[i + 2])});
    }
  }
  return pieces;
}

// Whether a ray from `p` along `direction` crosses the piece an odd number of times.
bool OddCrossings(const Piece& piece, const core::vector3df& p, const core::vector3df& direction) {
  std::vector<f32> hits;
  for (const Triangle& t : piece) {
    const core::vector3df e1 = t.b - t.a, e2 = t.c - t.a, q = direction.crossProduct(e2);
    const f32 det = e1.dotProduct(q);
    if (std::fabs(det) < 1e-9f) continue;
    const core::vector3df s = p - t.a;
    const f32 u = s.dotProduct(q) / det;
    const core::vector3df r = s.crossProduct(e1);
    const f32 v = direction.dotProduct(r) / det;
    const f32 at = e2.dotProduct(r) / det;
    if (u >= 0 && v >= 0 && u + v <= 1 && at > 0) hits.push_back(at);
  }
  std::sort(hits.begin(), hits.end());
  size_t surfaces = 0;
  for (size_t i = 0; i < hits.size(); ++i)
    if (i == 0 || hits[i] - hits[i - 1] > 1e-3f) ++surfaces;
  return surfaces % 2 == 1;
}

// Whether `p` lies inside one of the pieces, by most of four level rays (a piece open at its
// ends holds a point whose rays leave it through its sides).
bool Inside(const std::vector<Piece>& pieces, const core::vector3df& p) {
  const core::vector3df rays[] = {
      {0.93f, 0.01f, 0.37f}, {-0.93f, 0.01f, 0.37f}, {0.05f, 0.01f, 1.0f}, {0.05f, 0.01f, -1.0f}};
  for (const Piece& piece : pieces) {
    int inside = 0;
    for (core::vector3df ray : rays) inside += OddCrossings(piece, p, ray.normalize());
    if (inside > 2) return true;
  }
  return false;
}

// The points of `body` (any group) that its joints `covered` carry wholly, between the heights.
std::vector<core::vector3df> CarriedBy(scene::ISkinnedMesh* body,
                                       const std::vector<std::string>& covered, f32 low, f32 high) {
  std::map<std::pair<u32, u32>, f32> carried;
  for (u32 j = 0; j < body->getAllJoints().size(); ++j) {
    scene::ISkinnedMesh::SJoint* joint = body->getAllJoints()[j];
    if (std::find(covered.begin(), covered.end(), joint->Name.c_str()) == covered.end()) continue;
    for (u32 k = 0; k < joint->Weights.size(); ++k)
      carried[{joint->Weights[k].buffer_id, joint->Weights[k].vertex_id}] +=
          joint->Weights[k].strength;
  }
  std::vector<core::vector3df> points;
  for (const auto& [at, strength] : carried) {
    const core::vector3df p = body->getMeshBuffer(at.first)->getPosition(at.second);
    if (strength > 0.99f && p.Y > low && p.Y < high) points.push_back(p);
  }
  return points;
}

// Both pairs of jeans hold what they cover: every point of the hips and legs from the ankles to
// the waistband, and every point of her panties, lies inside the seat or a leg of them, so that
// no skin or underwear shows through from any side.
TEST_F(BodyMedia, TheJeansCoverTheHipsAndLegsUnderThem) {
  const std::vector<std::string> lower{"Hips",       "Spine",   "LeftUpLeg",
                                       "RightUpLeg", "LeftLeg", "RightLeg"};
  const struct {
    const char* body;
    const char* jeans;
    f32 ankle, waist;
  } cases[] = {{"Morvek4.X", "GirlJeans1.x", 12.0f, 96.0f},
               {"Tordo1.X", "BoyJeans1.x", 12.5f, 106.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jeans);
    scene::ISkinnedMesh* body = Model(c.body);
    scene::ISkinnedMesh* jeans = Model(c.jeans);
    ASSERT_TRUE(body && jeans);
    std::vector<core::vector3df> points = CarriedBy(body, lower, c.ankle, c.waist);
    if (std::string(c.body) == "Morvek4.X") {
      scene::ISkinnedMesh* panties = Model("CharA-Panties1.x");
      ASSERT_TRUE(panties);
      for (u32 g = 0; g < panties->getMeshBufferCount(); ++g)
        for (u32 v = 0; v < panties->getMeshBuffer(g)->getVertexCount(); ++v)
          points.push_back(panties->getMeshBuffer(g)->getPosition(v));
    }
    ASSERT_GT(points.size(), 500u);
    const std::vector<Piece> pieces = Pieces(jeans);
    size_t outside = 0;
    for (const core::vector3df& p : points)
      if (!Inside(pieces, p)) {
        if (++outside <= 5) ADD_FAILURE() << "outside at " << p.X << ", " << p.Y << ", " << p.Z;
      }
    EXPECT_EQ(outside, 0u) << "of " << points.size();
  }
}

// The seat of both pairs of jeans takes the light as the legs beside it: down to the crotch its
// outside faces across, never down (a seat rounded off underneath shows as a dark patch in the
// shape of underwear wherever it meets the legs).
TEST_F(BodyMedia, TheJeansSeatFacesAcrossDownToTheCrotch) {
  for (const char* file : {"GirlJeans1.x", "BoyJeans1.x"}) {
    SCOPED_TRACE(file);
    scene::ISkinnedMesh* jeans = Model(file);
    ASSERT_TRUE(jeans);
    // The seat is the piece that holds the waistband; its outside copy the one whose normals
    // there point away from the middle.
    u32 checked = 0, downward = 0;
    for (u32 g = 0; g < jeans->getMeshBufferCount(); ++g) {
      scene::IMeshBuffer* buffer = jeans->getMeshBuffer(g);
      const std::vector<u32> piece = PieceOfEachVertex(buffer);
      const f32 waist = buffer->getBoundingBox().MaxEdge.Y;
      std::map<u32, bool> outside_seat;
      for (u32 v = 0; v < piece.size(); ++v) {
        const core::vector3df p = buffer->getPosition(v);
        if (p.Y > waist - 0.01f && std::fabs(p.X) > 5.0f)
          outside_seat[piece[v]] = buffer->getNormal(v).X * p.X > 0;
      }
      f32 crotch = 1e9f;
      for (u32 v = 0; v < piece.size(); ++v)
        if (outside_seat[piece[v]]) crotch = std::min(crotch, buffer->getPosition(v).Y);
      for (u32 v = 0; v < piece.size(); ++v) {
        const core::vector3df p = buffer->getPosition(v);
        if (!outside_seat[piece[v]] || std::hypot(p.X, p.Z) < 2.0f || p.Y > crotch + 8.0f) continue;
        ++checked;
        downward += buffer->getNormal(v).Y < -0.5f;
      }
    }
    EXPECT_GT(checked, 20u);
    EXPECT_EQ(downward, 0u) << "of " << checked;
  }
}

// Her skirt's waistband stays under her sweater, at her narrowest hips and at her widest
// (Butt Size 100: both garments' hips morphs at full weight): no point of the skirt above the
// sweater's hem lies outside it.
TEST_F(BodyMedia, HerSkirtStaysUnderHerSweaterAtAnyHips) {
  for (const auto& [skirt_file, sweater_file] :
       {std::pair{"Skirt1.x", "GirlSweater1.x"},
        std::pair{"Skirt1BiggButt.x", "girlSweaterHips1.X"}}) {
    SCOPED_TRACE(sweater_file);
    scene::IAnimatedMesh* skirt = media3d::LoadModel(device_.get(), (Data() / skirt_file).string());
    scene::IAnimatedMesh* sweater =
        media3d::LoadModel(device_.get(), (Data() / sweater_file).string());
    ASSERT_TRUE(skirt && sweater);
    // The hem: the lowest point of the sweater in the middle (its sleeves hang lower).
    f32 hem = 1e9f;
    for (u32 g = 0; g < sweater->getMeshBufferCount(); ++g)
      for (u32 v = 0; v < sweater->getMeshBuffer(g)->getVertexCount(); ++v) {
        const core::vector3df p = sweater->getMeshBuffer(g)->getPosition(v);
        if (std::fabs(p.X) < 4.0f) hem = std::min(hem, p.Y);
      }
    const std::vector<Piece> pieces = Pieces(sweater);
    size_t above = 0, outside = 0;
    for (u32 g = 0; g < skirt->getMeshBufferCount(); ++g)
      for (u32 v = 0; v < skirt->getMeshBuffer(g)->getVertexCount(); ++v) {
        const core::vector3df p = skirt->getMeshBuffer(g)->getPosition(v);
        if (p.Y < hem + 1.0f) continue;
        ++above;
        if (!Inside(pieces, p) && ++outside <= 5)
          ADD_FAILURE() << "outside at " << p.X << ", " << p.Y << ", " << p.Z;
      }
    EXPECT_GT(above, 50u);
    EXPECT_EQ(outside, 0u) << "of " << above;
  }
}

// A mesh and its morph meshes: the same groups, vertex counts, faces and texture points.
void ExpectSameOrder(scene::IMesh* a, scene::IMesh* b, bool moves) {
  ASSERT_EQ(a->getMeshBufferCount(), b->getMeshBufferCount());
  f32 moved = 0;
  for (u32 g = 0; g < a->getMeshBufferCount(); ++g) {
    scene::IMeshBuffer* x = a->getMeshBuffer(g);
    scene::IMeshBuffer* y = b->getMeshBuffer(g);
    ASSERT_EQ(x->getVertexCount(), y->getVertexCount()) << "group " << g;
    ASSERT_EQ(x->getIndexCount(), y->getIndexCount()) << "group " << g;
    for (u32 i = 0; i < x->getIndexCount(); ++i)
      ASSERT_EQ(x->getIndices()[i], y->getIndices()[i]) << "group " << g;
    for (u32 v = 0; v < x->getVertexCount(); ++v) {
      ASSERT_LT((x->getTCoords(v) - y->getTCoords(v)).getLength(), 0.002f) << "group " << g;
      moved = std::max(moved, x->getPosition(v).getDistanceFrom(y->getPosition(v)));
    }
  }
  if (moves) {
    EXPECT_GT(moved, 0.3f);
  } else {
    EXPECT_LT(moved, 0.011f);
  }
  EXPECT_LT(moved, 12.0f);
}

TEST_F(BodyMedia, EveryMorphMeshSharesItsModelsVertexOrder) {
  struct Set {
    const char* model;
    std::vector<const char*> morphs;
  };
  const Set sets[] = {
      {"Morvek4.X",
       {"ChatGirl-Ahh1B.X", "ChatGirl-Ooh1B.X", "ChatGirl-Blink1B.X", "CharALumira.X",
        "ChatGirl-Smile1B.X", "CharARightBrow.X", "ChatGirl-Chest.X", "CharA-Hips1.X",
        "CharA-Elf1.X", "CharA-LookRight.X", "CharA-LookLeft.X"}},
      {"Tordo1.X",
       {"Tordo1-Ahh.X", "Tordo1-Ooh.X", "Tordo-Anatomy.x", "Tordo1-Blink.X", "Tordo-Smile1.X"}},
      {"CharA-Bra1.X", {"CharA-BraBig1.X"}},
      {"GirlJeans1.x", {"GirlJeansBigButt1.X"}},
      {"CharA-Panties1.x", {"CharA-PantiesBigButt1.X"}},
      {"Skirt1.x", {"Skirt1BiggButt.x"}},
      {"GirlSweater1.x", {"girlSweaterBT1.X", "girlSweaterHips1.X"}},
      {"HA1.x", {"HA1BT.x"}}};
  for (const Set& set : sets) {
    scene::ISkinnedMesh* model = Model(set.model);
    ASSERT_NE(model, nullptr) << set.model;
    for (const char* morph : set.morphs) {
      SCOPED_TRACE(std::string(set.model) + " / " + morph);
      scene::ISkinnedMesh* target = Model(morph);
      ASSERT_NE(target, nullptr);
      ExpectSameOrder(model, target, true);
    }
  }
  // The companion's reference target is her body itself.
  ExpectSameOrder(Model("Morvek4.X"), Model("ChatGirl-Def1B.X"), false);
}

// The place of a joint at a frame of a clip file: its animated place and turn, and its
// parents', composed from the root down.
core::vector3df JointAt(scene::ISkinnedMesh* anim, const char* joint, f32 frame) {
  anim->animateMesh(frame, 1.0f);
  auto& joints = anim->getAllJoints();
  const s32 wanted = anim->getJointNumber(joint);
  std::vector<s32> parent(joints.size(), -1);
  for (u32 j = 0; j < joints.size(); ++j)
    for (u32 c = 0; c < joints[j]->Children.size(); ++c)
      for (u32 k = 0; k < joints.size(); ++k)
        if (joints[k] == joints[j]->Children[c]) parent[k] = static_cast<s32>(j);
  core::matrix4 global;
  for (s32 j = wanted; j >= 0; j = parent[j]) {
    core::matrix4 local;
    joints[j]->Animatedrotation.getMatrix_transposed(local);
    local.setTranslation(joints[j]->Animatedposition);
    global = local * global;
  }
  return global.getTranslation();
}

struct Range {
  const char* name;
  int first, last;
  bool loops;
};

void CheckRanges(scene::ISkinnedMesh* anim, const std::vector<Range>& ranges) {
  int end = 0;
  for (const Range& r : ranges) end = std::max(end, r.last);
  EXPECT_GE(static_cast<int>(anim->getFrameCount()), end);
  const char* probes[] = {"LeftHand", "RightHand", "Head", "LeftFoot", "RightFoot", "Hips"};
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.name);
    f32 moved = 0, jump = 0, lowest = 1e9f;
    for (const char* joint : probes) {
      const core::vector3df start = JointAt(anim, joint, static_cast<f32>(r.first));
      for (int k = 1; k <= 8; ++k) {
        const f32 frame = r.first + (r.last - r.first) * k / 8.0f;
        const core::vector3df at = JointAt(anim, joint, frame);
        moved = std::max(moved, at.getDistanceFrom(start));
        if (std::string(joint).find("Foot") != std::string::npos) lowest = std::min(lowest, at.Y);
      }
      jump = std::max(jump, JointAt(anim, joint, static_cast<f32>(r.last)).getDistanceFrom(start));
    }
    EXPECT_GT(moved, 1.0f) << "the clip stands still";
    if (r.loops) {
      EXPECT_LT(jump, 1.0f) << "the loop jumps";
    }
    EXPECT_GT(lowest, -2.0f) << "an ankle sinks into the ground";
  }
}

TEST_F(BodyMedia, EveryRangeOfTheCompanionsClipsMovesAndTheLoopsCloseOnThemselves) {
  scene::ISkinnedMesh* anim = Model("BeachAnims1.X");
  ASSERT_NE(anim, nullptr);
  CheckRanges(anim, {{"DanceAA1", 1848, 2532, false},       {"DanceAA2", 2524, 2926, false},
                     {"DanceAA3", 2950, 3266, false},       {"DanceAA4", 3270, 3656, false},
                     {"DanceATwist1", 2329, 2399, false},   {"DanceATwist2", 2903, 2959, false},
                     {"TalkAnim1-1", 0, 150, false},        {"TalkAnim1-2", 150, 225, false},
                     {"TalkAnim1-3", 250, 400, false},      {"TalkAnim1-4", 400, 700, false},
                     {"TalkAnim1-Idle1", 700, 1020, true},  {"Walk1", 1032, 1072, true},
                     {"TurnLeft", 1081, 1141, false},       {"TurnRight", 1155, 1228, false},
                     {"SitDown1", 1256, 1368, false},       {"SitDown1-Idle", 1369, 1534, true},
                     {"SitDown2", 1557, 1590, false},       {"SitDown2-Idle", 1591, 1724, true},
                     {"Swim1", 1725, 1804, true},           {"TalkAnim1-Idle3", 3655, 3810, true},
                     {"TalkAnim1-Idle4", 3820, 3975, true}, {"Prop1", 3983, 4012, false},
                     {"ShowCube1", 4013, 4073, false}});
}

TEST_F(BodyMedia, EveryRangeOfTheAvatarsClipsMovesAndTheLoopsCloseOnThemselves) {
  scene::ISkinnedMesh* anim = Model("TordoAnim1.X");
  ASSERT_NE(anim, nullptr);
  CheckRanges(anim, {{"SitDown1", 31, 165, false},
                     {"TalkAnim1-Idle1", 355, 705, true},
                     {"Walk1", 401, 430, true},
                     {"BeanBag1", 700, 800, false},
                     {"TalkAnim1-1", 825, 1200, false}});
}

// The vertices a joint carries wholly, by (group, vertex).
std::set<std::pair<u32, u32>> Carried(scene::ISkinnedMesh* body, const std::string& joint) {
  std::set<std::pair<u32, u32>> out;
  const s32 j = body->getJointNumber(joint.c_str());
  if (j < 0) return out;
  const auto& weights = body->getAllJoints()[j]->Weights;
  for (u32 k = 0; k < weights.size(); ++k)
    if (weights[k].strength > 0.99f) out.insert({weights[k].buffer_id, weights[k].vertex_id});
  return out;
}

// The palm as the body is skinned now: the faces whose corners the hand's joint carries.
Piece Palm(scene::ISkinnedMesh* body, const std::set<std::pair<u32, u32>>& hand) {
  Piece palm;
  for (u32 g = 0; g < body->getMeshBufferCount(); ++g) {
    scene::IMeshBuffer* buffer = body->getMeshBuffer(g);
    const u16* index = buffer->getIndices();
    for (u32 i = 0; i + 2 < buffer->getIndexCount(); i += 3)
      if (hand.count({g, index[i]}) && hand.count({g, index[i + 1]}) &&
          hand.count({g, index[i + 2]}))
        palm.push_back({buffer->getPosition(index[i]), buffer->getPosition(index[i + 1]),
                        buffer->getPosition(index[i + 2])});
  }
  return palm;
}

// Each finger's root, as the body is skinned now: which of the vertices its first joint
// carries lie inside the palm, by "Left"/"Right" and finger, one flag per carried vertex.
std::map<std::string, std::vector<bool>> FingerRoots(scene::ISkinnedMesh* body) {
  std::map<std::string, std::vector<bool>> roots;
  for (const char* side : {"Left", "Right"}) {
    const std::vector<Piece> palm{Palm(body, Carried(body, side + std::string("Hand")))};
    for (const char* finger : {"Thumb", "Index", "Middle", "Ring"}) {
      const std::string name = side + std::string(finger) + "1";
      std::vector<bool>& inside = roots[name];
      for (const auto& [g, v] : Carried(body, name))
        inside.push_back(Inside(palm, body->getMeshBuffer(g)->getPosition(v)));
    }
  }
  return roots;
}

// The fingers stay on the palm in every clip a character plays in the land (idle, walk, sit,
// talk): posed as the land poses a body, joint by joint from its clip file by name, and skinned,
// every finger keeps its root inside the palm as the model has it, so no gap opens between them.
TEST_F(BodyMedia, TheFingersStayRootedInThePalmInEveryClip) {
  const struct {
    const char* clip;
    const char* body;
    std::vector<int> frames;
  } cases[] = {
      {"BeachAnims1.X", "Morvek4.X", {0, 75, 150, 700, 800, 900, 1020, 1040, 1060, 1400, 1500}},
      {"TordoAnim1.X", "Tordo1.X", {31, 100, 165, 355, 415, 500, 705, 825, 1000, 1200}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    scene::ISkinnedMesh* clip = Model(c.clip);
    scene::ISkinnedMesh* body = Model(c.body);
    ASSERT_TRUE(clip && body);
    const std::map<std::string, std::vector<bool>> modelled = FingerRoots(body);
    for (const auto& [finger, inside] : modelled) {
      EXPECT_GT(std::count(inside.begin(), inside.end(), true), 2) << finger << " has no root";
    }
    scene::ISceneManager* scene = device_->getSceneManager();
    scene::IAnimatedMeshSceneNode* source = scene->addAnimatedMeshSceneNode(clip);
    scene::IAnimatedMeshSceneNode* node = scene->addAnimatedMeshSceneNode(body);
    source->setJointMode(scene::EJUOR_CONTROL);
    source->setAnimationSpeed(0);
    source->setFrameLoop(0, static_cast<s32>(clip->getFrameCount()));
    node->setJointMode(scene::EJUOR_CONTROL);
    for (int frame : c.frames) {
      SCOPED_TRACE(frame);
      source->setCurrentFrame(static_cast<f32>(frame));
      source->animateJoints();
      for (u32 j = 0; j < node->getJointCount(); ++j) {
        scene::IBoneSceneNode* joint = node->getJointNode(j);
        scene::IBoneSceneNode* from = source->getJointNode(joint->getName());
        ASSERT_NE(from, nullptr) << joint->getName();
        joint->setPosition(from->getPosition());
        joint->setRotation(from->getRotation());
        joint->setScale(from->getScale());
      }
      node->render();  // skins the mesh; the null driver draws nothing
      for (const auto& [finger, inside] : FingerRoots(body)) {
        const std::vector<bool>& was = modelled.at(finger);
        int out = 0;
        for (size_t v = 0; v < inside.size(); ++v) out += was[v] && !inside[v];
        EXPECT_EQ(out, 0) << finger << " comes out of the palm";
      }
    }
    source->remove();
    node->remove();
  }
}

TEST_F(BodyMedia, PresetsPicturesAndTheFirstAppearanceNameFilesThatAreThere) {
  const std::string dat = ReadFile(Data() / "Character3D.dat");
  ASSERT_GE(dat.size(), 4u);
  EXPECT_EQ(dat.substr(dat.size() - 4), "\r\n\r\n");
  const std::string girl = Value(dat, "GirlTextureName=");
  const std::string boy = Value(dat, "BoyTextureName=");
  EXPECT_TRUE(fs::exists(Data() / "Girls" / (girl + ".grl"))) << girl;
  EXPECT_TRUE(fs::exists(Data() / "Boys" / (boy + ".boy"))) << boy;
  EXPECT_TRUE(fs::exists(Data() / "Iris" / (Value(dat, "BoyEyeTextureName=") + ".jpg")));
  EXPECT_EQ(Value(dat, "GirlJeansOn="), "True");
  int presets = 0;
  for (const auto& entry : fs::directory_iterator(Data() / "Girls")) {
    if (entry.path().extension() != ".grl") continue;
    ++presets;
    const std::string text = ReadFile(entry.path());
    EXPECT_EQ(PictureSize(Data() / "Girls" / Value(text, "FaceTexture=")),
              core::dimension2du(1024, 512));
    EXPECT_EQ(PictureSize(Data() / "Girls" / Value(text, "BodyTexture=")),
              core::dimension2du(256, 256));
  }
  EXPECT_GE(presets, 1);
  for (const auto& entry : fs::directory_iterator(Data() / "Boys")) {
    if (entry.path().extension() != ".boy") continue;
    const std::string text = ReadFile(entry.path());
    EXPECT_EQ(PictureSize(Data() / "Boys" / Value(text, "BodyTexture=")),
              core::dimension2du(512, 512));
    EXPECT_NE(PictureSize(Data() / "Boys" / Value(text, "AnatomyTexture=")).Width, 0u);
  }
  std::vector<std::string> pictures = {
      "JeansA2.jpg",  "JeansA2A.jpg",      "JeansA1.jpg",  "JeansA1A.jpg", "sprtshoe1.jpg",
      "sweater1.jpg", "marriagering1.jpg", "skirt1.jpg",   "dress1.jpg",   "jeans1.jpg",
      "jacket1.jpg",  "tshirt1.jpg",       "sneaker1.jpg", "shoes1.jpg",   "H1A.jpg",
      "H2A.jpg",      "H3A.jpg",           "H1B.jpg",      "H2B.jpg",      "H3B.jpg"};
  for (const char* colour : {"Black", "Brown", "Blond", "Red", "Blue", "Pink", "Jade"})
    pictures.push_back(std::string("H") + colour + ".jpg");
  for (const char* style : {"1", "2", "3"})
    for (const char* colour : {"Black", "Brown", "Red", "Blond"})
      pictures.push_back(std::string("H") + style + colour + "B.jpg");
  for (const std::string& picture : pictures) {
    const core::dimension2du size = PictureSize(Data() / picture);
    EXPECT_GT(size.Width, 0u) << picture;
    EXPECT_EQ(size.Width & (size.Width - 1), 0u) << picture;
    EXPECT_EQ(size.Height & (size.Height - 1), 0u) << picture;
  }
}

}  // namespace

namespace {

// The mean lightness of a 5 by 5 patch of `image` about (u, v) of the rectangle `within`.
f32 PatchLightness(video::IImage* image, const core::rectf& within, f32 u, f32 v) {
  const core::dimension2du size = image->getDimension();
  const s32 cx = s32((within.UpperLeftCorner.X + within.getWidth() * u) * size.Width);
  const s32 cy = s32((within.UpperLeftCorner.Y + within.getHeight() * v) * size.Height);
  f32 sum = 0;
  for (s32 dy = -2; dy <= 2; ++dy)
    for (s32 dx = -2; dx <= 2; ++dx)
      sum += image->getPixel(u32(cx + dx), u32(cy + dy)).getLuminance();
  return sum / 25;
}

}  // namespace

TEST_F(BodyMedia, HisFacesSkinRunsEvenAcrossTheEyeBand) {
  // Beside and between his eyes the skin is as light as on his cheek, whatever the preset's
  // skin: no band across the eyes, no painted hair above them.
  const core::rectf face(0, 0, 0.5f, 0.5f);  // where his face lies in his body picture
  int presets = 0;
  for (const auto& entry : fs::directory_iterator(Data() / "Boys")) {
    if (entry.path().extension() != ".boy") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++presets;
    const fs::path picture = Data() / "Boys" / Value(ReadFile(entry.path()), "BodyTexture=");
    video::IImage* image = device_->getVideoDriver()->createImageFromFile(picture.string().c_str());
    ASSERT_NE(image, nullptr);
    const f32 cheek = PatchLightness(image, face, 0.35f, 0.47f);
    for (const auto& [u, v] :
         {std::pair{0.5f, 0.36f}, {0.23f, 0.36f}, {0.77f, 0.36f}, {0.5f, 0.22f}, {0.5f, 0.12f}})
      EXPECT_NEAR(PatchLightness(image, face, u, v), cheek, cheek * 0.15f) << u << ", " << v;
    image->drop();
  }
  EXPECT_GE(presets, 3);
}

// The skin pictures give both bodies light and shade: the skin of the torso's front, where the
// lamp in front of the character falls, is lighter than the skin of the back, in every preset.
TEST_F(BodyMedia, TheSkinIsLighterInFrontThanBehind) {
  const struct {
    const char* folder;
    const char* extension;
    const char* body;
    f32 waist_low, waist_high;  // bare skin between the underwear
  } characters[] = {{"Girls", ".grl", "Morvek4.X", 100.0f, 112.0f},
                    {"Boys", ".boy", "Tordo1.X", 112.0f, 135.0f}};
  for (const auto& c : characters) {
    scene::ISkinnedMesh* body = Model(c.body);
    ASSERT_TRUE(body);
    scene::IMeshBuffer* skin = body->getMeshBuffer(0);
    int presets = 0;
    for (const auto& entry : fs::directory_iterator(Data() / c.folder)) {
      if (entry.path().extension() != c.extension) continue;
      SCOPED_TRACE(entry.path().filename().string());
      ++presets;
      const fs::path file = Data() / c.folder / Value(ReadFile(entry.path()), "BodyTexture=");
      video::IImage* image = device_->getVideoDriver()->createImageFromFile(file.string().c_str());
      ASSERT_NE(image, nullptr);
      const core::dimension2du size = image->getDimension();
      f32 sums[2] = {0, 0};
      int counts[2] = {0, 0};
      for (u32 v = 0; v < skin->getVertexCount(); ++v) {
        const core::vector3df p = skin->getPosition(v);
        if (std::fabs(p.X) > 4.0f || p.Y < c.waist_low || p.Y > c.waist_high) continue;
        const core::vector2df t = skin->getTCoords(v);
        const video::SColor colour =
            image->getPixel(std::min(u32(t.X * size.Width), size.Width - 1),
                            std::min(u32(t.Y * size.Height), size.Height - 1));
        const int behind = p.Z > 0 ? 1 : 0;
        sums[behind] += colour.getLuminance();
        ++counts[behind];
      }
      image->drop();
      ASSERT_GT(counts[0], 2);
      ASSERT_GT(counts[1], 2);
      EXPECT_GT(sums[0] / counts[0], sums[1] / counts[1] * 1.08f);
    }
    EXPECT_GE(presets, 3);
  }
}

// Her long hair ends in one line down her back: no lock hangs far below the others (the
// lowest point behind her lies within 2 cm of where the lowest twentieth of the hair begins).
TEST_F(BodyMedia, HerLongHairEndsEvenlyDownHerBack) {
  scene::ISkinnedMesh* hair = Model("HA1.x");
  ASSERT_TRUE(hair);
  std::vector<f32> heights;
  for (u32 g = 0; g < hair->getMeshBufferCount(); ++g)
    for (u32 v = 0; v < hair->getMeshBuffer(g)->getVertexCount(); ++v) {
      const core::vector3df p = hair->getMeshBuffer(g)->getPosition(v);
      if (p.Z > 2.0f) heights.push_back(p.Y);
    }
  ASSERT_GT(heights.size(), 200u);
  std::sort(heights.begin(), heights.end());
  EXPECT_LT(heights[heights.size() / 20] - heights.front(), 2.0f);
}
