// The flat pictures of the land besides the terrain's: the sky, the grass card and the textures
// that the placed models name. All are painted from seeded noise.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace landmedia {

enum class SkyTime { Day, Dusk };

// The sky, wrapped round the sky sphere: columns run once round the horizon, row 0 is the
// zenith and the last row the nadir; below the horizon a sea haze. The level wears the day's;
// the dusk sky lies beside it for the builder panel to offer.
QImage Sky(int width, int height, SkyTime time);

// The grass card: blades and a few flowers on a transparent ground, 2:1, bottom edge on the
// ground.
QImage GrassCard(int width, int height);

struct NamedPicture {
  QString fileName;
  QImage image;
};

// The textures the placed models name, each tiling where its model repeats it.
std::vector<NamedPicture> ModelTextures();

// The gull's colours: its texture is a palette of flat patches, and each face of the gull
// points at the middle of one patch.
QImage GullPalette();

}  // namespace landmedia
