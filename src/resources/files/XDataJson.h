#pragma once

#include "engine/base/OrderedMap.h"
#include "resources/files/XDataJsonInfo.h"

namespace XFrameWork {

// The package's "data.json", and the local copy that tells what the update folder holds. Main thread only.
// Lists and maps share their records, and scripts may put anything into them, null included.
class XDataJson {
 public:
  using FileInfo = std::shared_ptr<XDataJsonFileInfo>;
  using FileList = std::vector<FileInfo>;
  using FileMap = Engine::OrderedMap<std::string, FileInfo>;

  static inline bool isLoad = false;
  static inline std::string jsonStr;
  static inline std::string appVer;
  static inline std::string resVer;
  static inline std::string resKey;
  static inline std::string resTime;
  static inline int restart = 0;
  static inline int fileCount = 0;
  static inline int firstCount = 0;
  static inline int dataTotalSize = 0;
  static inline int partId = 0;
  static inline int partValue = 0;
  static inline int targetValue = 0;
  static inline int updateType = 0;
  static inline std::vector<std::shared_ptr<XDataJsonZipInfo>> zips;
  static inline Engine::OrderedMap<std::string, std::shared_ptr<XDataJsonZipInfo>> zipMap;
  static inline FileList files;
  static inline FileList extracts;
  static inline FileMap fileMap;
  static inline FileMap localFileMap;
  // By the first folder of the data name.
  static inline Engine::OrderedMap<std::string, std::shared_ptr<FileList>> localFilePathMap;

  // Missing members are empty or 0. A text that is no manifest throws a FormatError and changes nothing.
  static void LoadFromString(std::string str);
  // Keeps `jsonStr`, `resKey` and the local copy.
  static void Clear();
  // The package's lists, not the local copy's.
  static void SaveToFile(const std::string& filepath);

  // These four are true for every name while nothing is loaded.
  static bool IsFileExist(const std::string& dataName) { return !isLoad || fileMap.contains(dataName); }
  static bool IsZipExist(const std::string& zipName) { return !isLoad || zipMap.contains(zipName); }
  static bool IsResExist(std::string_view resName);
  static bool IsBundleExist(std::string_view bundleName);
  static FileInfo GetFileInfo(const std::string& dataName);
  static bool IsFileDataMatch(const std::string& dataName, std::string_view dataHash,
                              std::string_view dataMd5);

  static void LoadExtractString(std::string_view localStr);
  static FileInfo SetExtractFileInfo(const std::string& name, std::string hash, int size, std::string data,
                                     std::string lang, int partId, int partValue, int groupId);
  // Also true for a name that is not recorded.
  static bool IsFileExtractSize(const std::string& dataName, int size);
  static std::shared_ptr<FileList> GetSubPathFileInfos(const std::string& pathTitle);
  static bool IsLocalFileExist(const std::string& dataName) { return localFileMap.contains(dataName); }
  static bool IsLocalResExist(std::string_view resName);
  static bool IsLocalBundleExist(std::string_view bundleName);

  static void Describe(Engine::Class<XDataJson>& c);

 private:
  static void AddLocalFile(const FileInfo& file);
};

}  // namespace XFrameWork
