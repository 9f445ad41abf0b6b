// make_sounds: writes the sounds of the default data root as WAV files (PCM, 16-bit, mono,
// 22050 Hz), synthesised here so that the repository holds no recorded sound.
//   Sounds/MagicBall/twang1.wav   a plucked string, the magic ball's bounce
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds <data root folder>\n";
    return 2;
  }
  const fs::path root = argv[1];
  if (!WriteWave(root / "Sounds" / "MagicBall" / "twang1.wav", PluckedString(196.0, 0.9))) {
    std::cerr << "make_sounds: cannot write under " << root << "\n";
    return 1;
  }
  return 0;
}
