/*
 * Validates a loaded render configuration and describes its stored fields and enums. Check stops
 * at the first value out of range, and XGPUInstManager calls it before a group is built from the
 * configuration.
 */
#include "render/gpuinst/XGPUInstConfig.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XGPUInstConfig::Check(uint32_t expectedRenderId) const {
  // Both limits are inclusive. With min equal to max the text names a single value, as in
  // "renderId is 3, and must be 5".
  const auto require = [this](std::string_view field, int64_t value, int64_t min, int64_t max) {
    if (value >= min && value <= max) return;
    const std::string wanted = min == max ? ToText(min) : Concat("from ", min, " to ", max);
    throw FormatError(Concat('[', Name(), "] ", field, " is ", value, ", and must be ", wanted));
  };
  require("renderId", renderId, expectedRenderId, expectedRenderId);
  require("batchSize", batchSize, 1, CommandBuffer::kMaxInstances);
  // EntriesOf shifts 128 by this number, so 0 to 2 give 128, 256 and 512, and a larger one would
  // give a size that the enum does not have.
  require("initCapacity", static_cast<int>(initCapacity), 0, static_cast<int>(GPUInstCapacity::C512));
  // Added in 64 bits, so that a sum such as 2147483647 + 1 is caught here and does not overflow an
  // int.
  require("renderPassEvent + order", int64_t{renderPassEvent} + order, INT32_MIN, INT32_MAX);
}

ENGINE_ENUM(GPUInstPropType, "", FLOAT, MATRIX, VECTOR4, COLOR);
ENGINE_ENUM(GPUInstCapacity, "", C128, C256, C512);

void XGPUInstProp::Describe(Class<XGPUInstProp>& c) {
  c.Field<&XGPUInstProp::pname>("pname", Stored);
  c.Field<&XGPUInstProp::type>("type", Stored);
}
ENGINE_CLASS(XGPUInstProp);

void XGPUInstConfig::Describe(Class<XGPUInstConfig, Asset>& c) {
  c.Field<&XGPUInstConfig::mesh>("mesh", Stored);
  c.Field<&XGPUInstConfig::order>("order", Stored);
  c.Field<&XGPUInstConfig::renderId>("renderId", Stored);
  c.Field<&XGPUInstConfig::batchSize>("batchSize", Stored);
  c.Field<&XGPUInstConfig::layer>("layer", Stored);
  c.Field<&XGPUInstConfig::material>("material", Stored);
  c.Field<&XGPUInstConfig::atlas>("atlas", Stored);
  c.Field<&XGPUInstConfig::propArray>("propArray", Stored);
  c.Field<&XGPUInstConfig::initCapacity>("initCapacity", Stored);
  c.Field<&XGPUInstConfig::renderPassEvent>("renderPassEvent", Stored);
}
ENGINE_CLASS(XGPUInstConfig);

}  // namespace XFrameWork
