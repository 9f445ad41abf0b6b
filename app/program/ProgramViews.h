// The windows' side of the views: each step the logic asks for, on the controls of the window
// that shows it, and the personality load's notice window.
#pragma once

#include <functional>

class QWidget;

// Installs the views the windows implement. The program's start does it with its services;
// a program that drives the windows without that start (a window test) does it first thing.
void InstallProgramViews();

// Runs `work` once, on the first pass of the event loop after `window`'s next paint, when the
// picture has gone to the screen; or after a second when no paint comes. A window unloaded
// before then takes the work with it.
void AfterFirstPaintOf(QWidget& window, std::function<void()> work);
