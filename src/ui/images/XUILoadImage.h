#pragma once

#include "engine/script/LuaValue.h"
#include "ui/images/Pictures.h"

namespace XFrameWork {

// Fills an image from a PNG or JPG file, from its bytes or from Base64 text. A load that fails leaves the
// image as it was.
class XUILoadImage : public Engine::Component {
 public:
  // `func` gets whether it worked, at most once: inside the call, but later on Android.
  void LoadFile(Engine::LuaFunction func);
  void FillImage(const Engine::SharedBytes& bytes);
  // Skips a repeat of the last text.
  void FillImageStr(const std::string& text);

  void OnDisable() override { StopLoading(); }
  void OnDestroy() override;

  static void Describe(Engine::Class<XUILoadImage, Engine::Component>& c);

  // Also names the texture and the sprite.
  std::string pngPath;
  Engine::Handle<Engine::UIImage> image;
  Engine::UIImage::Type imgType = Engine::UIImage::Type::Simple;
  // A sliced picture stretches near its top edge, or else near its bottom edge.
  bool fullTop = true;
  bool bImageNativeSize = true;
  bool bImageColor = true;
  // Seconds. Kept for the scripts: no load applies it.
  int timeOut = 60;

 private:
  bool IsReady() const { return image && !pngPath.empty(); }
  void StartRequest();
  Engine::Task AwaitRequest(std::string path);
  void StopLoading();
  bool TryShow(Engine::ByteSpan file);
  void Show(Engine::Image picture);
  Engine::SpriteLayout LayoutFor(Engine::Vector2 size) const;
  void DropPicture();
  void Answer(bool loaded);

  Engine::Handle<Engine::ImageTexture> mTexture;
  Engine::Handle<Engine::Sprite> mSprite;
  Engine::LuaFunction luaCallback;
  std::string mImgStr;
  std::shared_ptr<Engine::HttpRequest> mRequest;
};

}  // namespace XFrameWork
