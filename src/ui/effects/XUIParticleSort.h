#pragma once

#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace XFrameWork {

// Puts every renderer of an effect into its window's sorting layer and order.
class XUIParticleSort final : public Engine::Component {
 public:
  // These take effect at the next UpdateSorting.
  void SetLayerName(std::string name) { sortLayerName = std::move(name); }
  void SetParentOrder(int order) { mParentOrder = order; }
  void SetInitOrder(int order) { initOrder = order; }
  void SetCheckInitValue(bool check) { mIsCheckInitValue = check; }
  void InternalInitSorting() { mIsCheckInitValue |= internalInitSorting; }
  void UpdateSorting();

  void OnCreate() override { SetUp(); }
  void OnEnable() override { SetUp(); }
  void OnStart() override { UpdateSorting(); }

  static void Describe(Engine::Class<XUIParticleSort, Engine::Component>& c);

  // Added to the window's order.
  int initOrder = 1;
  std::string sortLayerName = "UIWnd";
  // Whether each renderer's own order is added too.
  bool internalInitSorting = false;
  // Whether the particle systems are given masks.
  bool particleMask = false;

 private:
  void SetUp();
  void RecordOrders();
  int OwnOrderOf(int rendererId) const;

  int mParentOrder = 0;
  // Each renderer's order as it was first found, by instance id.
  std::unordered_map<int, int> mInitSortingMap;
  bool mIsInitSorting = false;
  bool mIsCheckInitValue = false;
};

}  // namespace XFrameWork
