// The call log every recording fake of the 3D layer's roles writes: each call kept as a line of
// text ("SetCurrentViewport(3)"), ids counting up from 1 across all the roles of one fake.
#pragma once

#include <QImage>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "threed/irrlicht/Engine3D.h"

namespace threed {

class RecordingLog {
 public:
  mutable std::vector<std::string> calls;
  mutable Id nextId = 1;

  // The calls whose text starts with one of `prefixes`.
  std::vector<std::string> callsStartingWith(std::initializer_list<const char*> prefixes) const {
    std::vector<std::string> found;
    for (const std::string& call : calls)
      for (const char* prefix : prefixes)
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }
  static std::string Show(const std::string& s) { return "\"" + s + "\""; }
  static std::string Show(bool b) { return b ? "true" : "false"; }
  static std::string Show(int i) { return std::to_string(i); }
  static std::string Show(float f) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", f);
    return text;
  }
  static std::string Show(Vector3 v) {
    return "(" + Show(v.x) + " " + Show(v.y) + " " + Show(v.z) + ")";
  }
  static std::string Show(Colour4 c) {
    return "(" + Show(c.r) + " " + Show(c.g) + " " + Show(c.b) + " " + Show(c.a) + ")";
  }
  static std::string Show(const QImage& image) { return image.isNull() ? "null" : "picture"; }

 protected:
  void record(const std::string& call) const { calls.push_back(call); }
};

}  // namespace threed
