#pragma once

#include "engine/scene/Transform.h"

namespace XFrameWork {

// The nodes of a window that its opening and closing animations switch on and off.
class XUIWndAnimationRoot : public Engine::Component {
 public:
  // In array order; destroyed nodes are skipped.
  void SetNodesActive(bool bActive);

  static void Describe(Engine::Class<XUIWndAnimationRoot, Engine::Component>& c);

  std::vector<Engine::Handle<Engine::Transform>> ctrlNodes;
};

// Markers that steer the export and do nothing at run time.
class XUIEditRemoveObject : public Engine::Component {
 public:
  static void Describe(Engine::Class<XUIEditRemoveObject, Engine::Component>& c);

  bool removeWhenExport = true;
};
class XUIEditUnpackPrefab : public Engine::Component {};
class XUIEditUnResetText : public Engine::Component {};
class XUIEditPlayGame : public Engine::Component {};

}  // namespace XFrameWork
