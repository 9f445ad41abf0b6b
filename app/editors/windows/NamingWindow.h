// The layout the small save-as windows of the editors share: a fixed-size framed window
// titled "Save Profile", a bold name box and a Save picture button, over a face that asks for
// a name.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

// Lays out `window` at `size` with its name box and Save button at their places; returns the
// face to paint behind them, asking `prompt`.
QPixmap LayOutNamingWindow(Form& window, QSize size, TextBox& nameBox, QRect namePlace,
                           PictureImage& save, QRect savePlace, const QString& prompt);
