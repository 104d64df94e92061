/*
 * Gives render textures their GL storage on demand and recycles it through gPool, which all of
 * them share. A new texture has just a size and a format; GetStorage then takes a matching storage
 * from the pool or makes one, and Release puts it back. Resize and OnDestroy go through Release
 * too. Two frame hooks look after the pool: one ages it at Present and deletes what has lain idle
 * too long, the other empties it in the Release phase.
 */
#include "engine/gfx/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/gfx/Device.h"
#include "engine/scene/Frame.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

using Storage = RenderTexture::Storage;

// Storage that nobody has taken for this long is deleted.
constexpr int kIdleFrames = 120;

// The key of the pool. It has to match exactly, because glTexStorage2D fixes a texture's size and
// format for good.
struct StorageKind {
  bool operator==(const StorageKind&) const = default;
  int64_t Bytes() const {
    // Depth counts as 4 bytes a pixel although it has 24 bits: 1024 x 1024 in RGBA32 with depth
    // gives 1048576 * (4 + 4) = 8388608.
    return int64_t{width} * height * ((format == TextureFormat::R8 ? 1 : 4) + hasDepth * 4);
  }

  int width, height;
  TextureFormat format;
  bool hasDepth;
};

struct Pooled {
  StorageKind kind;
  Storage storage;
  int idleFrames = 0;
};

std::vector<Pooled> gPool;

// Needs the target framebuffer bound. glTexStorage2D works on the bound texture, so NewTexture has
// to leave the new one bound.
unsigned Attach(GLenum attachment, GLenum format, const StorageKind& kind) {
  const unsigned texture = Device::NewTexture();
  glTexStorage2D(GL_TEXTURE_2D, 1, format, kind.width, kind.height);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
  return texture;
}

Storage MakeStorage(const StorageKind& kind) {
  Graphics::Start();
  Storage storage;
  glGenFramebuffers(1, &storage.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, storage.framebuffer);
  storage.color = Attach(GL_COLOR_ATTACHMENT0, kind.format == TextureFormat::R8 ? GL_R8 : GL_RGBA8, kind);
  // Without depth the name stays 0, which glDeleteTextures ignores when the pool deletes the
  // storage.
  if (kind.hasDepth) storage.depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kind);
  Device::Counters().textureBytes += kind.Bytes();
  ++Device::Counters().liveObjects;
  return storage;
}

Storage TakeStorage(const StorageKind& kind) {
  // The newest, so that a surplus stays idle and goes.
  const auto found = std::find_if(gPool.rbegin(), gPool.rend(), [&](Pooled& p) { return p.kind == kind; });
  if (found == gPool.rend()) return MakeStorage(kind);
  const Storage storage = found->storage;
  // The base() of a reverse iterator is one element further on, hence the std::next to erase the
  // one that was found.
  gPool.erase(std::next(found).base());
  return storage;
}

// The loop and the erase must test the same limit, or entries whose GL names are deleted would
// stay in the pool and be handed out.
void AgePool(int frames) {
  for (Pooled& pooled : gPool) {
    pooled.idleFrames += frames;
    if (pooled.idleFrames < kIdleFrames) continue;
    glDeleteFramebuffers(1, &pooled.storage.framebuffer);
    glDeleteTextures(1, &pooled.storage.color);
    glDeleteTextures(1, &pooled.storage.depth);
    Device::Counters().textureBytes -= pooled.kind.Bytes();
    // The framebuffer and the colour texture, plus one for depth: 3 objects with it, 2 without.
    Device::Counters().liveObjects -= 2 + pooled.kind.hasDepth;
  }
  std::erase_if(gPool, [](const Pooled& pooled) { return pooled.idleFrames >= kIdleFrames; });
}

const FrameHook kAgePool(Phase::Present, [] { AgePool(1); });
// Adding the whole limit takes even a storage that was just returned over it (0 + 120 >= 120), so
// nothing stays.
const FrameHook kEmptyPool(Phase::Release, [] { AgePool(kIdleFrames); });

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : mWidth(width), mHeight(height), mFormat(format), mHasDepth(depthBits > 0) {}

Handle<RenderTexture> RenderTexture::New(int width, int height, int depthBits, TextureFormat format) {
  Image::CheckSize(width, height);
  if (format != TextureFormat::R8 && format != TextureFormat::RGBA32)
    throw ArgumentError("format", "a render texture is R8 or RGBA32");
  return NewAsset<RenderTexture>(width, height, depthBits, format);
}

Handle<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                  TextureFormat format) {
  const Handle<RenderTexture> texture = New(width, height, depthBits, format);
  // In time for GetStorage to see it, since New allocates no storage.
  texture->mIsTemporary = true;
  return texture;
}

void RenderTexture::ReleaseTemporary(const Handle<RenderTexture>& texture) {
  if (texture && texture->mIsTemporary) texture->Release();
}

void RenderTexture::Release() {
  // The exchange zeroes mStorage, so a second call finds no storage and cannot put the same names
  // into the pool twice.
  if (HasStorage()) gPool.push_back({{mWidth, mHeight, mFormat, mHasDepth}, std::exchange(mStorage, {})});
}

void RenderTexture::Resize(int width, int height) {
  if (width == mWidth && height == mHeight) return;
  Image::CheckSize(width, height);
  // Must come before the new size is set, because Release files the storage under mWidth and
  // mHeight.
  Release();
  mWidth = width;
  mHeight = height;
}

const Storage& RenderTexture::GetStorage() {
  if (!HasStorage()) {
    mStorage = TakeStorage({mWidth, mHeight, mFormat, mHasDepth});
    // Pooled storage still has its last user's pixels. mStorage is already set here, so
    // HasStorage() is true for whatever the clear asks of this texture.
    if (!mIsTemporary) Device::Clear(*this, true, true, kClear);
  }
  return mStorage;
}

Image RenderTexture::ReadPixels(PixelArea area, TextureFormat format) {
  Image::CheckArea(area, mWidth, mHeight);
  Image image(area.width, area.height);
  // A texture without storage gets it here, so reading one that is not temporary and was never
  // drawn to gives transparent black.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GetStorage().framebuffer);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Data().data());
  return format == image.Format() ? std::move(image) : image.Converted(format);
}

void RenderTexture::Describe(Class<RenderTexture, Texture>& c) {
  c.Publish("Engine.RenderTexture");
  c.Method<&New>("New", Defaults(0, TextureFormat::RGBA32));
  c.Method<&GetTemporary>("GetTemporary", Defaults(0, TextureFormat::RGBA32));
  c.Method<&ReleaseTemporary>("ReleaseTemporary");
  c.Property<&RenderTexture::DepthBits>("depth");
  c.Method<&RenderTexture::Release>("Release");
  c.Method<[](RenderTexture& self) { return ImageTexture::New(self.ReadPixels()); }>("ReadPixels");
}
ENGINE_CLASS(RenderTexture);

}  // namespace Engine
