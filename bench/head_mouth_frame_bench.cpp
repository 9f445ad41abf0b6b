// What one frame of the head speaking costs, without the rest of the program: the head built
// from the shipped media on an OpenGL engine of its own (no raster threads, as the program makes
// the head's), drawn by the render pass into a picture of the head window's default size, its
// jaw and lip weights gliding between mouth shapes as lip-sync moves them, a small step a frame.
// Counters: "cpu_ms_per_frame", the processor time of one frame (every thread of the process),
// and "part_percent", the share of the view the frames' changed parts covered. Needs an X
// display (`scripts/run-x build/bin/head_mouth_frame_bench`); the figures scatter less than the
// whole program's (head_window_bench), so a change to the frame's drawing is compared here first.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <ctime>

#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "platform/ScriptedDialogs.h"
#include "renderer_cases.h"
#include "threed/head/HeadModel.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDSetup.h"
#include "threed/views/ThreeDState.h"

namespace {

using threed::threeD;

double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The head window's picture at its default size.
class HeadPicture : public threed::ViewSurface {
 public:
  long changedPixels = 0, frames = 0;
  int pixelWidth() const override { return 465; }
  int pixelHeight() const override { return 321; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& frame) override {
    changedPixels += frame.width() * frame.height();
    ++frames;
  }
  void showFramePart(const QImage&, const QRect& changed) override {
    changedPixels += changed.width() * changed.height();
    ++frames;
  }
};

// The shipped 3D media linked into a fresh data root, as the head's render tests lay them.
bool LinkShippedMedia(const QTemporaryDir& root) {
  const QString shipped = shippedDataFolder() + "/3DMedia";
  if (!QDir(shipped).exists()) return false;
  QDir(root.path()).mkpath("3DMedia/Data/Profiles");
  for (const char* folder : {"TSets", "Textures"})
    if (!QFile::link(shipped + "/" + folder, root.filePath(QString("3DMedia/") + folder)))
      return false;
  for (const QString& file : QDir(shipped + "/Data").entryList(QDir::Files))
    if (!QFile::link(shipped + "/Data/" + file, root.filePath("3DMedia/Data/" + file)))
      return false;
  return QFile::copy(shipped + "/Data/Profiles/LastRun.3p1",
                     root.filePath("3DMedia/Data/Profiles/LastRun.3p1"));
}

void HeadSpeakingFrame(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    state.SkipWithError("no X display for OpenGL");
    return;
  }
  QTemporaryDir root;
  g = SharedGlobals{};
  g.DataRoot = root.path().toStdString() + "/";
  if (!LinkShippedMedia(root)) {
    state.SkipWithError("the shipped 3D media are missing");
    return;
  }
  ScriptedDialogs::install();
  HeadPicture picture;
  threed::setEngineMaker([] { return threed::CreateEngine3D(threed::Renderer::OpenGL); });
  threed::setHeadEngineMaker(
      [] { return threed::CreateEngine3D(threed::Renderer::OpenGL, threed::kHeadRasterThreads); });
  threed::RegisterView(threed::kHeadView, &picture);
  threed::Init3DEngine();
  threed::BuildHead();
  threed::Engine3D* engine = threeD().HeadEngine();
  if (!engine || !threeD().Head3DLoaded) {
    state.SkipWithError("the head did not load");
  } else {
    const threed::Id head = threeD().HeadActor;
    threed::RenderPass();
    // Mouth shapes one after another, each reached over a few frames, as speech glides.
    constexpr float kShapes[][2] = {{0.7f, 0.1f}, {0.2f, 0.8f}, {0.9f, 0.0f},
                                    {0.0f, 0.3f}, {0.5f, 0.5f}, {0.1f, 0.0f}};
    constexpr int kStepsPerGlide = 5;
    float ahh = 0, ooh = 0;
    long step = 0;
    double cpu = 0;
    picture.changedPixels = picture.frames = 0;
    for (auto _ : state) {
      const auto& to = kShapes[(step / kStepsPerGlide) % std::size(kShapes)];
      const float t = float(step % kStepsPerGlide + 1) / kStepsPerGlide;
      const float eased = t * t * (3 - 2 * t);
      ++step;
      const float nextAhh = ahh + (to[0] - ahh) * eased, nextOoh = ooh + (to[1] - ooh) * eased;
      const double before = processSeconds();
      engine->SetMorphWeight(head, "Face1Ahh", nextAhh);
      engine->SetMorphWeight(head, "Face1Ooh", nextOoh);
      threed::RenderPass();
      cpu += processSeconds() - before;
      if (t == 1) ahh = to[0], ooh = to[1];
    }
    state.counters["cpu_ms_per_frame"] = 1000 * cpu / double(state.iterations());
    state.counters["part_percent"] =
        picture.frames ? 100.0 * double(picture.changedPixels) /
                             (double(picture.frames) * picture.pixelWidth() * picture.pixelHeight())
                       : 0;
  }
  threed::UnregisterView(threed::kHeadView, &picture);
  threed::ResetThreeD();
  threed::setEngineMaker(nullptr);
  threed::setHeadEngineMaker(nullptr);
}

}  // namespace

BENCHMARK(HeadSpeakingFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunRendererBenchmarks(argc, argv); }
