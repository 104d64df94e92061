#pragma once

namespace XFrameWork {

// The boot's hooks for the desktop window's menu. The window has none.
class XWinMenuManager {
 public:
  static void InitGameWin() {}
  static void ReleaseGameWin() {}
};

}  // namespace XFrameWork
