// What the 3D media tools and their tests share: reading a file whole, finding a key's value in
// a searched text file (texture sets, presets, appearance files), and loading one of the media's
// model files through Irrlicht's X loader, which knows its files by the extension ".x".
#pragma once

#include <irrlicht/irrlicht.h>

#include <fstream>
#include <sstream>
#include <string>

namespace media3d {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The value of a key: after the key's first occurrence, up to the CR LF that follows it.
inline std::string Value(const std::string& text, const std::string& key) {
  auto at = text.find(key);
  if (at == std::string::npos) return "<missing>";
  auto end = text.find("\r\n", at);
  if (end == std::string::npos) return "<no line end>";
  return text.substr(at + key.size(), end - at - key.size());
}

// Reads a model under a ".x" name of its own, so that no two files meet in Irrlicht's cache.
inline irr::scene::IAnimatedMesh* LoadModel(irr::IrrlichtDevice* device, const std::string& path) {
  std::string bytes = ReadFile(path);
  if (bytes.empty()) return nullptr;
  static int serial = 0;
  const std::string name = "media" + std::to_string(++serial) + ".x";
  irr::io::IReadFile* file = device->getFileSystem()->createMemoryReadFile(
      bytes.data(), static_cast<irr::s32>(bytes.size()), name.c_str(), false);
  irr::scene::IAnimatedMesh* mesh = device->getSceneManager()->getMesh(file);
  file->drop();
  return mesh;
}

struct DeviceDrop {
  void operator()(irr::IrrlichtDevice* device) const { device->drop(); }
};

}  // namespace media3d
