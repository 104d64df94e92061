#pragma once

#include "engine/reflect/ClassInfo.h"
#include "platform/XBridgeAndroid.h"

namespace XFrameWork {

// The scripts' platform API: the Android bridge, and the memory figures.
class XGameBridge : public XBridgeAndroid {
 public:
  static constexpr int64_t MBytes = 1 << 20;

  // With `bLog` it also writes a warning line, which is all that happens without the native side.
  static void MessageBox(const Text& sMessage, const Text& sTitle, bool bFadeOut, bool bLog);
  static void Vibrate();

  // Fills the first five fields. An answer of fewer than four numbers changes only the text; so does one that
  // cannot be read, which is an error.
  static void GetMemoryStatus();
  // Fills the other six, in whole MiB.
  static void CheckProfileMemory();

  static void Describe(Engine::Class<XGameBridge>& c);

  static inline Text GameMemoryString = "0,0,0,0";
  static inline int sysMemTotal = 0;
  static inline int sysMemLeft = 0;
  static inline int sysMemNeedHold = 0;
  static inline int sysMemApp = 0;
  static inline int zeltoMemReserved = 0;
  static inline int zeltoMemAllocated = 0;
  static inline int zeltoMemReservedUnused = 0;
  static inline int zeltoManagedHeap = 0;
  static inline int zeltoManagedHeapUsed = 0;
  static inline int zeltoGfxAllocatedMen = 0;
};

}  // namespace XFrameWork
