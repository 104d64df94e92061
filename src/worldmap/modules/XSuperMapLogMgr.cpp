/*
 * Opens a text file named after the current map and the time of initialisation, then writes each
 * message to it as one line until the module is released.
 */
#include "worldmap/modules/XSuperMapLogMgr.h"

#include "engine/base/DateTime.h"
#include "engine/base/Error.h"
#include "engine/host/Platform.h"
#include "worldmap/XSuperMap.h"

namespace XFrameWork::SuperMap {

void XSuperMapLogMgr::OnInit() {
  using Engine::File;
  const std::string& mapName = Engine::Require(XSuperMap::Current, "the current map").name;
  // Resolved by its text, since the data folder can be a package file.
  const std::string folder = Engine::CheckedPath(Engine::Folders::Data() + "/../Log").lexically_normal();
  // A folder that is already there sets no error, so only a real failure to create it throws,
  // before the file is opened.
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) Engine::ThrowIoError("create", folder, failure);
  mfs.emplace(Engine::Concat(folder, "/supermap_", mapName, '_',
                             Engine::DateTime::Now().Format("MM_dd_HH_mm_ss"), ".txt"),
              File::Mode::Append, File::Access::Write);
}

void XSuperMapLogMgr::LogFile(std::string_view msg) {
  Engine::Require(mfs, "the map's log file").Write(Engine::AsBytes(Engine::Concat(msg, '\n')));
}

}  // namespace XFrameWork::SuperMap
