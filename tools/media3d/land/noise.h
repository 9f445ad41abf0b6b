// Seeded value noise for the land's pictures: the same seed gives the same picture on every
// machine, so a regeneration reproduces the committed files.
#pragma once

namespace landmedia {

// Smooth noise in [-1, 1] at (x, y); `seed` picks one of many independent fields.
double ValueNoise(double x, double y, int seed);

// The same in three dimensions, for pictures wrapped round a sphere.
double ValueNoise3(double x, double y, double z, int seed);

// `octaves` of value noise, each twice as fine and half as strong; about [-1, 1].
double Fractal(double x, double y, int octaves, int seed);
double Fractal3(double x, double y, double z, int octaves, int seed);

}  // namespace landmedia

namespace landmedia {

// Fractal noise that repeats every `period` units along x and y, for textures that tile.
double TileFractal(double x, double y, int period, int octaves, int seed);
// The same with a period of its own along each axis, for streaked textures.
double TileFractal(double x, double y, int periodX, int periodY, int octaves, int seed);

}  // namespace landmedia
