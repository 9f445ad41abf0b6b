// The windows' side of the views: each step the logic asks for, on the controls of the window
// that shows it, and the personality load's notice window.
#pragma once

// Installs the views the windows implement. The program's start does it with its services;
// a program that drives the windows without that start (a window test) does it first thing.
void InstallProgramViews();
