#pragma once

#include "ui/images/Pictures.h"

namespace XFrameWork {

// An image that loads its own picture. Every new load ends the request that is still running, in silence.
class XUIWebImage : public Engine::UIImage {
 public:
  // A local file is drawn inside the call. `onLoaded` tells that a request has ended, well or not.
  void LoadImageFromUrl(const std::string& path, Engine::Callback<void()> onLoaded, bool isRequest);
  void LoadImageFromBase64(std::string_view text);
  void LoadImageFromBytes(const Engine::SharedBytes& bytes);
  // The task of a request, not yet started.
  Engine::Task DoRequestReadBytes(std::string path);

  bool IsInAndroidApkPath(std::string_view path) const { return path.starts_with("jar"); }
  // True only in a browser, which is none of the client's platforms.
  bool IsVirtualStreamassetPath() const { return false; }

  void OnDestroy() override;

  static void Describe(Engine::Class<XUIWebImage, Engine::UIImage>& c);

  bool isNativeSize = false;
  bool isColorReset = false;
  std::string viewTextureName = "temp_texture_image";

 private:
  void AbortRequest();
  bool TryDraw(const Engine::HttpRequest& ended);
  // Bytes that are no picture are a FormatError, and change nothing.
  void DrawImage(Engine::ByteSpan file);

  Engine::Callback<void()> onImageLoaded;
  Engine::Handle<Engine::ImageTexture> viewTexture;
  Engine::Handle<Engine::Sprite> mViewSprite;
  std::shared_ptr<Engine::HttpRequest> request;
};

}  // namespace XFrameWork
