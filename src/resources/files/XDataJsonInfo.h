#pragma once

#include "engine/reflect/ClassInfo.h"

// The records of "data.json". The framework itself reads only names, sizes, digests and the two counts; the
// rest is for the scripts' updater.
namespace XFrameWork {

struct XDataJsonFileInfo {
  // The data name, such as "g/f7c7…".
  std::string name;
  // The file's MD5.
  std::string data;
  std::string hash;
  int size = 0;
  std::string lang;
  int partId = 0;
  int partValue = 0;
  int groupId = 0;

  static void Describe(Engine::Class<XDataJsonFileInfo>& c);
};

struct XDataJsonZipInfo {
  std::string name;
  std::string data;
  int size = 0;
  std::string lang;
  int partId = 0;
  int partValue = 0;
  int fileCount = 0;

  static void Describe(Engine::Class<XDataJsonZipInfo>& c);
};

// What a package's manifest and an update's both begin with.
struct XDataJsonHead {
  std::string appVer;
  std::string resVer;
  std::string resKey;
  std::string resTime;
  int restart = 0;
  int fileCount = 0;
  int firstCount = 0;
  int dataTotalSize = 0;

  static void Describe(Engine::Class<XDataJsonHead>& c);
};

struct XDataJsonInfo : XDataJsonHead {
  int partId = 0;
  int partValue = 0;
  int targetValue = 0;
  int updateType = 0;
  std::vector<std::shared_ptr<XDataJsonZipInfo>> zips;
  std::vector<std::shared_ptr<XDataJsonFileInfo>> files;
  std::vector<std::shared_ptr<XDataJsonFileInfo>> extracts;

  static void Describe(Engine::Class<XDataJsonInfo, XDataJsonHead>& c);
};

struct XDataJsonFileUpdateInfo {
  std::string file;
  std::string name;
  std::string data;
  std::string hash;
  int size = 0;

  static void Describe(Engine::Class<XDataJsonFileUpdateInfo>& c);
};

struct XDataJsonUpdateInfo : XDataJsonHead {
  std::vector<std::shared_ptr<XDataJsonFileUpdateInfo>> files;

  static void Describe(Engine::Class<XDataJsonUpdateInfo, XDataJsonHead>& c);
};

}  // namespace XFrameWork
