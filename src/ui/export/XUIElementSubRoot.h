#pragma once

#include "ui/export/XUIElementRoot.h"

namespace XFrameWork {

// On a sub-panel's root: its variables and the export's settings for it.
class XUIElementSubRoot : public Engine::Component {
 public:
  // A copy.
  std::vector<XUIVarData> GetVarArray() const { return varDatas; }

  static void Describe(Engine::Class<XUIElementSubRoot, Engine::Component>& c);

  bool mIsSplitSubLua = true;
  bool mUseObjName = true;
  std::string mName;
  std::string mFolderName;
  std::string mDesc;
  std::string mComp;
  bool mOutputClipBoard = false;
  bool mIsNewAdd = false;
  std::vector<XUIVarData> varDatas;
};

// The export's settings for a single node.
class XUIElement : public Engine::Component {
 public:
  static void Describe(Engine::Class<XUIElement, Engine::Component>& c);

  bool mUseObjName = false;
  std::string mName;
  std::string mComp;
  std::string mDesc;
  bool mOutputClipBoard = false;
  bool mIsNewAdd = false;
};

}  // namespace XFrameWork
