#pragma once

#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/pool/XSimplePool.h"

// What the views that fill themselves from a pool have in common.
namespace XFrameWork::ItemViews {

// Fills an empty field with the view's child of that name. False, with an error line, when there is none.
bool FindPart(const Engine::Component& view, Engine::Handle<Engine::SceneObject>& part,
              std::string_view name);
// The pool on the view's child of that name, which is made when it is missing, with its first copies.
Engine::Handle<XSimplePool> SetUpPool(const Engine::Component& view, const std::string& name,
                                      const Engine::Handle<Engine::SceneObject>& itemTemplate, int size);
// Has the object take the size that its layout wants.
void FitToContent(Engine::SceneObject& root);
void MoveToUILayer(const Engine::Component& view);

std::string ItemName(std::string_view prefix, int position);
// A copy from the pool as the last child of `content`, named and active. Empty, with an error line, when the
// pool has none or the content is full.
Engine::Handle<Engine::RectTransform> TakeItem(const Engine::Handle<XSimplePool>& pool,
                                               Engine::RectTransform& content, std::string name);

// A failure of a script's handler is logged, so that it cannot leave a view between two states.
template <class Handler, class... Args>
void Tell(const Handler& handler, const Args&... args) {
  Engine::Guarded([&] { handler(args...); });
}

}  // namespace XFrameWork::ItemViews
