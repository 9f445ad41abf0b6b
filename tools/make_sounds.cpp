// make_sounds: writes the sounds of the default data root as WAV files (PCM, 16-bit, mono,
// 22050 Hz), synthesised here so that the repository holds no recorded sound.
//   Sounds/MagicBall/twang1.wav   a plucked string, the magic ball's default bounce
//   Sounds/MagicBall/twang2.wav   the same string a fifth higher
//   Sounds/MagicBall/plink.wav    a short high pluck
//   Sounds/toodoo.wav             a soft two-note chime that comes with the opening line
//
// Usage: make_sounds <data root folder>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWave(const fs::path& path, const std::vector<double>& samples) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);  // format chunk size
  PutLittleEndian(out, 1, 2);   // PCM
  PutLittleEndian(out, 1, 2);   // mono
  PutLittleEndian(out, kRate, 4);
  PutLittleEndian(out, kRate * 2, 4);  // bytes per second
  PutLittleEndian(out, 2, 2);          // block align
  PutLittleEndian(out, 16, 2);         // bits per sample
  out.write("data", 4);
  PutLittleEndian(out, dataBytes, 4);
  for (double sample : samples) {
    const double clamped = std::fmax(-1.0, std::fmin(1.0, sample));
    PutLittleEndian(out, static_cast<uint16_t>(static_cast<int16_t>(clamped * 32000)), 2);
  }
  return static_cast<bool>(out);
}

// A plucked string (Karplus-Strong): a burst of noise running round a damped delay line.
std::vector<double> PluckedString(double frequency, double seconds) {
  std::mt19937 random(7);  // fixed seed: the same file on every build
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  std::vector<double> line(static_cast<size_t>(kRate / frequency));
  for (double& value : line) value = noise(random);
  std::vector<double> samples(static_cast<size_t>(seconds * kRate));
  size_t position = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const size_t next = (position + 1) % line.size();
    const double value = line[position];
    line[position] = 0.996 * 0.5 * (value + line[next]);
    position = next;
    samples[i] = 0.8 * value;
  }
  return samples;
}

// A soft bell note: a sine with a quieter octave above, a short rise and an exponential fall.
void AddBellNote(std::vector<double>& samples, double start, double frequency, double seconds) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(seconds * kRate);
  if (samples.size() < first + count) samples.resize(first + count);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double rise = std::fmin(1.0, t / 0.008);
    const double envelope = rise * std::exp(-t * 5.0);
    samples[first + i] +=
        0.45 * envelope *
        (std::sin(2 * kPi * frequency * t) + 0.3 * std::sin(2 * kPi * 2 * frequency * t));
  }
}

// "Too-doo": a fifth upwards, the second note held longer.
std::vector<double> TwoNoteChime() {
  std::vector<double> samples;
  AddBellNote(samples, 0.0, 587.33, 0.45);  // D5
  AddBellNote(samples, 0.18, 880.0, 0.75);  // A5
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds <data root folder>\n";
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path balls = root / "Sounds" / "MagicBall";
  if (!WriteWave(balls / "twang1.wav", PluckedString(196.0, 0.9)) ||
      !WriteWave(balls / "twang2.wav", PluckedString(293.66, 0.8)) ||
      !WriteWave(balls / "plink.wav", PluckedString(880.0, 0.3)) ||
      !WriteWave(root / "Sounds" / "toodoo.wav", TwoNoteChime())) {
    std::cerr << "make_sounds: cannot write under " << root << "\n";
    return 1;
  }
  return 0;
}
