// The generation kit window as its logic sees it: the controls that the table build, the
// master-list search, the chat's generated replies and a personality load move. The window
// registers itself while it is loaded; with no window loaded the logic runs without showing.
#pragma once

#include <string>
#include <vector>

#include "generation/WordPairProcessing.h"

class KitView : public TableBuildDisplay {
 public:
  virtual void ShowDiagram(const std::string& diagram) = 0;          // the diagram box (Text5)
  virtual void SetSearchClock(bool on) = 0;                          // the seconds clock (Timer2)
  virtual void AddMasterEntry(const std::string& sentence) = 0;      // List1
  virtual void ShowMasterList(const std::vector<std::string>&) = 0;  // List1 refilled
  virtual void ShowChosenList(const std::vector<std::string>&) = 0;  // List2 refilled
  virtual void SetCountCaption(const std::string& caption) = 0;      // Label4
  virtual void SetRateCaption(const std::string& caption) = 0;       // Label5
};

// The loaded kit window, or null.
KitView* kitView();
void setKitView(KitView* view);
