#pragma once

#include "engine/reflect/ClassInfo.h"

// The result codes shared with the scripts: 0 is success, below it are failures, above it events.
namespace XFrameWork {

// Of the game connection.
struct XNetRet {
  static void Describe(Engine::Class<XNetRet>& c);

  static constexpr int OnConnectException = -105;
  static constexpr int ConnectFailed = -104;
  static constexpr int ConnectTimeout = -103;
  static constexpr int ConnectException = -102;
  static constexpr int HostInvalid = -101;
  static constexpr int DoDisConnect = -100;
  static constexpr int OnWriteException = -32;
  static constexpr int WriteException = -31;
  static constexpr int ReadWrongSize = -23;
  static constexpr int OnReadException = -22;
  static constexpr int ReadException = -21;
  static constexpr int Error = -1;
  static constexpr int ok = 0;
  static constexpr int Connected = 1;
  static constexpr int Message = 101;
};

// Of web requests and patches.
struct XWebRet {
  static void Describe(Engine::Class<XWebRet>& c);

  static constexpr int HighVersion = -102;
  static constexpr int LowVersion = -101;
  static constexpr int FileException = -3;
  static constexpr int Timeout = -2;
  static constexpr int Error = -1;
  static constexpr int ok = 0;
  static constexpr int Loading = 11;
  static constexpr int PakVersionFull = 101;
  static constexpr int PakForceUpdate = 201;
};

// Of other operations.
struct XOpRet {
  static void Describe(Engine::Class<XOpRet>& c);

  static constexpr int TimeOut = -2;
  static constexpr int Error = -1;
  static constexpr int ok = 0;
  static constexpr int Executed = 1;
  static constexpr int Progress = 3;
};

}  // namespace XFrameWork
