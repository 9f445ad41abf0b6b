// What the 3D media tools and their tests share: reading a file whole, finding a key's value in
// a searched text file (texture sets, presets, appearance files), and loading one of the media's
// model files through Irrlicht's X loader, which knows its files by the extension ".x".
#pragma once

#include <irrlicht/irrlicht.h>

#include <fstream>
#include <map>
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

// A device without a window: Irrlicht's software renderer for pictures, its null driver for
// reading files only.
inline irr::IrrlichtDevice* CreateDevice(irr::video::E_DRIVER_TYPE driver, unsigned width = 0,
                                         unsigned height = 0) {
  irr::SIrrlichtCreationParameters params;
  params.DeviceType = irr::EIDT_CONSOLE;
  params.DriverType = driver;
  if (width && height) params.WindowSize = irr::core::dimension2d<irr::u32>(width, height);
  params.LoggingLevel = driver == irr::video::EDT_NULL ? irr::ELL_NONE : irr::ELL_ERROR;
  return irr::createDeviceEx(params);
}

// A tool's "key=value" arguments from the third on, over its defaults.
inline std::map<std::string, std::string> KeyValues(int argc, char** argv,
                                                    std::map<std::string, std::string> values) {
  for (int i = 3; i < argc; ++i) {
    std::string arg = argv[i];
    auto eq = arg.find('=');
    if (eq != std::string::npos) values[arg.substr(0, eq)] = arg.substr(eq + 1);
  }
  return values;
}

// The size of a picture file as Irrlicht reads it; 0 by 0 when it cannot.
inline irr::core::dimension2du PictureSize(irr::IrrlichtDevice* device, const std::string& path) {
  irr::video::IImage* image = device->getVideoDriver()->createImageFromFile(path.c_str());
  if (!image) return {0, 0};
  irr::core::dimension2du size = image->getDimension();
  image->drop();
  return size;
}

struct DeviceDrop {
  void operator()(irr::IrrlichtDevice* device) const { device->drop(); }
};

}  // namespace media3d
