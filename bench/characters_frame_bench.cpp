// What the land's two characters cost per frame: both built from the shipped media as the land
// builds them, skinned with the first presets, dressed (her jeans, sweater, sneakers and bra,
// his jeans, T-shirt and sneakers), figure morphs set, each playing its idle clip, drawn in the
// land window's size (966 x 731) from the orbit camera's start. Frame: the weights stand still.
// TalkingFrame: her mouth weights change every frame, as while she speaks, so her body's morph
// blend is redone each frame. The counter share_of_30fps is the frame's share of a 30 frames a
// second budget (33.3 ms). Each runs with Irrlicht's software renderer and, on a display,
// OpenGL (`LP_NUM_THREADS=8 xvfb-run -a characters_frame_bench`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "../app/threed/tests/character_build.h"
#include "renderer_cases.h"

namespace {

using namespace threed;

class FrameSink : public ViewSurface {
 public:
  int pixelWidth() const override { return 966; }
  int pixelHeight() const override { return 731; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& frame) override { benchmark::DoNotOptimize(frame.constBits()); }
};

// Both characters built and dressed on an engine of the renderer asked for; false when none.
bool Build(benchmark::State& state) {
  std::unique_ptr<Engine3D> made = EngineForCase(state);
  if (!made) return false;
  g.DataRoot = shippedDataFolder().toStdString() + "/";
  threeD().Engine = std::move(made);
  Engine3D& engine = *threeD().Engine;
  engine.SetSearchFolder(g.DataRoot + "3DMedia/Data");
  threeD().Mat2MaterialId = engine.CreateMaterial("mat2");
  charactertest::BuildCharacters();
  CharacterState& s = characters();
  // Side by side on level ground.
  engine.SetActorPosition(s.CharBActor, {80, 0, 0});
  s.CharAWear1 = s.CharAWear2 = s.CharAWear3 = s.CharAWear9 = true;
  s.CharBJeansOn = s.CharBTShirtOn = s.CharBSneakersOn = true;
  SetChestMorph(0.4f);
  SetHipsMorph(0.3f);
  return true;
}

Id View(FrameSink& sink) {
  Engine3D& engine = *threeD().Engine;
  const Id view = engine.CreateViewport("morvek3DB");
  engine.AttachView("morvek3DB", &sink);
  engine.SetCameraFrustum(view, 30, 30000, 10);
  engine.SetCameraPosition(view, {0, 100 + 162.784f, -472.759f});
  engine.SetCameraLookAt(view, {0, 100, 0});
  engine.SetAmbientColour({1, 1, 1, 1});
  engine.SetLighting(true);
  engine.CreatePointLight({0, 300, -300}, {1, 1, 1, 1}, 100000, "light", 1);
  return view;
}

void Run(benchmark::State& state, bool talking) {
  if (!Build(state)) return;
  FrameSink sink;
  const Id view = View(sink);
  Engine3D& engine = *threeD().Engine;
  charactertest::DrawFrame(view);
  int frame = 0;
  std::chrono::duration<double> spent{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (talking) {
      const float open = (++frame % 2) ? 0.6f : 0.2f;
      engine.SetMorphWeight(characters().CharABody, "CharAAhh", open);
      engine.SetMorphWeight(characters().CharABody, "CharAOoh", 0.8f - open);
    }
    charactertest::DrawFrame(view);
    spent += std::chrono::steady_clock::now() - start;
  }
  state.counters["share_of_30fps"] =
      state.iterations() ? spent.count() / static_cast<double>(state.iterations()) * 30.0 : 0;
  ResetCharacters();
  ResetThreeD();
}

void Frame(benchmark::State& state) { Run(state, false); }
void TalkingFrame(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(Frame)->Apply(BothRenderers);
BENCHMARK(TalkingFrame)->Apply(BothRenderers);

int main(int argc, char** argv) { return RunRendererBenchmarks(argc, argv); }
