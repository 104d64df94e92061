#pragma once

#include "engine/gfx/Texture.h"

namespace Engine {

// A texture to draw into, R8 or RGBA32. It takes its storage from a pool when it is first used.
class RenderTexture final : public Texture {
 public:
  // The GL names behind one.
  struct Storage {
    unsigned framebuffer = 0, color = 0, depth = 0;
  };

  RenderTexture(int width, int height, int depthBits, TextureFormat format);

  // Starts as transparent black. Any depth above 0 is 24 bits. A side outside 1 to 8192 is a RangeError.
  static Handle<RenderTexture> New(int width, int height, int depthBits = 0,
                                   TextureFormat format = TextureFormat::RGBA32);
  // The same with undefined content.
  static Handle<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                            TextureFormat format = TextureFormat::RGBA32);
  // Harmless for an empty handle, for a texture that is not temporary, and a second time.
  static void ReleaseTemporary(const Handle<RenderTexture>& texture);

  int Width() const override { return mWidth; }
  int Height() const override { return mHeight; }
  TextureFormat Format() const override { return mFormat; }
  int DepthBits() const { return mHasDepth ? 24 : 0; }

  // Gives the storage back, and so loses the content. It can be used again.
  void Release();
  bool HasStorage() const { return mStorage.framebuffer != 0; }
  // Loses the content if the size changes.
  void Resize(int width, int height);

  // An area that reaches outside is a RangeError.
  Image ReadPixels(PixelArea area, TextureFormat format = TextureFormat::RGBA32);
  Image ReadPixels(TextureFormat format = TextureFormat::RGBA32) { return ReadPixels(Area(), format); }
  PixelArea Area() const { return {0, 0, mWidth, mHeight}; }

  unsigned Prepare() override { return GetStorage().color; }
  const Storage& GetStorage();

  static void Describe(Class<RenderTexture, Texture>& c);

 private:
  void OnDestroy() override { Release(); }

  int mWidth;
  int mHeight;
  TextureFormat mFormat;
  bool mHasDepth;
  bool mIsTemporary = false;
  Storage mStorage;
};

}  // namespace Engine
