// Small model and picture files of our own for the real engine's tests: a square of two
// triangles in DirectX text .x with two materials (face 0 takes material 1, face 1 material 0),
// and DDS pictures of given pixels.
#pragma once

#include <cmath>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "threed/irrlicht/Engine3D.h"

// The square from (-1, -1) to (1, 1) at z 0, its top-right corner at `topRight`. Vertices:
// 0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left; face 0 (0, 1, 2) is the lower-right
// triangle, face 1 (0, 2, 3) the upper-left one. `extraVertex` adds a fifth vertex and a face with
// it (a target that does not fit).
inline std::string SquareModel(threed::Vector3 topRight = {1, 1, 0}, bool extraVertex = false) {
  const auto point = [](float x, float y, float z) {
    return std::to_string(x) + ";" + std::to_string(y) + ";" + std::to_string(z) + ";";
  };
  std::string x = "xof 0303txt 0032\n\nMesh square {\n";
  x += extraVertex ? " 5;\n" : " 4;\n";
  x += " " + point(-1, -1, 0) + ",\n " + point(1, -1, 0) + ",\n " +
       point(topRight.x, topRight.y, topRight.z) + ",\n " + point(-1, 1, 0);
  x += extraVertex ? ",\n " + point(0, 0, 0) + ";\n" : ";\n";
  // Both windings, so the square shows from either side whatever the loader's handedness.
  x += extraVertex ? " 5;\n" : " 4;\n";
  x += " 3;0,1,2;,\n 3;0,2,3;,\n 3;2,1,0;,\n 3;3,2,0;";
  x += extraVertex ? ",\n 3;0,4,1;;\n" : ";\n";
  x += " MeshTextureCoords {\n";
  x += extraVertex ? "  5;\n" : "  4;\n";
  x += "  0.0;1.0;,\n  1.0;1.0;,\n  1.0;0.0;,\n  0.0;0.0;";
  x += extraVertex ? ",\n  0.5;0.5;;\n }\n" : ";\n }\n";
  x += extraVertex ? " MeshMaterialList {\n  2;\n  5;\n  1,\n  0,\n  1,\n  0,\n  1;\n"
                   : " MeshMaterialList {\n  2;\n  4;\n  1,\n  0,\n  1,\n  0;\n";
  x += "  Material first { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n";
  x += "  Material second { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n";
  x += " }\n}\n";
  return x;
}

// The square skinned to one bone "Bone" of a root frame, with one clip that moves the bone
// from x 0 at frame 0 to x `reach` at frame 10; its top-right corner at `topRight`.
inline std::string SkinnedSquareModel(float reach, threed::Vector3 topRight = {1, 1, 0}) {
  const std::string identity = "1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;";
  std::string x = "xof 0303txt 0032\n\nFrame Root {\n FrameTransformMatrix { " + identity + " }\n";
  x += " Frame Bone {\n  FrameTransformMatrix { " + identity + " }\n }\n";
  x += " Mesh square {\n  4;\n  -1.0;-1.0;0.0;,\n  1.0;-1.0;0.0;,\n  " +
       std::to_string(topRight.x) + ";" + std::to_string(topRight.y) + ";" +
       std::to_string(topRight.z) + ";,\n  -1.0;1.0;0.0;;\n";
  x += "  4;\n  3;0,1,2;,\n  3;0,2,3;,\n  3;2,1,0;,\n  3;3,2,0;;\n";
  x += "  MeshMaterialList {\n   1;\n   4;\n   0,\n   0,\n   0,\n   0;\n";
  x += "   Material { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n  }\n";
  x += "  XSkinMeshHeader {\n   1;\n   1;\n   1;\n  }\n";
  x += "  SkinWeights {\n   \"Bone\";\n   4;\n   0,\n   1,\n   2,\n   3;\n";
  x += "   1.0,\n   1.0,\n   1.0,\n   1.0;\n   " + identity + "\n  }\n }\n}\n";
  x += "AnimationSet Move {\n Animation {\n  {Bone}\n  AnimationKey {\n   2;\n   2;\n";
  x += "   0;3;0.0,0.0,0.0;;,\n   10;3;" + std::to_string(reach) + ",0.0,0.0;;;\n  }\n }\n}\n";
  return x;
}

// A strip 0.6 wide standing from y -1.5 to 1.5, on two joints of a root frame: "Upper" at
// y -0.75 holds the lower half, its child "Lower" 1.5 above it the upper half, the middle row
// half on each. One clip over frames 0 to 10 turns Upper about z by 40 degrees and Lower back by
// 60, and moves Lower 0.5 along x.
inline std::string JointedStripModel() {
  const auto matrix = [](float x, float y) {
    return "1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0," + std::to_string(x) + "," +
           std::to_string(y) + ",0.0,1.0;;";
  };
  const float rows[] = {-1.5f, -0.75f, 0.0f, 0.75f, 1.5f};
  std::string x =
      "xof 0303txt 0032\n\nFrame Root {\n FrameTransformMatrix { " + matrix(0, 0) + " }\n";
  x += " Frame Upper {\n  FrameTransformMatrix { " + matrix(0, -0.75f) + " }\n";
  x += "  Frame Lower {\n   FrameTransformMatrix { " + matrix(0, 1.5f) + " }\n  }\n }\n";
  x += " Mesh strip {\n  10;\n";
  for (int r = 0; r < 5; ++r)
    for (const float side : {-0.3f, 0.3f})
      x += "  " + std::to_string(side) + ";" + std::to_string(rows[r]) + ";0.0;" +
           (r == 4 && side > 0 ? ";\n" : ",\n");
  x += "  16;\n";
  for (int r = 0; r < 4; ++r) {
    const int a = 2 * r, b = a + 1, c = a + 3, d = a + 2;
    const auto face = [](int p, int q, int t) {
      return "  3;" + std::to_string(p) + "," + std::to_string(q) + "," + std::to_string(t) + ";";
    };
    x += face(a, d, c) + ",\n" + face(a, c, b) + ",\n" + face(c, d, a) + ",\n" + face(b, c, a) +
         (r == 3 ? ";\n" : ",\n");
  }
  x += "  MeshMaterialList {\n   1;\n   16;\n";
  for (int f = 0; f < 16; ++f) x += f == 15 ? "   0;\n" : "   0,\n";
  x += "   Material { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n  }\n";
  x += "  XSkinMeshHeader {\n   2;\n   2;\n   2;\n  }\n";
  x += "  SkinWeights {\n   \"Upper\";\n   6;\n   0,\n   1,\n   2,\n   3,\n   4,\n   5;\n";
  x += "   1.0,\n   1.0,\n   1.0,\n   1.0,\n   0.5,\n   0.5;\n   " + matrix(0, 0.75f) + "\n  }\n";
  x += "  SkinWeights {\n   \"Lower\";\n   6;\n   4,\n   5,\n   6,\n   7,\n   8,\n   9;\n";
  x += "   0.5,\n   0.5,\n   1.0,\n   1.0,\n   1.0,\n   1.0;\n   " + matrix(0, -0.75f) +
       "\n  }\n }\n}\n";
  // Rotation keys are quaternions w, x, y, z; position keys x, y, z.
  const auto turn = [](float degrees) {
    const double half = degrees * 3.14159265358979 / 360;
    return std::to_string(std::cos(half)) + ",0.0,0.0," + std::to_string(std::sin(half));
  };
  x += "AnimationSet Bend {\n Animation {\n  {Upper}\n  AnimationKey {\n   0;\n   2;\n";
  x += "   0;4;" + turn(0) + ";;,\n   10;4;" + turn(40) + ";;;\n  }\n }\n";
  x += " Animation {\n  {Lower}\n  AnimationKey {\n   0;\n   2;\n";
  x += "   0;4;" + turn(0) + ";;,\n   10;4;" + turn(-60) + ";;;\n  }\n";
  x += "  AnimationKey {\n   2;\n   2;\n   0;3;0.0,1.5,0.0;;,\n   10;3;0.5,1.5,0.0;;;\n  }\n";
  x += " }\n}\n";
  return x;
}

// A DDS file of `width` x `height` pixels (rows from the top), 32-bit A8R8G8B8 or 24-bit R8G8B8.
inline QByteArray DdsFile(int width, int height, const std::vector<QColor>& pixels, int bits,
                          const char* fourCc = nullptr) {
  QByteArray bytes("DDS ", 4);
  std::vector<uint32_t> header(31, 0);
  header[0] = 124;
  header[1] = 0x1 | 0x2 | 0x4 | 0x1000;
  header[2] = static_cast<uint32_t>(height);
  header[3] = static_cast<uint32_t>(width);
  header[4] = static_cast<uint32_t>(width * bits / 8);
  header[18] = 32;  // the pixel format's size
  if (fourCc) {
    header[19] = 0x4;
    std::memcpy(&header[20], fourCc, 4);
  } else {
    header[19] = bits == 32 ? 0x40 | 0x1 : 0x40;
    header[21] = static_cast<uint32_t>(bits);
    header[22] = 0x00FF0000;
    header[23] = 0x0000FF00;
    header[24] = 0x000000FF;
    header[25] = bits == 32 ? 0xFF000000 : 0;
  }
  header[26] = 0x1000;
  bytes.append(reinterpret_cast<const char*>(header.data()), 124);
  for (const QColor& c : pixels) {
    const uint32_t word = (static_cast<uint32_t>(c.alpha()) << 24) |
                          (static_cast<uint32_t>(c.red()) << 16) |
                          (static_cast<uint32_t>(c.green()) << 8) | static_cast<uint32_t>(c.blue());
    bytes.append(reinterpret_cast<const char*>(&word), bits / 8);
  }
  return bytes;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}

// The shipped Levels folder of the source tree.
inline QString ShippedLevels() {
  return QString::fromLocal8Bit(std::getenv("MORVEK_SOURCE_DIR")) + "/data/3DMedia/Data/Levels";
}

// A picture of one colour, saved as its name's type (BMP unless it ends in ".jpg").
inline bool SolidPicture(const QString& path, int width, int height, QColor colour) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  return picture.save(path, QFileInfo(path).suffix().toLower() == "jpg" ? "JPG" : "BMP");
}
