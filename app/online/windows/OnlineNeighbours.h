// What the online windows ask of the main and chat windows, which lie in a folder above this
// one: the program's wiring implements it over those windows and installs it with the views
// before the first window is made.
#pragma once

#include "platform/windows/Neighbours.h"

class QLabel;

class OnlineNeighbours {
 public:
  virtual ~OnlineNeighbours() = default;

  // The chat window's input box takes the focus while that window is shown, else the main
  // window's.
  virtual void focusInputBox() = 0;
  // The news picture beside the character in the main window.
  virtual QLabel& newsPicture() = 0;
};
