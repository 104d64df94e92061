#pragma once

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/gfx/Image.h"

namespace Frontier {

// The assets folder that is being filled. Paths are asset paths.
class Output {
 public:
  explicit Output(std::filesystem::path folder) : mFolder(std::move(folder)) {}

  // The file's full path, in a folder that now exists.
  std::string Prepare(const std::string& path) const {
    std::filesystem::create_directories((mFolder / path).parent_path());
    return mFolder / path;
  }

  void Write(const std::string& path, Engine::ByteSpan bytes) const {
    Engine::ReplaceFile(Prepare(path), bytes);
  }
  void WriteText(const std::string& path, std::string_view text) const { Write(path, Engine::AsBytes(text)); }
  void WritePicture(const std::string& path, const Engine::Image& picture,
                    std::string_view settings = "") const {
    Write(path, picture.EncodePng());
    if (!settings.empty()) WriteText(path + ".settings", settings);
  }

 private:
  std::filesystem::path mFolder;
};

}  // namespace Frontier
