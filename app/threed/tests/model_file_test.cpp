// Our reader of DirectX text models: every shipped model passes and reads back as written, and
// a table of broken files (counts past the data, indices out of range, sizes past the bounds)
// is refused with the line at fault. The files under models/ are inputs that broke Irrlicht's
// loader, cut down.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <cstdlib>
#include <string>

#include "model_files.h"
#include "threed/irrlicht/ModelFile.h"

namespace {

using threed::ReadModelFile;

// Model texts from disk and edited copies of SquareModel's text go through ReadModelFile, which
// answers with a model or with a problem. Each row of the broken table makes a single replacement
// in the square, so a refusal can be laid to that one change. The disk paths hang on the
// environment variable MORVEK_SOURCE_DIR, which must name the source tree before the run. The
// tests share no state, so their order does not matter.
QString Source() { return QString::fromLocal8Bit(std::getenv("MORVEK_SOURCE_DIR")); }

std::string ReadAll(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives the same empty text as an empty file, so a wrong path shows
  // up in what the reader says of it.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

TEST(ModelFileTest, EveryShippedModelPassesAndReadsBackAsWritten) {
  int models = 0;
  for (QDirIterator it(Source() + "/data", QDir::Files, QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    const QString lower = path.toLower();
    if (!lower.endsWith(".x") && !lower.endsWith(".tva") && !lower.endsWith(".tvm")) continue;
    ++models;
    const threed::ModelRead read = ReadModelFile(ReadAll(path));
    ASSERT_TRUE(read.model) << path.toStdString() << ": " << read.problem;
    const threed::ModelRead again = ReadModelFile(read.model->text);
    ASSERT_TRUE(again.model) << path.toStdString() << ": " << again.problem;
    // The two written texts are compared, not the file with its own, since writing drops things
    // such as texture names. Equal texts show that a second pass changes nothing.
    EXPECT_EQ(again.model->text, read.model->text) << path.toStdString();
    for (const std::string& texture : again.model->textures)
      EXPECT_EQ(texture, "") << "the texture names are never written";
  }
  // With a wrong source folder the loop would run zero times and pass; this floor on the count
  // makes it fail.
  EXPECT_GT(models, 60);
}

TEST(ModelFileTest, KeepsTheMaterialsTexturesInOrderAndWritesNoneOfThem) {
  std::string model = SquareModel();
  const std::string second = "Material second { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;;";
  // `second` must match SquareModel's text letter for letter, or find gives npos and replace
  // throws std::out_of_range. It stops before the closing brace, so the texture block lands inside
  // the material.
  model.replace(model.find(second), second.size(),
                second + " TextureFilename { \"..\\bark.jpg\"; }");
  const threed::ModelRead read = ReadModelFile(model);
  ASSERT_TRUE(read.model) << read.problem;
  // One entry a material: the first names no texture and gives an empty string. The single
  // backslash comes back as it stood, not taken as an escape.
  EXPECT_EQ(read.model->textures, (std::vector<std::string>{"", "..\\bark.jpg"}));
  EXPECT_EQ(read.model->text.find("bark"), std::string::npos);
  // A short material list gives the faces after it the last listed material.
  std::string shortList = SquareModel();
  shortList.replace(shortList.find("  4;\n  1,\n  0,\n  1,\n  0;\n"), 26, "  2;\n  1,\n  0;\n");
  const threed::ModelRead shorter = ReadModelFile(shortList);
  ASSERT_TRUE(shorter.model) << shorter.problem;
  // Four faces but two listed indices, 1 and 0: faces 2 and 3 both get 0, and the written count is
  // back to 4.
  EXPECT_NE(shorter.model->text.find("4;\n1,\n0,\n0,\n0;\n"), std::string::npos);
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

struct Broken {
  // Becomes part of the test's name, so it holds letters and digits without spaces and differs
  // from row to row.
  const char* name;
  std::string from, to;  // the square's text `from` replaced by `to`
  const char* problem;   // part of the refusal
};

class RefusedModelTest : public ::testing::TestWithParam<Broken> {};

TEST_P(RefusedModelTest, IsRefusedWithTheLineAtFault) {
  const Broken& broken = GetParam();
  std::string model = SquareModel();
  // The first match is the one replaced: "-1.000000;-1.000000" hits x and y of vertex 0.
  const size_t at = model.find(broken.from);
  ASSERT_NE(at, std::string::npos) << broken.from;
  model.replace(at, broken.from.size(), broken.to);
  const threed::ModelRead read = ReadModelFile(model);
  EXPECT_FALSE(read.model);
  EXPECT_NE(read.problem.find(broken.problem), std::string::npos) << read.problem;
  // rfind from position 0 can match only at the very start, so the message has to begin with the
  // line.
  EXPECT_EQ(read.problem.rfind("line ", 0), 0u) << read.problem;
}

// The counts and indices are judged against the square's 4 vertices, 4 faces and 2 materials:
// vertex 4, material 2 and a fifth material face are each one too far. A vertex count of 40 needs
// 120 numbers, but only 29 stand before the word MeshTextureCoords. The rotation key, type 0,
// carries three values where a quaternion has four.
INSTANTIATE_TEST_SUITE_P(
    Square, RefusedModelTest,
    ::testing::Values(
        Broken{"BinaryHeader", "xof 0303txt", "xof 0303bin", "not a DirectX text file"},
        Broken{"FaceIndexPastTheVertices", "3;0,2,3;", "3;0,2,4;", "vertex index out of range"},
        Broken{"HugeVertexCount", "Mesh square {\n 4;", "Mesh square {\n 99999999;",
               "too many vertices"},
        Broken{"VertexCountPastTheData", "Mesh square {\n 4;", "Mesh square {\n 40;",
               "expected a number"},
        Broken{"FaceOfTwoCorners", "3;0,1,2;", "2;0,1;", "fewer than three corners"},
        Broken{"HugeFace", "3;0,1,2;", "70000;0,1,2;", "too many corners of a face"},
        Broken{"MaterialIndexPastTheList", "  1,\n  0,\n  1,\n  0;", "  1,\n  0,\n  1,\n  2;",
               "material index out of range"},
        Broken{"MoreMaterialFacesThanFaces", "  2;\n  4;\n", "  2;\n  5;\n",
               "too many material faces"},
        Broken{"MissingMaterial", "  Material second", "  Other second", "fewer materials"},
        Broken{"TextureCoordinatesNotOneAVertex", " MeshTextureCoords {\n  4;",
               " MeshTextureCoords {\n  3;", "not one a vertex"},
        Broken{"NumberOutOfRange", "-1.000000;-1.000000", "-1e300;-1.000000",
               "a number out of range"},
        Broken{"NotANumber", "-1.000000;-1.000000", "nan;-1.000000", "a number out of range"},
        Broken{"UnclosedBlock", " }\n}\n", " }\n", "before a block is closed"},
        Broken{"MaterialByReference", "  Material second", "  {second}\n  Material second",
               "by reference"},
        Broken{"NormalIndexPastTheNormals", " MeshTextureCoords",
               " MeshNormals { 1; 0;0;1;; 4; 3;0,0,0;, 3;0,0,1;, 3;0,0,0;, 3;0,0,0;; }\n"
               " MeshTextureCoords",
               "normal index out of range"},
        Broken{"NormalFacesNotTheMeshFaces", " MeshTextureCoords",
               " MeshNormals { 1; 0;0;1;; 2; 3;0,0,0;, 3;0,0,0;; }\n MeshTextureCoords",
               "not the mesh's faces"},
        Broken{"SkinWeightsOfNoFrame", " MeshTextureCoords",
               " SkinWeights { \"Nobody\"; 1; 0; 1.0; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; }\n"
               " MeshTextureCoords",
               "no frame is named Nobody"},
        Broken{"SkinWeightOfNoVertex", " MeshTextureCoords",
               " SkinWeights { \"square\"; 1; 9; 1.0; 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; }\n"
               " MeshTextureCoords",
               "vertex index out of range"},
        Broken{"KeyOfTheWrongSize", "xof 0303txt 0032\n",
               "xof 0303txt 0032\nFrame square {}\nAnimationSet a { Animation { {square} "
               "AnimationKey { 0; 1; 0;3;1,0,0;;; } } }\n",
               "a key of the wrong size"},
        Broken{"FramesTooDeep", "xof 0303txt 0032\n",
               "xof 0303txt 0032\n" + Repeated("Frame {", 40), "nested too deep"}),
    [](const auto& info) { return std::string(info.param.name); });

// Inputs that reached Irrlicht's loader and broke it, cut down to what shows the fault.
TEST(ModelFileTest, InputsThatBrokeIrrlichtsLoaderAreRefused) {
  const struct {
    const char* file;
    const char* problem;
  } found[] = {
      // A frame inside its namesake: a skeleton that loops, and a stack overflow.
      {"twin-frames.x", "line 6: a second frame named Bone"},
  };
  for (const auto& input : found) {
    const threed::ModelRead read =
        ReadModelFile(ReadAll(Source() + "/app/threed/tests/models/" + input.file));
    EXPECT_FALSE(read.model) << input.file;
    // The whole message is compared, line number included, so adding or removing lines above the
    // fault in a model file changes what is expected here.
    EXPECT_EQ(read.problem, input.problem) << input.file;
  }
}

}  // namespace
