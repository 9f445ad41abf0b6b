// Value noise on an integer lattice hashed with the seed; see noise.h.
#include "noise.h"

#include <cmath>
#include <cstdint>

namespace landmedia {
namespace {

// Turns coordinates and a seed into smooth pseudo-random values without tables or stored state, so
// equal arguments give equal results. Lattice hashes an integer corner to a value in [-1, 1); the
// noise functions blend the corners around a point, and Octaves sums such layers at rising
// frequency. The tiling variants take the same path but wrap corner indices first.
double Lattice(int64_t x, int64_t y, int64_t z, int seed) {
  uint64_t h = uint64_t(x) * 0x9E3779B97F4A7C15ull ^ uint64_t(y) * 0xC2B2AE3D27D4EB4Full ^
               uint64_t(z) * 0x165667B19E3779F9ull ^ uint64_t(seed) * 0xD6E8FEB86659FD93ull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return double(h >> 11) / double(1ull << 53) * 2 - 1;
}

// Rises from 0 to 1 with zero slope at both ends, so neighbouring cells join without a crease.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// `octaves` layers, each `lacunarity` times as fine and half as strong as the one before;
// `layer(scale, octave)` gives one layer's noise at that frequency scale.
template <typename Layer>
double Octaves(int octaves, double lacunarity, Layer layer) {
  double sum = 0, amplitude = 1, norm = 0, scale = 1;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += amplitude * layer(scale, octave);
    norm += amplitude;
    amplitude *= 0.5;
    scale *= lacunarity;
  }
  // Dividing by the summed amplitudes (1.75 for three octaves) keeps the range independent of the
  // count; 1.6 then widens it, so peaks can pass 1. `octaves` must be at least 1, or this is 0 /
  // 0.
  return sum / norm * 1.6;
}

}  // namespace

double ValueNoise(double x, double y, int seed) { return ValueNoise3(x, y, 0, seed); }

double ValueNoise3(double x, double y, double z, int seed) {
  // Floor, not a plain cast, keeps fractions in [0, 1) below zero: -0.25 lies in cell -1 at 0.75.
  const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const int64_t ix = int64_t(fx), iy = int64_t(fy), iz = int64_t(fz);
  const double tx = Fade(x - fx), ty = Fade(y - fy), tz = Fade(z - fz);
  double layer[2];
  for (int dz = 0; dz < 2; ++dz) {
    const double a = Lerp(Lattice(ix, iy, iz + dz, seed), Lattice(ix + 1, iy, iz + dz, seed), tx);
    const double b =
        Lerp(Lattice(ix, iy + 1, iz + dz, seed), Lattice(ix + 1, iy + 1, iz + dz, seed), tx);
    layer[dz] = Lerp(a, b, ty);
  }
  // With z = 0, as the 2D calls pass, tz is 0 and only the first layer counts.
  return Lerp(layer[0], layer[1], tz);
}

double Fractal(double x, double y, int octaves, int seed) {
  return Fractal3(x, y, 0, octaves, seed);
}

double Fractal3(double x, double y, double z, int octaves, int seed) {
  return Octaves(octaves, 2.03, [&](double scale, int octave) {
    // The seed step gives each octave its own field.
    return ValueNoise3(x * scale, y * scale, z * scale, seed + octave * 101);
  });
}

}  // namespace landmedia

namespace landmedia {
namespace {

double TileNoise(double x, double y, int periodX, int periodY, int seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  // The second % brings negatives into range: for period 8, -1 becomes 7. Periods must be
  // positive.
  const auto wrap = [](int64_t v, int period) { return ((v % period) + period) % period; };
  // The far corner wraps separately, so cell 7 of 8 blends towards corner 0.
  const int64_t x0 = wrap(int64_t(fx), periodX), x1 = wrap(int64_t(fx) + 1, periodX);
  const int64_t y0 = wrap(int64_t(fy), periodY), y1 = wrap(int64_t(fy) + 1, periodY);
  const double tx = Fade(x - fx), ty = Fade(y - fy);
  return Lerp(Lerp(Lattice(x0, y0, 0, seed), Lattice(x1, y0, 0, seed), tx),
              Lerp(Lattice(x0, y1, 0, seed), Lattice(x1, y1, 0, seed), tx), ty);
}

}  // namespace

double TileFractal(double x, double y, int period, int octaves, int seed) {
  return TileFractal(x, y, period, period, octaves, seed);
}

double TileFractal(double x, double y, int periodX, int periodY, int octaves, int seed) {
  // Doubling the frequency doubles the periods, so every octave repeats with the first.
  return Octaves(octaves, 2, [&](double scale, int octave) {
    return TileNoise(x * scale, y * scale, int(periodX * scale), int(periodY * scale),
                     seed + octave * 101);
  });
}

}  // namespace landmedia
