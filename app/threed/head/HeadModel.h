// The talking head: its texture sets, the head actor with its seventeen morph targets, the ten
// face sliders that weight eleven of them, and its hair (three models, five colours). All of it
// works on the shared 3D state (threeD()) and the engine the set-up made; with no engine every
// procedure does nothing.
//
// The 3D text files (texture sets, face profiles) are searched, not parsed: a key, "=" included,
// counts at its first occurrence anywhere in the text without regard to letter case, and its
// value runs, untrimmed, to the line's end: CR LF, a lone LF, or the end of the text.
#pragma once

#include <array>
#include <string>

#include "threed/irrlicht/Engine3D.h"
#include "threed/views/ThreeDState.h"

namespace threed {

// The value of `key` ("SkinTexture=") in `text`; empty when the key does not occur.
std::string KeyValue(const std::string& text, const std::string& key);
// Whether `key` occurs in `text` (letter case aside).
bool HasKey(const std::string& text, const std::string& key);
// The line (counted from 1) where `key` first occurs in `text`; 0 when it does not occur.
size_t KeyLine(const std::string& text, const std::string& key);

// Texture sets: "3DMedia/TSets/<name>.tst" under the data root.
inline constexpr const char* kDefaultTextureSet = "Ildara";

struct TextureSetRow {
  const char* key;
  Id ThreeDState::*kept;
  int group;  // the head's texture group
};
// In reading and loading order: skin, right eye, left eye, mouth, tongue, upper and lower teeth.
extern const std::array<TextureSetRow, 7> kTextureSetRows;
inline constexpr const char* kModelFileKey = "ModelFile=";

// The text of the set `name`, read whole into `SceneText`. A set whose file is missing (or whose
// name could name no file) is replaced by the default set, which is said once per name on the
// console; when the default set is missing too the text is empty.
std::string ReadTextureSet(const std::string& name);
// Replaces the head's seven textures by those of the set `name` and puts them on the head's
// groups; the textures held before are deleted once the new ones are on. A picture that cannot
// be loaded is reported, and the head keeps the set it wore (false); a set that names no
// picture is said once and changes nothing either.
bool LoadTextureSet(const std::string& name);
// The view start's reading of the default set: its seven pictures loaded (not yet put on the
// head); the set's "ModelFile=" value.
std::string LoadDefaultTextures();

// The head: actor "Face1Base" from "3DMedia\Data\B1.tva" and one mesh per morph target.
struct MorphRow {
  const char* target;  // the name weights are set by
  const char* mesh;    // the mesh's scene name
  const char* file;    // in "3DMedia\Data\"
};
extern const std::array<MorphRow, 17> kMorphRows;  // the reference first
inline constexpr Vector3 kHeadPosition{0, 0, 150};
inline constexpr Vector3 kHeadScale{0.1f, 0.1f, 0.1f};

// Builds the head; a failing morph step is skipped without a message. A head model that cannot
// be read is said once per run and gives false. `modelFile` (the texture set's "ModelFile=")
// does not change the head's files.
bool LoadFace1(const std::string& modelFile);

// The ten face sliders (1 to 10): range and the morph each weights.
struct FaceSliderRow {
  int minimum, maximum;
  const char* target;  // slider 8: the side at 0 and above ("Face1Fat")
  const char* key;     // face-profile key (slider 8: "Fat=")
};
extern const std::array<FaceSliderRow, 10> kFaceSliders;
inline constexpr const char* kThinTarget = "Face1Thin";

int FaceSlider(int slider);
// Sets slider `slider` to `value` clamped to its range; a value that differs from the one it
// held weights its morph (FaceSliderChanged).
void SetFaceSlider(int slider, int value);
// The slider's change: its morph weighted by its value / 100. Slider 8 weights "Face1Thin" by
// -value / 100 below 0 and "Face1Fat" by value / 100 at 0 and above, leaving the other side.
void FaceSliderChanged(int slider);

// Hair: the mesh "Hair1" over the head.
struct HairModelRow {
  const char* model;
  const char* meshFile;
  const char* alphaMap;
  bool depthWrite;
};
extern const std::array<HairModelRow, 3> kHairModels;  // natural, bobbed, curly
struct HairColourRow {
  const char* colour;
  const char* picture;
};
extern const std::array<HairColourRow, 5> kHairColours;  // black, brown, red, blond, pink

// Creates the hair at the first build of the head: "natural" in "blond", scaled like the head.
void LoadFaceAccesories();
// Loads the hair model of row `index` (0 natural, 1 bobbed, 2 curly) into the hair mesh and
// rebuilds its texture in `CurrentHairColor`; the caller has set `CurrentHairModel` to it.
void LoadHairModel(int index);
void LoadHair1();
void LoadHair2();
void LoadHair3();
// Rebuilds the hair texture for `colour` and `CurrentHairModel`. A colour or a model outside
// the tables (letter case counts) changes nothing.
void LoadHairColor(const std::string& colour);

// The picture behind the head replaced by the file at `path` (a full path of the user's).
void ChangeBackground(const std::string& path);

}  // namespace threed

namespace threed {

// The head built as the first head view of a run builds it: the default set's pictures, the
// background "Beach1.jpg", the head, its hair and then the face profile "LastRun";
// Head3DOn at the start, Head3DLoaded at the end.
void BuildHead();

}  // namespace threed
