#pragma once

#include "engine/gfx/Camera.h"
#include "engine/script/LuaValue.h"

namespace XFrameWork {

// Saves a rectangle of what a camera draws into its target texture.
class XUIScreenShot : public Engine::Component {
 public:
  // Writes at the end of the frame: JPG for a name that ends in ".jpg", else PNG. `luaCallFunc` gets
  // (success, name); it gets false at once while another capture runs, and on an inactive object.
  void CaptureScreen(Engine::Rect rect, bool bAlpha, const std::string& shotFileName,
                     const Engine::LuaFunction& luaCallFunc);

  void OnCreate() override { mShotCamera = GetComponent<Engine::Camera>(); }
  void OnDestroy() override { mShotCamera = nullptr; }

  static void Describe(Engine::Class<XUIScreenShot, Engine::Component>& c);

  // Both are kept for the scripts.
  static inline int mWXShareOK = 2;
  static inline int mIOSDingYue = 1;

  Engine::Handle<Engine::Camera> mShotCamera;
  bool mIsShot = false;

 private:
  Engine::Task Capture(Engine::Rect rect, Engine::TextureFormat format, std::string fileName,
                       Engine::LuaFunction done);
  bool Save(Engine::Rect rect, Engine::TextureFormat format, const std::string& fileName);
};

}  // namespace XFrameWork
