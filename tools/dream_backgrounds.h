// The dream window's backgrounds: night skies of a dreaming mind, each a gradient with soft
// clouds of light, stars, a moon and a line of hills, in colours of its own.
#pragma once

#include <QImage>
#include <QString>

// How many backgrounds there are; the dream settings name the last one by default.
inline constexpr int kDreamBackgrounds = 7;

// Background `number` (1 to kDreamBackgrounds), 800 x 600; the same picture on every build.
QImage DreamBackground(int number);

// Saves every background as "3DMedia/Textures/MorvekLand/DreamBackground<n>.jpg" under `root`;
// false when one cannot be written.
bool SaveDreamBackgrounds(const QString& root);
