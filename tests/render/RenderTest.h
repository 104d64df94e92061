#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/assets/BuiltinAssets.h"
#include "render/XRenderManager.h"
#include "support/PixelTest.h"

namespace Testing {

// Frames that draw, with a render manager that has installed nothing yet.
class RenderTest : public PixelTest {
 public:
  // The asset that a file of that path and text gives. It may refer to `assets` and to the built-in ones.
  template <class T>
  Engine::Handle<T> Decode(const std::string& path, std::string_view text) {
    Engine::AssetFile file{path, Engine::Bytes(text.begin(), text.end()), ""};
    const auto resolve = [this](const std::string& name, const Engine::ClassInfo& wanted) {
      return assets.contains(name) ? assets[name] : Engine::BuiltinAssets::Resolve(name, wanted);
    };
    assets[path] = Engine::AssetKind::Of(path)->decode(file, resolve);
    assets[path]->SetName(std::string(Engine::AssetTitle(path)));
    return assets[path].template As<T>();
  }

  void InstallDefaultPipeline() {
    manager->InitPipeline(Engine::BuiltinAssets::Find<Engine::PipelineAsset>("Builtin/Default.pipeline"), {});
  }

  static Engine::Handle<Engine::Material> NewMaterial(std::string_view shader) {
    return Engine::Material::New(Engine::Shader::Find(shader));
  }

  // Red and green below, blue and white above.
  static Engine::Handle<Engine::Texture> FourColors() {
    Engine::Image image = SolidImage(2, 2, Engine::kWhite);
    image.Set(0, 0, Engine::Color32(kRed));
    image.Set(1, 0, Engine::Color32(kGreen));
    image.Set(0, 1, Engine::Color32(kBlue));
    const auto texture = Engine::ImageTexture::New(std::move(image));
    texture->filterMode = Engine::FilterMode::Point;
    return texture;
  }

  Engine::Handle<XFrameWork::XRenderManager> manager = Spawn<XFrameWork::XRenderManager>("RootGame");
  std::map<std::string, Engine::Handle<Engine::Object>> assets;
};

}  // namespace Testing
