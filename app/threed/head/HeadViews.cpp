// The installed head views.
#include "threed/head/HeadViews.h"

namespace threed {
namespace {

HeadViews*& installedViews() {
  static HeadViews* views = nullptr;
  return views;
}

}  // namespace

void setHeadViews(HeadViews* views) { installedViews() = views; }
HeadViews* headViews() { return installedViews(); }

}  // namespace threed
