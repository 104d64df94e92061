#pragma once

#include "worldmap/modules/SuperMapInterfaces.h"

namespace XFrameWork::SuperMap {

// A module can be run, asked and released before it is initialised, which happens only once the map's summary
// is in.
class XSuperMapBaseModule : public ISuperMapModule, public std::enable_shared_from_this<XSuperMapBaseModule> {
 public:
  std::string Name() const final { return GetModuleName(); }
  void Init() final { OnInit(); }
  void Uninit() final;
  void Run(bool isRun) final;

  void Log(std::string_view msg) const;

 protected:
  virtual void OnInit() = 0;
  virtual void OnUninit() {}
  // The name of its class.
  virtual std::string GetModuleName() const;
  virtual void OnRun(bool /*run*/) {}

  // A script can end the map from inside any call that reaches one. The module then still finishes what it
  // is in, but must not touch the current map, which is no longer its own.
  bool IsReleased() const { return mReleased; }

  bool mRunning = false;

 private:
  bool mReleased = false;
};

}  // namespace XFrameWork::SuperMap
