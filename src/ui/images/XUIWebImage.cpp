/*
 * Loads a picture for a UI image from a path, from base64 text or from raw bytes; all three ways
 * end in DrawImage, which decodes it onto a texture and shows that through a new sprite. A path
 * that needs a request is handled by a coroutine that waits for the reply, and another is read
 * inside the call. The shared state is the running request: a new load clears it, and a coroutine
 * that wakes to find it changed gives up.
 */
#include "ui/images/XUIWebImage.h"

#include "engine/base/Encoding.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XUIWebImage::LoadImageFromUrl(const std::string& path, Callback<void()> onLoaded, bool isRequest) {
  AbortRequest();
  onImageLoaded = std::move(onLoaded);
  // A "jar" path points inside the application package, where no plain file exists, so it is
  // requested even when isRequest is false.
  if (isRequest || IsInAndroidApkPath(path)) {
    StartTask(DoRequestReadBytes(path));
  } else {
    DrawImage(ReadFile(path));
  }
}

void XUIWebImage::LoadImageFromBase64(std::string_view text) {
  AbortRequest();
  DrawImage(Base64Decode(text));
}

void XUIWebImage::LoadImageFromBytes(const SharedBytes& bytes) {
  AbortRequest();
  if (bytes) DrawImage(*bytes);
}

Task XUIWebImage::DoRequestReadBytes(std::string path) {
  AbortRequest();
  // The local copy keeps the request alive during the wait and is what the member is compared with
  // afterwards.
  const auto own = request = Pictures::Request(path);
  co_await own;
  // Without this check a late reply could draw over the picture of a newer load.
  if (request != own) co_return;
  request = nullptr;
  if (!TryDraw(*own)) Log::Error("--->>> TextureImage, error get image data from path = " + path);
  onImageLoaded();
}

void XUIWebImage::AbortRequest() {
  // The member is emptied before Abort runs, so whatever Abort wakes already sees that its request
  // is no longer current.
  if (const auto running = std::exchange(request, nullptr)) running->Abort();
}

bool XUIWebImage::TryDraw(const HttpRequest& ended) {
  if (ended.Failed()) return false;
  try {
    DrawImage(*ended.Body());
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

void XUIWebImage::DrawImage(ByteSpan file) {
  if (file.empty()) return;
  // Decoding comes before any member changes, so a FormatError leaves the old picture in place.
  Image picture = Image::Decode(file);
  if (viewTexture) {
    viewTexture->SetImage(std::move(picture));
  } else {
    viewTexture = ImageTexture::New(std::move(picture));
    viewTexture->SetName(viewTextureName);
  }
  Pictures::DropSprite(mViewSprite, this);
  mViewSprite = Sprite::New(viewTexture);
  mViewSprite->SetName(viewTextureName);

  SetSprite(mViewSprite);
  if (isColorReset) SetColor(kWhite);
  if (isNativeSize) SetNativeSize();
}

void XUIWebImage::OnDestroy() {
  Destroy(viewTexture);
  Pictures::DropSprite(mViewSprite, this);
  AbortRequest();
  UIImage::OnDestroy();
}

void XUIWebImage::Describe(Class<XUIWebImage, UIImage>& c) {
  c.Publish("XFrameWork.XUIWebImage");
  c.Field<&XUIWebImage::isNativeSize>("isNativeSize");
  c.Field<&XUIWebImage::isColorReset>("isColorReset");
  c.Field<&XUIWebImage::viewTextureName>("viewTextureName");
  c.Method<&XUIWebImage::LoadImageFromUrl>("LoadImageFromUrl", Defaults(nullptr, false));
  c.Method<&XUIWebImage::LoadImageFromBase64>("LoadImageFromBase64");
  c.Method<&XUIWebImage::LoadImageFromBytes>("LoadImageFromBytes");
  c.Method<&XUIWebImage::DoRequestReadBytes>("DoRequestReadBytes");
  c.Method<&XUIWebImage::IsInAndroidApkPath>("IsInAndroidApkPath");
  c.Method<&XUIWebImage::IsVirtualStreamassetPath>("IsVirtualStreamassetPath");
}
ENGINE_CLASS(XUIWebImage);

}  // namespace XFrameWork
