// The frames of the default scene: Mira's mouth, smile, blink and brow frames and the user
// avatar's mouth and blink frames, cut from the scene picture painted with each face shape.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "portrait.h"

// The scene picture with Mira's face and the avatar's face in the given shapes.
using ScenePainter = std::function<QImage(const FaceShape& mira, const FaceShape& avatar)>;

// Writes every frame set as BMP files below `root` + "/Images/Mira/" (Mouth01.bmp ..,
// Smile01.bmp .., Blink01.bmp .., Brow01.bmp .., UserMouth01.bmp .., UserBlink01.bmp ..).
// A frame holds the pixels that differ from the scene picture at rest; the rest is the mask
// colour, light grey (192, 192, 192), so frame 01 of a set is all mask and each frame laid
// over the scene changes only what moves.
bool SaveSceneFrames(const QString& root, const ScenePainter& paint);
