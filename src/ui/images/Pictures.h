#pragma once

#include "engine/http/HttpRequest.h"
#include "engine/ui/UIImage.h"

namespace XFrameWork {

// What the image widgets share.
namespace Pictures {

// Takes an address, or the absolute path of a file.
std::shared_ptr<Engine::HttpRequest> Request(const std::string& path);
// Destroys a sprite that a widget made, and takes it off the image if that still shows it.
void DropSprite(Engine::Handle<Engine::Sprite>& sprite, const Engine::Handle<Engine::UIImage>& image);
// The shared material of the image on the widget's object; empty without an image.
Engine::Handle<Engine::Material> MaterialBeside(const Engine::Component& widget);

}  // namespace Pictures

}  // namespace XFrameWork
