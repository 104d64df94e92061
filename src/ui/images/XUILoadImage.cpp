/*
 * LoadFile reads the file at `pngPath`, through a request on Android and directly elsewhere, while
 * FillImageStr decodes its text; both hand the bytes to FillImage. There TryShow decodes the
 * picture, Show replaces the texture and sprite that this component made, and Answer tells the
 * script's function how it went. One request runs at a time: starting another, or disabling or
 * destroying the component, aborts it.
 */
#include "ui/images/XUILoadImage.h"

#include "core/log/XLog.h"
#include "engine/base/Encoding.h"
#include "engine/host/Platform.h"
#include "engine/script/Class.h"
#include "resources/XResourceUtil.h"
#include "shell/lua/XLuaInvokeUtil.h"

namespace XFrameWork {

using namespace Engine;

void XUILoadImage::LoadFile(LuaFunction func) {
  // Replaces the function of a load that still runs, which then gets no call.
  luaCallback = std::move(func);
  if (!IsReady()) {
    Answer(false);
  } else if (CurrentPlatform() == Platform::Android) {
    StartRequest();
  } else {
    FillImage(XResourceUtil::LoadBytesFile(pngPath));
  }
}

void XUILoadImage::FillImage(const SharedBytes& bytes) { Answer(bytes && TryShow(*bytes)); }

void XUILoadImage::FillImageStr(const std::string& text) {
  if (text.empty() || text == mImgStr) return;
  const auto bytes = std::make_shared<Bytes>(Base64Decode(text));
  // Kept even if the bytes turn out to be no picture, so a repeat of such a text is skipped too.
  mImgStr = text;
  FillImage(bytes);
}

void XUILoadImage::StartRequest() {
  StopLoading();
  // A task that did not start would never answer, so the failure is told here.
  if (!StartTask(AwaitRequest(pngPath)).IsRunning()) Answer(false);
}

Task XUILoadImage::AwaitRequest(std::string path) {
  mRequest = Pictures::Request(path);
  co_await mRequest;
  // Taken first, so that the script's function can start another load.
  const auto ended = std::exchange(mRequest, nullptr);
  if (ended->Failed()) XLog::LogError("load texture failed | ", path, " | error=", ended->Error());
  // The image or the path can have gone during the wait; null bytes make FillImage answer false.
  FillImage(!ended->Failed() && IsReady() ? ended->Body() : nullptr);
}

void XUILoadImage::StopLoading() {
  StopAllTasks();
  if (const auto running = std::exchange(mRequest, nullptr)) running->Abort();
}

bool XUILoadImage::TryShow(ByteSpan file) {
  Require(image, "the image of an XUILoadImage");
  try {
    // Decoding comes before Show drops the old picture, so an unreadable file leaves that one in
    // place.
    Show(Image::Decode(file));
    return true;
  } catch (const FormatError& error) {
    XLog::LogError("load texture failed | ", pngPath, " | error=", error.Message());
    return false;
  }
}

void XUILoadImage::Show(Image picture) {
  DropPicture();
  mTexture = ImageTexture::New(std::move(picture));
  mTexture->SetName(pngPath);
  mSprite = Sprite::New(mTexture, LayoutFor(mTexture->Size()));
  mSprite->SetName(pngPath);

  if (imgType == UIImage::Type::Sliced) image->SetType(imgType);
  image->SetSprite(mSprite);
  if (bImageColor) image->SetColor(kWhite);
  if (bImageNativeSize) image->SetNativeSize();
}

SpriteLayout XUILoadImage::LayoutFor(Vector2 size) const {
  SpriteLayout layout;
  layout.rect = {0, 0, size.x, size.y};
  // The border runs left, bottom, right, top. At a height of 100, `fullTop` keeps 96 rows below
  // and 2 above, so the 2 between them stretch; otherwise 2 below and 4 above are kept.
  if (imgType == UIImage::Type::Sliced)
    layout.border = fullTop ? Vector4(0, std::max(size.y - 4, 0.f), 0, 2) : Vector4(0, 2, 0, 4);
  return layout;
}

void XUILoadImage::DropPicture() {
  // The sprite goes first, since it draws from the texture.
  Pictures::DropSprite(mSprite, image);
  Destroy(std::exchange(mTexture, nullptr));
}

void XUILoadImage::Answer(bool loaded) {
  // The field is emptied before the call, so the function runs once and can itself start a load
  // with a new one.
  XLuaInvokeUtil::InvokeFunc(true, std::exchange(luaCallback, {}), loaded);
}

void XUILoadImage::OnDestroy() {
  StopLoading();
  DropPicture();
}

void XUILoadImage::Describe(Class<XUILoadImage, Component>& c) {
  c.Publish("XFrameWork.XUILoadImage");
  c.Field<&XUILoadImage::pngPath>("pngPath");
  c.Field<&XUILoadImage::image>("image");
  c.Field<&XUILoadImage::imgType>("imgType");
  c.Field<&XUILoadImage::fullTop>("fullTop");
  c.Field<&XUILoadImage::bImageNativeSize>("bImageNativeSize");
  c.Field<&XUILoadImage::bImageColor>("bImageColor");
  c.Field<&XUILoadImage::timeOut>("timeOut");
  c.Method<&XUILoadImage::LoadFile>("LoadFile");
  c.Method<&XUILoadImage::FillImage>("FillImage");
  c.Method<&XUILoadImage::FillImageStr>("FillImageStr");
}
ENGINE_CLASS(XUILoadImage);

}  // namespace XFrameWork
