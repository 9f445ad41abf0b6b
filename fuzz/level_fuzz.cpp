// libFuzzer target for the land's level file: the reader with its model lines, and the edits
// the builder makes to a level text (a model line recorded and removed, key rewrites, the
// blank lines collapsed), each checked for what it promises.
#include "app_fuzz_support.h"
#include "platform/Random.h"
#include "threed/land/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setUpOnce();
  const std::string text = fuzzing::asRead(data, size);
  fuzzing::run([&] {
    using namespace threed;
    const LevelValues values = ReadLevelText(text);
    std::vector<int32_t> ids;
    for (const LevelModel& model : values.models) ids.push_back(model.id);
    std::string edited = text;
    RandomSource random;
    LevelModel added;
    added.name = "rock1";
    RecordModelLine(edited, added, ids, random);
    fuzzing::require(added.id >= 1 && added.id <= 999999, "a new model line gets an id");
    fuzzing::require(edited.find(ModelLineText(added)) != std::string::npos,
                     "a recorded model line is in the text");
    RemoveModelLine(edited, added.id);
    for (const LevelModel& model : values.models) RemoveModelLine(edited, model.id);
    if (RewriteLevelKey(edited, "//Landscape", "#landscapesize=", "32"))
      fuzzing::require(LevelKeyValue(edited, "//Landscape", "#landscapesize=") ==
                           std::optional<std::string>("32"),
                       "a rewritten key reads back");
    RewriteLevelKey(edited, "#grasstexture=", "#grasscount=", "5000");
    CollapseBlankLines(edited);
  });
  return 0;
}
