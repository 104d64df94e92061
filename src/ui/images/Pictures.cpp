/*
 * Creates picture requests, releases sprites and looks up the material of a widget's image.
 */
#include "ui/images/Pictures.h"

#include "engine/base/Strings.h"

namespace XFrameWork {

using namespace Engine;

std::shared_ptr<HttpRequest> Pictures::Request(const std::string& path) {
  // A percent sign in a local path is escaped, so that "a%20b" is not decoded to "a b".
  return HttpRequest::Load(path.starts_with('/') ? "file://" + ReplaceAll(path, "%", "%25") : path);
}

void Pictures::DropSprite(Handle<Sprite>& sprite, const Handle<UIImage>& image) {
  // The image lets go first, so it is not left with a destroyed sprite.
  if (sprite && image && image->GetSprite() == sprite) image->SetSprite(nullptr);
  Destroy(std::exchange(sprite, nullptr));
}

Handle<Material> Pictures::MaterialBeside(const Component& widget) {
  const Handle<UIImage> image = widget.GetComponent<UIImage>();
  return image ? image->GetMaterial() : nullptr;
}

}  // namespace XFrameWork
