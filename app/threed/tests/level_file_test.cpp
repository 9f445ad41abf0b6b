// The land's level text: the shipped level read and written back byte for byte, model lines with
// every field, ids across lines, the write step's blank-line collapse, key rewrites, missing keys,
// particle lines and unsafe names.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>

#include "platform/Files.h"
#include "platform/Random.h"
#include "threed/land/LevelFile.h"

using namespace threed;

namespace {

// The text ends right after the //Meshes heading, so a test can append model lines directly. The
// //Grass section stays empty, which leaves grass off until a test adds its keys.
const std::string kHead =
    "//SkyTexture\r\n#skytexture=sky.jpg\r\n//Landscape\r\n#heightmap=h.bmp\r\n"
    "#colormap=c.jpg\r\n#landscapesize=8\r\n#landscapescale=2\r\n#landscapeheight=3\r\n"
    "//Grass\r\n//Meshes\r\n";

// MORVEK_SOURCE_DIR has to be set in the environment: without it the path would start at /data,
// outside the source tree.
std::string ShippedLevel() {
  const QString path = QString::fromLocal8Bit(std::getenv("MORVEK_SOURCE_DIR")) +
                       "/data/3DMedia/Data/Levels/Sanctuary.lvl";
  return files::readRequired(path);
}

// A static, opaque, visible model that is not water, placed as given.
LevelModel Placed(const std::string& name, Vector3 position, Vector3 rotation, Vector3 scale) {
  // The other fields keep LevelModel's own defaults, and the expected lines of the tests rest on
  // those. The id is left alone too, so a test that needs a certain one sets it itself.
  LevelModel model;
  model.name = name;
  model.position = position;
  model.rotation = rotation;
  model.scale = scale;
  return model;
}

// The lines of `text` from "#" to CR LF, CR LF included, after `header`.
std::vector<std::string> HashLines(const std::string& text, const std::string& header) {
  // A missing header gives an empty list: find returns npos, and a search for '#' from there finds
  // nothing. Each line taken has to end in CR LF, because its end is worked out as two past the
  // CR.
  std::vector<std::string> lines;
  for (size_t at = text.find('#', text.find(header)); at != std::string::npos;
       at = text.find('#', at + 1)) {
    const size_t end = text.find("\r\n", at) + 2;
    lines.push_back(text.substr(at, end - at));
    // Stepping to the LF makes the loop's at + 1 the first character of the next line, so a second
    // '#' inside a line starts no new entry. In "#a\r\n#b\r\n" the first end is 4, at becomes 3
    // and the search goes on from 4.
    at = end - 1;
  }
  return lines;
}

}  // namespace

TEST(LevelFileTest, ShippedLevelReadsAndWritesBackByteForByte) {
  const std::string shipped = ShippedLevel();
  const LevelValues values = ReadLevelText(shipped);
  EXPECT_EQ(values.skyTexture, "Sanctuary_sky.jpg");
  EXPECT_EQ(values.heightMap, "Sanctuary_height.bmp");
  EXPECT_EQ(values.colorMap, "Sanctuary_color.jpg");
  EXPECT_EQ(values.landSize, 16);
  EXPECT_EQ(values.landScale, 2);
  EXPECT_EQ(values.landHeight, 3);
  EXPECT_TRUE(values.grass);
  EXPECT_EQ(values.grassTexture, "Flower1.dds");
  EXPECT_EQ(values.grassPlaceTexture, "Sanctuary_grass.jpg");
  EXPECT_EQ(values.grassCount, 30000);
  EXPECT_TRUE(values.refusedNames.empty());

  // Every model line is the line our writer makes of what was read.
  const auto lines = HashLines(shipped, "//Meshes");
  // The loop below indexes both lists with the same i, so unequal lengths have to stop the test
  // here. HashLines takes every '#' line after //Meshes, while the reader leaves particle lines
  // out of models; adding a particle line to the shipped level would therefore break this count.
  ASSERT_EQ(values.models.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(ModelLineText(values.models[i]), lines[i]);
  const LevelModel& gull = values.models.back();
  EXPECT_EQ(gull.name, "gull");
  EXPECT_TRUE(gull.actor && gull.animated);
  EXPECT_EQ(gull.lastFrame, 120);

  // The file ends with the write step's own CR LF after the text's last line end: the next
  // write collapses it and adds it again.
  QTemporaryDir folder;
  // WriteLevelText edits the string it is given, so it gets a copy and shipped stays as the
  // reference.
  std::string text = shipped;
  const QString path = folder.filePath("Sanctuary.lvl");
  // The call returns a failure if there was one, so a false result means that the file was
  // written.
  ASSERT_FALSE(WriteLevelText(path, text));
  EXPECT_EQ(files::readRequired(path), shipped);
  // The edited string lacks the final CR LF that went to disk, so it is exactly one line end
  // shorter than the file.
  EXPECT_EQ(text + "\r\n", shipped);
}

// Each case is checked both ways: the writer must give the exact line, and reading that line and
// writing it again must give it once more. Models are compared through their text, so a new field
// is covered only once ModelLineText writes it.
TEST(LevelFileTest, ModelLinesCarryEveryField) {
  struct Case {
    std::string line;
    LevelModel model;
  };
  LevelModel tree = Placed("tree", {10, 0, -25.5f}, {0, 90, 0}, {1, 1, 1});
  tree.id = 48213;
  LevelModel dog = Placed("dog", {1.5f, -2, 3}, {0, 0, 0}, {2, 2, 2});
  // An animated actor carries its frame range and speed inside the actor brackets; the bird below
  // is an actor without animation, and its field is just actor=[true].
  dog.actor = dog.animated = true;
  dog.firstFrame = 10;
  dog.lastFrame = 40;
  dog.speed = 1.5f;
  dog.id = 7;
  LevelModel bird = Placed("bird", {}, {0, 45.25f, 0}, {0.5f, 0.5f, 0.5f});
  bird.actor = true;
  bird.alpha = bird.invisible = true;
  bird.id = 999999;
  LevelModel pond = Placed("pond", {0, 60, 0}, {}, {1, 1, 1});
  pond.water = true;
  // This picture is written inside the water brackets as alpha=wave.bmp and is separate from the
  // model's own alpha flag, which has its own field later in the line.
  pond.waterAlpha = "wave.bmp";
  pond.id = 12;
  LevelModel puddle = pond;
  puddle.name = "puddle";
  // Without a picture the water field shrinks to water=[true]. The alpha flag is turned on at the
  // same time, to show that it does not end up inside the water brackets.
  puddle.waterAlpha.clear();
  puddle.alpha = true;
  puddle.id = 123456;
  // A turn of many rounds is written as the program writes large numbers.
  LevelModel far = Placed("far", {}, {12345678, 0, 0}, {1, 1, 1});
  // The number is written with seven significant digits, so 12345678 becomes 1.234568E+07. It
  // reads back as 12345680, which gives the same text again: the line survives the round trip
  // although the value has moved by 2.
  far.id = 1;
  // The spaces are part of the format: two stand before alpha when there is no water field, and
  // one when there is.
  const Case cases[] = {
      {"#tree @ [10,0,-25.5] , rot=[0,90,0] , scl=[1,1,1]  alpha=[false] invisible=[false] "
       "id=48213\r\n",
       tree},
      {"#dog @ [1.5,-2,3] , rot=[0,0,0] , scl=[2,2,2] actor=[true,frames=10-40,speed=1.5]  "
       "alpha=[false] invisible=[false] id=7\r\n",
       dog},
      {"#bird @ [0,0,0] , rot=[0,45.25,0] , scl=[0.5,0.5,0.5] actor=[true]  alpha=[true] "
       "invisible=[true] id=999999\r\n",
       bird},
      {"#pond @ [0,60,0] , rot=[0,0,0] , scl=[1,1,1] water=[true,alpha=wave.bmp] alpha=[false] "
       "invisible=[false] id=12\r\n",
       pond},
      {"#puddle @ [0,60,0] , rot=[0,0,0] , scl=[1,1,1] water=[true] alpha=[true] "
       "invisible=[false] id=123456\r\n",
       puddle},
      {"#far @ [0,0,0] , rot=[1.234568E+07,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] "
       "id=1\r\n",
       far},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ModelLineText(c.model), c.line);
    const LevelValues read = ReadLevelText(kHead + c.line + "//Particles\r\n");
    // The next line reads models[0], so an empty list has to end the test here.
    ASSERT_EQ(read.models.size(), 1u);
    EXPECT_EQ(ModelLineText(read.models[0]), c.line);
  }
  // A special-object field is read past and never written.
  const LevelValues special = ReadLevelText(
      kHead +
      "#tree @ [10,0,-25.5] , rot=[0,90,0] , scl=[1,1,1] specialobject=[lamp,2] alpha=[false] "
      "invisible=[false] id=48213\r\n");
  ASSERT_EQ(special.models.size(), 1u);
  // Matching the tree's line also shows that alpha, invisible and id, which stand after the
  // skipped field, are still read.
  EXPECT_EQ(ModelLineText(special.models[0]), ModelLineText(tree));
}

// The ids are chosen so that a plain search for "id=12" would go wrong: it also matches the start
// of "id=123456", whose line comes first, and the end of "pid=12" in the particle line. Only a
// match on the whole id field finds the right line.
TEST(LevelFileTest, RecordingFindsEachModelByItsOwnId) {
  LevelModel shortId = Placed("rock1", {1, 2, 3}, {}, {1, 1, 1});
  shortId.id = 12;
  LevelModel longId = Placed("rock2", {4, 5, 6}, {}, {1, 1, 1});
  longId.id = 123456;
  const std::string particle = "#fire @ [0,0,0] , rot=[0,0,0] , scl=[1,1,1] pid=12\r\n";
  std::string text =
      kHead + ModelLineText(longId) + ModelLineText(shortId) + "//Particles\r\n" + particle;
  const std::string before = text;
  RandomSource random;

  // Recording the model with id 12 twice changes only its own line, in its place.
  shortId.position = {7, 8, 9};
  RecordModelLine(text, shortId, {12, 123456}, random);
  // The second call must replace the line again and not append another. The id list holds the
  // model's own 12 both times, and that must not count as a clash that makes it draw a new id.
  RecordModelLine(text, shortId, {12, 123456}, random);
  EXPECT_EQ(shortId.id, 12);
  EXPECT_EQ(text,
            kHead + ModelLineText(longId) + ModelLineText(shortId) + "//Particles\r\n" + particle);
  EXPECT_NE(text, before);

  // A new model draws an id that no listed model has, and is appended at the very end.
  random.setState(4242);
  // These two draws find out what the generator gives from state 4242. The state is then set back,
  // so RecordModelLine meets the same sequence: its first draw is in the list of used ids and must
  // be passed over, and the second becomes the new id.
  const int32_t taken = CreateRandNumber(random, 1, 999999);
  const int32_t next = CreateRandNumber(random, 1, 999999);
  // If both draws were equal, the second would be a used id as well, and the expectation below
  // would not hold.
  ASSERT_NE(taken, next);
  random.setState(4242);
  LevelModel added = Placed("bench", {}, {}, {1, 1, 1});
  const std::string withoutNew = text;
  RecordModelLine(text, added, {12, 123456, taken}, random);
  EXPECT_EQ(added.id, next);
  EXPECT_EQ(text, withoutNew +
                      "#bench @ [0,0,0] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] "
                      "invisible=[false] id=" +
                      std::to_string(next) + "\r\n");

  // The particle line is kept by the writers and skipped by the reader.
  const LevelValues read = ReadLevelText(text);
  // The bench line was appended after //Particles and the particle line, yet it is read as a
  // model: that heading does not end the model list.
  ASSERT_EQ(read.models.size(), 3u);
  EXPECT_EQ(read.models[0].id, 123456);
  EXPECT_EQ(read.models[1].id, 12);
  EXPECT_EQ(read.models[2].name, "bench");
  EXPECT_NE(text.find(particle), std::string::npos);
}

TEST(LevelFileTest, RandomNumbersStayInTheirBounds) {
  RandomSource random;
  // A fixed state makes the 20000 draws the same on each run, so a failure can be repeated.
  random.setState(1);
  for (int i = 0; i < 20000; ++i) {
    const int32_t id = CreateRandNumber(random, 1, 999999);
    ASSERT_GE(id, 1);
    ASSERT_LE(id, 999999);
    // Both bounds are inclusive, so a range of one number has to give that number.
    ASSERT_EQ(CreateRandNumber(random, 5, 5), 5);
  }
}

TEST(LevelFileTest, WriteStepCollapsesBlankLinesAndKeyRewritesReadBackAsWholeNumbers) {
  // Four line ends in a row become two, and three also become two, as when one pass turns each
  // pair into a single one. A lone line end stays as it is.
  EXPECT_EQ(CollapseBlankLines("a\r\n\r\n\r\n\r\nb\r\n\r\n\r\nc"), "a\r\n\r\nb\r\n\r\nc");
  EXPECT_EQ(CollapseBlankLines("a\r\nb\r\n"), "a\r\nb\r\n");

  std::string text = kHead + "//Particles\r\n";
  ASSERT_TRUE(RewriteLevelKey(text, "//Landscape", "#landscapescale=", "2.5"));
  ASSERT_TRUE(RewriteLevelKey(text, "//Landscape", "#landscapeheight=", "3.5"));
  ASSERT_TRUE(RewriteLevelKey(text, "//Landscape", "#landscapesize=", "32"));
  // The rewrite puts the given text in as it stands and keeps the order of the lines; rounding
  // happens only when the level is read.
  EXPECT_NE(text.find("\r\n#landscapescale=2.5\r\n#landscapeheight=3.5\r\n"), std::string::npos);
  const LevelValues read = ReadLevelText(text);
  // Halves go to the even neighbour: 2.5 reads as 2 and 3.5 as 4. Plain rounding up would give 3
  // for the first.
  EXPECT_EQ(read.landScale, 2);
  EXPECT_EQ(read.landHeight, 4);
  EXPECT_EQ(read.landSize, 32);
  std::string noLandscape = "//SkyTexture\r\n#skytexture=a.jpg\r\n";
  // Without the section the rewrite returns false and leaves the text alone; it does not add the
  // section or the key.
  EXPECT_FALSE(RewriteLevelKey(noLandscape, "//Landscape", "#landscapescale=", "2"));
  EXPECT_EQ(noLandscape, "//SkyTexture\r\n#skytexture=a.jpg\r\n");

  // A failed write keeps the edited text; the next write succeeds with it.
  QTemporaryDir folder;
  std::string edited = text + "\r\n\r\n";
  // The folder "missing" does not exist, so the file cannot be written.
  const auto failure = WriteLevelText(folder.filePath("missing/Sanctuary.lvl"), edited);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->number, 76);
  // The blank lines are collapsed even though the write fails. The text ended in three line ends
  // and is left with two; the next write brings them down to one and adds its own, so the file
  // ends in two.
  EXPECT_EQ(edited, text + "\r\n");
  ASSERT_FALSE(WriteLevelText(folder.filePath("Sanctuary.lvl"), edited));
  EXPECT_EQ(files::readRequired(folder.filePath("Sanctuary.lvl")), text + "\r\n");
  // Neither write may leave another file beside the level.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Sanctuary.lvl"});
}

TEST(LevelFileTest, MissingKeysTakeThePanelsDefaultsAndUnsafeNamesAreRefused) {
  const LevelValues bare = ReadLevelText(
      "//SkyTexture\r\n#skytexture=\r\n//Landscape\r\n#colormap=c.jpg\r\n"
      "#landscapescale=abc\r\n//Meshes\r\n");
  EXPECT_FALSE(bare.skyTexture) << "an empty picture key leaves the picture as it was";
  // A missing picture key and an empty one look the same to the caller: both give no value.
  EXPECT_FALSE(bare.heightMap);
  EXPECT_EQ(bare.colorMap, "c.jpg");
  // Size and height have no key here and the scale is not a number; all three fall back to their
  // defaults of 16, 1 and 1.
  EXPECT_EQ(bare.landSize, 16);
  EXPECT_EQ(bare.landScale, 1);
  EXPECT_EQ(bare.landHeight, 1);
  EXPECT_FALSE(bare.grass);
  EXPECT_TRUE(bare.models.empty());

  // Grass without a placement picture: no count; with one but no count: the box's 5000.
  const LevelValues blades = ReadLevelText(kHead + "#grasstexture=Flower1.dds\r\n");
  EXPECT_TRUE(blades.grass);
  EXPECT_EQ(blades.grassTexture, "Flower1.dds");
  EXPECT_FALSE(blades.grassCount);
  const LevelValues placed = ReadLevelText(
      "//Grass\r\n#grasstexture=C:\\Pictures\\Flower1.dds\r\n"
      "#grassplacetexture=/home/u/place.jpg\r\n");
  EXPECT_EQ(placed.grassCount, 5000);
  // Full paths are accepted, unlike the names with ".." further down, and TruncDir cuts at either
  // kind of slash.
  EXPECT_EQ(TruncDir(placed.grassPlaceTexture), "place.jpg");
  EXPECT_EQ(TruncDir(placed.grassTexture), "Flower1.dds");

  // Each name that leads upwards is refused and listed in the order of the text, while the sound
  // values beside it still load. A model is dropped whole if its own name is refused, or, like the
  // pond, if only its water picture is.
  const LevelValues unsafe = ReadLevelText(
      "//SkyTexture\r\n#skytexture=..\\..\\secret.jpg\r\n//Landscape\r\n"
      "#heightmap=../h.bmp\r\n#colormap=c.jpg\r\n//Grass\r\n#grasstexture=a/..\r\n"
      "#grassplacetexture=p.jpg\r\n#grasscount=10\r\n//Meshes\r\n"
      "#../../evil @ [0,0,0] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] "
      "id=5\r\n"
      "#pond @ [0,0,0] , rot=[0,0,0] , scl=[1,1,1] water=[true,alpha=..] alpha=[false] "
      "invisible=[false] id=6\r\n"
      "#tree @ [0,0,0] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=7\r\n");
  EXPECT_FALSE(unsafe.skyTexture);
  EXPECT_FALSE(unsafe.heightMap);
  EXPECT_EQ(unsafe.colorMap, "c.jpg");
  EXPECT_EQ(unsafe.grassTexture, "");
  EXPECT_EQ(unsafe.grassPlaceTexture, "p.jpg");
  ASSERT_EQ(unsafe.models.size(), 1u);
  EXPECT_EQ(unsafe.models[0].name, "tree");
  // The list holds the names as they were checked: "a/.." shows up as "..", without its folder,
  // and the model name carries the ".x" ending.
  EXPECT_EQ(unsafe.refusedNames, (std::vector<std::string>{"..\\..\\secret.jpg", "../h.bmp", "..",
                                                           "../../evil.x", ".."}));
}

// A line the reader cannot take is named once by its line, and the rest of the level loads; a
// number beyond what the land can draw is brought within it and named too. The shipped level
// has none of them.
TEST(LevelFileTest, LinesAndNumbersTheLandCannotTakeAreNamedByLine) {
  const std::string shipped = ShippedLevel();
  const LevelValues clean = ReadLevelText(shipped);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(clean.problems.empty()) << clean.problems.front().description;

  std::string level = shipped;
  // Only the first match is replaced. A failed ASSERT leaves just the lambda, so the test goes on
  // with the text unchanged.
  const auto replace = [&](const std::string& from, const std::string& to) {
    const size_t at = level.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    level.replace(at, from.size(), to);
  };
  replace("#landscapesize=16", "#landscapesize=big");
  // This number still fits in 32 bits, so it is the grass bound that catches it and not an
  // overflow.
  replace("#grasscount=30000", "#grasscount=2000000000");
  // With two coordinates instead of three the line cannot be read as a model, so the bench is left
  // out altogether.
  replace("#bench @ [225,120,300]", "#bench @ [225,120]");
  const LevelValues read = ReadLevelText(level);
  ASSERT_EQ(read.problems.size(), 3u);
  // Problems come in the order of the lines and carry a number by kind: 13 for text that is not a
  // number, 6 for a number brought within its bound.
  EXPECT_EQ(read.problems[0].number, 13);
  EXPECT_NE(read.problems[0].description.find("line 6 of Sanctuary.lvl, \"#landscapesize=big\""),
            std::string::npos)
      << read.problems[0].description;
  EXPECT_EQ(read.problems[1].number, 6);
  EXPECT_NE(read.problems[1].description.find("line 12 "), std::string::npos)
      << read.problems[1].description;
  EXPECT_NE(read.problems[1].description.find("0 to 100000"), std::string::npos);
  EXPECT_NE(read.problems[2].description.find("line 16 of Sanctuary.lvl, \"#bench @ [225,120]"),
            std::string::npos)
      << read.problems[2].description;
  // The unreadable size falls back to 16, the same default that a missing key gets.
  EXPECT_EQ(read.landSize, 16);
  EXPECT_EQ(read.grassCount, kGrassCountBound.high);
  EXPECT_EQ(read.models.size(), clean.models.size() - 1);
}

// Each value of the shipped level set beyond what the land can draw (or beyond 32 bits) is
// brought within its bound and named once by its line; the rest of the level loads as it was.
TEST(LevelFileTest, ValuesBeyondWhatTheLandCanDrawAreBroughtWithinAndNamedByLine) {
  const std::string shipped = ShippedLevel();
  const LevelValues clean = ReadLevelText(shipped);
  // If there is no bench, a default model comes back, and its values fail the checks below.
  const auto bench = [](const LevelValues& read) {
    for (const LevelModel& model : read.models)
      if (model.name == "bench") return model;
    return LevelModel{};
  };
  struct Case {
    const char* from;
    const char* to;
    const char* line;
    // std::function lets one table hold both plain checks and those that capture the bench helper.
    std::function<bool(const LevelValues&)> kept;
  };
  const Case cases[] = {
      {"#landscapesize=16", "#landscapesize=999999", "line 6 ",
       [](const LevelValues& r) { return r.landSize == kLandSizeBound.high; }},
      {"#landscapesize=16", "#landscapesize=-4", "line 6 ",
       [](const LevelValues& r) { return r.landSize == kLandSizeBound.low; }},
      {"#landscapesize=16", "#landscapesize=1e300", "line 6 ",
       [](const LevelValues& r) { return r.landSize == kLandSizeBound.high; }},
      {"#landscapescale=2", "#landscapescale=1000000", "line 7 ",
       [](const LevelValues& r) { return r.landScale == kLandScaleBound.high; }},
      {"#landscapeheight=3", "#landscapeheight=-3", "line 8 ",
       [](const LevelValues& r) { return r.landHeight == kLandHeightBound.low; }},
      {"#grasscount=30000", "#grasscount=-1", "line 12 ",
       [](const LevelValues& r) { return r.grassCount == kGrassCountBound.low; }},
      {"#bench @ [225,120,300]", "#bench @ [1e30,120,-9e9]", "line 16 ",
       [&](const LevelValues& r) {
         // Two coordinates are out of bounds here, one on each side, yet the line is reported only
         // once. The middle one is within bounds and keeps its 120.
         const Vector3 at = bench(r).position;
         return at.x == kModelPlaceBound && at.y == 120 && at.z == -kModelPlaceBound;
       }},
      {"#bench @ [225,120,300] , rot=[0,90,0] , scl=[1,1,1]",
       "#bench @ [225,120,300] , rot=[0,90,0] , scl=[1,-5000,2]", "line 16 ",
       [&](const LevelValues& r) {
         // The scale bound works on both sides of zero: -5000 goes to the negative bound and keeps
         // its sign.
         const Vector3 scale = bench(r).scale;
         return scale.x == 1 && scale.y == -kModelScaleBound && scale.z == 2;
       }},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy of the shipped level, so exactly one problem is expected.
    std::string level = shipped;
    const size_t at = level.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    level.replace(at, std::string(c.from).size(), c.to);
    const LevelValues read = ReadLevelText(level);
    ASSERT_EQ(read.problems.size(), 1u) << c.to;
    const files::Failure& said = read.problems[0];
    EXPECT_EQ(said.number, 6) << said.description;
    EXPECT_NE(said.description.find(std::string(c.line) + "of Sanctuary.lvl, \"" + c.to),
              std::string::npos)
        << said.description;
    EXPECT_NE(said.description.find("(what the land can draw)"), std::string::npos);
    EXPECT_TRUE(c.kept(read)) << c.to;
    // A model with a value out of bounds stays in the level, unlike one whose line cannot be read.
    EXPECT_EQ(read.models.size(), clean.models.size()) << c.to;
  }

  // Model lines named one after the other are each named by their own line.
  std::string level = shipped;
  // Each start is cut after its '[' and given 9e9 as the x value, so "#bench @ [225," becomes
  // "#bench @ [9e9,". The shipped level has to contain all three starts: replace throws if find
  // returns npos.
  for (const char* from : {"#fountain @ [-190,", "#bench @ [225,", "#tree1 @ [-560,"})
    level.replace(level.find(from), std::string(from).size(),
                  std::string(from).substr(0, std::string(from).find('[') + 1) + "9e9,");
  const LevelValues read = ReadLevelText(level);
  ASSERT_EQ(read.problems.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NE(read.problems[i].description.find("line " + std::to_string(15 + i) + " of"),
              std::string::npos)
        << read.problems[i].description;
}
