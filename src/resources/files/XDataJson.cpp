/*
 * Keeps the data manifest in static fields, with maps that find its records by name, and beside it
 * a separate set of records for local files. Loading parses JSON into a record, copies that over
 * the fields and rebuilds the maps; saving copies the fields back into a record. Questions about a
 * resource or bundle are first turned into a data name, by which the files are keyed. Scripts
 * reach the same state through the published class.
 */
#include "resources/files/XDataJson.h"

#include "core/io/XFileUtil.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"
#include "resources/XResourceUtil.h"
#include "resources/files/XDataFile.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// What a manifest's record and the static fields have in common, in one order.
template <class Manifest>
auto MembersOf(Manifest&& m) {
  // The fields are static, so these references outlive the temporary XDataJson that callers pass.
  // A field left out here is neither adopted nor saved.
  return std::tie(m.appVer, m.resVer, m.resKey, m.resTime, m.restart, m.fileCount, m.firstCount,
                  m.dataTotalSize, m.partId, m.partValue, m.targetValue, m.updateType, m.zips, m.files,
                  m.extracts);
}

XDataJsonInfo Parse(std::string_view text) {
  auto info = FromJson<XDataJsonInfo>(text);
  // Null entries go here, because the loops over these lists use each pointer unchecked.
  std::erase(info.zips, nullptr);
  std::erase(info.files, nullptr);
  std::erase(info.extracts, nullptr);
  return info;
}

void Adopt(const XDataJsonInfo& info) {
  MembersOf(XDataJson()) = MembersOf(info);
  XDataJson::zipMap.clear();
  XDataJson::fileMap.clear();
  // Maps and lists point to the same records, so a change made through one shows in the other.
  // When a name comes twice, the map keeps the later record and the list keeps both.
  for (const auto& zip : info.zips) XDataJson::zipMap[zip->name] = zip;
  for (const auto& file : info.files) XDataJson::fileMap[file->name] = file;
}

template <class Map>
typename Map::mapped_type ValueOrNull(const Map& map, const std::string& key) {
  // A missing key gives null and, unlike operator[], adds no entry.
  const auto* value = FindValue(map, key);
  return value ? *value : nullptr;
}

const FrameHook kForget(Phase::Release, [] {
  // Unlike Clear, this drops resKey too, along with the text and the local records.
  Adopt({});
  XDataJson::isLoad = false;
  XDataJson::jsonStr.clear();
  XDataJson::LoadExtractString("");
});

}  // namespace

void XDataJson::LoadFromString(std::string str) {
  XLuaManager::PrintLuaStack("LoadFromString: " + str);
  // Parsed before anything changes, so an exception here leaves the earlier manifest in place.
  const XDataJsonInfo info = Parse(str);
  jsonStr = std::move(str);
  // Clear spares resKey, but Adopt then replaces that as well. isLoad stays false until the maps
  // are complete.
  Clear();
  Adopt(info);
  isLoad = true;
}

void XDataJson::Clear() {
  XLuaManager::PrintLuaStack("Clear");
  isLoad = false;
  // Puts the manifest's fields back to their defaults except for resKey, and empties both maps.
  // jsonStr and the local records stay.
  Adopt({{.resKey = resKey}});
}

void XDataJson::SaveToFile(const std::string& filepath) {
  XLuaManager::PrintLuaStack("SaveToFile: " + filepath);
  XDataJsonInfo info;
  // Written from the current fields and not from jsonStr, so changes since the load are included.
  // The maps are left out, as Adopt rebuilds them from the lists.
  MembersOf(info) = MembersOf(XDataJson());
  XFileUtil::FileWriteText(filepath, ToJson(info), false);
}

bool XDataJson::IsResExist(std::string_view resName) {
  // Goes from resource name to bundle name, and IsBundleExist goes on from there to the data name.
  return IsBundleExist(XResourceUtil::FormatBundleNameByPath(resName, "", true));
}

bool XDataJson::IsBundleExist(std::string_view bundleName) {
  return IsFileExist(XDataFile::BundleName2DataName(bundleName));
}

XDataJson::FileInfo XDataJson::GetFileInfo(const std::string& dataName) {
  return ValueOrNull(fileMap, dataName);
}

bool XDataJson::IsFileDataMatch(const std::string& dataName, std::string_view dataHash,
                                std::string_view dataMd5) {
  const FileInfo file = GetFileInfo(dataName);
  // One matching value is enough. An empty argument is not compared, so two empty ones give false
  // even when the record's own values are empty.
  return file &&
         ((!dataHash.empty() && dataHash == file->hash) || (!dataMd5.empty() && dataMd5 == file->data));
}

void XDataJson::LoadExtractString(std::string_view localStr) {
  // Cleared before the text is looked at, so an empty text just forgets the local records.
  localFileMap.clear();
  localFilePathMap.clear();
  if (localStr.empty()) return;
  const XDataJsonInfo info = Parse(localStr);
  for (const FileInfo& file : info.files) AddLocalFile(file);
}

XDataJson::FileInfo XDataJson::SetExtractFileInfo(const std::string& name, std::string hash, int size,
                                                  std::string data, std::string lang, int partId,
                                                  int partValue, int groupId) {
  const FileInfo known = ValueOrNull(localFileMap, name);
  // A known record is overwritten in place, so the map and the folder's list both see the new
  // values and the file is not listed twice.
  const FileInfo file = known ? known : std::make_shared<XDataJsonFileInfo>();
  *file = {name, std::move(data), std::move(hash), size, std::move(lang), partId, partValue, groupId};
  if (!known) AddLocalFile(file);
  return file;
}

bool XDataJson::IsFileExtractSize(const std::string& dataName, int size) {
  const FileInfo file = ValueOrNull(localFileMap, dataName);
  // A file without a record passes. With a recorded size of 120, asking for 100 gives false.
  return !file || file->size == size;
}

std::shared_ptr<XDataJson::FileList> XDataJson::GetSubPathFileInfos(const std::string& pathTitle) {
  // This is the live list and no copy, so later additions show in it. Null when no local file has
  // that first section.
  return ValueOrNull(localFilePathMap, pathTitle);
}

bool XDataJson::IsLocalResExist(std::string_view resName) {
  return IsLocalBundleExist(XResourceUtil::FormatBundleNameByPath(resName, "", true));
}

bool XDataJson::IsLocalBundleExist(std::string_view bundleName) {
  return IsLocalFileExist(XDataFile::BundleName2DataName(bundleName));
}

void XDataJson::AddLocalFile(const FileInfo& file) {
  // A repeated name replaces the map's record but is added to the list again, which is why
  // SetExtractFileInfo comes here only for new names.
  localFileMap[file->name] = file;
  auto& list = localFilePathMap[XFileUtil::PathGetFirstDirSection(file->name)];
  if (!list) list = std::make_shared<FileList>();
  list->push_back(file);
}

void XDataJson::Describe(Class<XDataJson>& c) {
  // The quoted names are what scripts use, so they must stay when a C++ member is renamed.
  c.Publish("XFrameWork.XDataJson");
  c.Constructor<>();
  c.Field<&XDataJson::isLoad>("isLoad");
  c.Field<&XDataJson::jsonStr>("jsonStr");
  c.Field<&XDataJson::appVer>("appVer");
  c.Field<&XDataJson::resVer>("resVer");
  c.Field<&XDataJson::resKey>("resKey");
  c.Field<&XDataJson::resTime>("resTime");
  c.Field<&XDataJson::restart>("restart");
  c.Field<&XDataJson::fileCount>("fileCount");
  c.Field<&XDataJson::firstCount>("firstCount");
  c.Field<&XDataJson::dataTotalSize>("dataTotalSize");
  c.Field<&XDataJson::partId>("partId");
  c.Field<&XDataJson::partValue>("partValue");
  c.Field<&XDataJson::targetValue>("targetValue");
  c.Field<&XDataJson::updateType>("updateType");
  c.Field<&XDataJson::zips>("zips");
  c.Field<&XDataJson::zipMap>("zipMap");
  c.Field<&XDataJson::files>("files");
  c.Field<&XDataJson::extracts>("extracts");
  c.Field<&XDataJson::fileMap>("fileMap");
  c.Field<&XDataJson::localFileMap>("localFileMap");
  c.Field<&XDataJson::localFilePathMap>("localFilePathMap");
  c.Method<&XDataJson::LoadFromString>("LoadFromString");
  c.Method<&XDataJson::Clear>("Clear");
  c.Method<&XDataJson::SaveToFile>("SaveToFile");
  c.Method<&XDataJson::IsFileExist>("IsFileExist");
  c.Method<&XDataJson::IsZipExist>("IsZipExist");
  c.Method<&XDataJson::GetFileInfo>("GetFileInfo");
  c.Method<&XDataJson::IsResExist>("IsResExist");
  c.Method<&XDataJson::IsBundleExist>("IsBundleExist");
  c.Method<&XDataJson::IsFileExtractSize>("IsFileExtractSize");
  c.Method<&XDataJson::GetSubPathFileInfos>("GetSubPathFileInfos");
  c.Method<&XDataJson::IsLocalFileExist>("IsLocalFileExist");
  c.Method<&XDataJson::IsLocalResExist>("IsLocalResExist");
  c.Method<&XDataJson::IsLocalBundleExist>("IsLocalBundleExist");
  c.Method<&XDataJson::IsFileDataMatch>("IsFileDataMatch", Defaults("", ""));
  c.Method<&XDataJson::LoadExtractString>("LoadExtractString", Defaults(""));
  // Only the name is required. Arguments that a script omits still overwrite a known record, with
  // these defaults.
  c.Method<&XDataJson::SetExtractFileInfo>("SetExtractFileInfo", Defaults("", 0, "", "", 0, 0, 0));
}
ENGINE_CLASS(XDataJson);

}  // namespace XFrameWork
