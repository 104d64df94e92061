/*
 * Publishes the simple layer to scripts, where postKey can be set before a snapshot or a reset.
 */
#include "render/post/PostProcessSimpleLayer.h"

#include "engine/script/Class.h"

namespace XFrameWork {

void PostProcessSimpleLayer::Describe(Engine::Class<PostProcessSimpleLayer, PostProcessLayer>& c) {
  c.Publish("XFrameWork.PostProcessSimpleLayer");
  c.Field<&PostProcessSimpleLayer::postKey>("postKey");
}
ENGINE_CLASS(PostProcessSimpleLayer);

}  // namespace XFrameWork
