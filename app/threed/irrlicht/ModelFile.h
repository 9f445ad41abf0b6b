// Our reader of the DirectX text models (".x", and the head's ".tva" and ".tvm"): the one
// gate between a model file and Irrlicht's X loader, which is not made for hostile input.
//
// The reader knows the subset our media use: frames with their matrices, meshes with their
// positions, faces, normals, texture coordinates and material lists (materials and their
// texture file names), skin headers and skin weights, the ticks per second and animation sets
// with their keys. It checks every count against the data present and every index against
// what it indexes, bounds every count, size and number (kModelLimits), and then writes the
// model again as plain text of its own in one layout that Irrlicht's loader reads as we
// do: Irrlicht never sees a byte of the file itself. Templates and data objects outside the
// subset are skipped whole; texture file names are handed back and never written, so the
// pictures go through our own picture reader, never Irrlicht's.
//
// A file that fails is refused whole with one problem that says what and where (the line).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace threed {

// The bounds of a model. The shipped head has 3,808 vertices, the largest body some 20,000.
struct ModelLimits {
  size_t fileBytes = 64u << 20;
  size_t vertices = 1u << 20;      // in one mesh, and so texture coordinates and normals
  size_t faces = 1u << 20;         // in one mesh
  size_t faceCorners = 64;         // of one face
  size_t totalCorners = 1u << 23;  // of all faces of the file
  size_t materials = 1024;         // of one mesh
  size_t skinWeights = 1024;       // joints weighting one mesh
  size_t keys = 1u << 20;          // of one animation key
  size_t objects = 1u << 16;       // frames, meshes and animations of the file
  size_t nesting = 32;             // frames and objects inside each other
  size_t nameBytes = 256;
  double magnitude = 1e7;  // of any position, normal, coordinate, weight or matrix value
  long ticksPerSecond = 1000000;
};
inline constexpr ModelLimits kModelLimits{};

struct ModelFile {
  std::string text;  // the model as Irrlicht is to read it
  // Each material's texture file name as the file gives it (empty for none), in the order of
  // the materials in the file: mesh by mesh, each mesh's list in its order, which is the
  // order of the mesh buffers Irrlicht makes.
  std::vector<std::string> textures;
};

struct ModelRead {
  std::optional<ModelFile> model;  // none when refused
  std::string problem;             // why it was refused, with the line
};

ModelRead ReadModelFile(std::string_view file, const ModelLimits& limits = kModelLimits);

}  // namespace threed
