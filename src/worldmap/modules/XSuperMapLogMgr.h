#pragma once

#include <optional>

#include "engine/base/Files.h"
#include "worldmap/modules/XSuperMapBaseModule.h"

namespace XFrameWork::SuperMap {

// Writes lines to a file of the current map's own, in "Log" beside the data folder. A developer adds it to a
// map's modules; no map has it by itself.
class XSuperMapLogMgr : public XSuperMapBaseModule {
 public:
  // A NullError unless the module is initialised.
  void LogFile(std::string_view msg);

 private:
  void OnInit() override;
  void OnUninit() override { mfs.reset(); }

  std::optional<Engine::File> mfs;
};

}  // namespace XFrameWork::SuperMap
