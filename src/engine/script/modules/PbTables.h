#pragma once

#include "engine/script/modules/Module.h"
#include "engine/script/modules/PbSchema.h"

// Messages to Lua tables and back.
namespace Engine::Modules {

// How decoded values look; `pb.option` sets them.
struct PbOptions {
  // What stands for a field that was not sent. `Auto` is `Values` in proto3 and `None` in proto2.
  enum class Defaults { Auto, None, Values, Metatable };

  Defaults defaults = Defaults::Auto;
  bool enumAsName = true;
  // Writes "#digits" for all that does not fit 32 bits, not only for what a number cannot hold.
  bool int64AsString = false;
};

// Fills `message` from the table at the absolute index `table`. Keys that name no field are passed over.
void FillMessage(lua_State* L, int table, proto::Message& message);

// `metatables` is the absolute index of a table that keeps, by type name, the metatables of default values.
void PushMessage(lua_State* L, const proto::Message& message, const PbOptions& options, int metatables);

// The default that a field of the message `empty` declares, or nil.
void PushDefault(lua_State* L, const proto::Message& empty, const proto::FieldDescriptor& field,
                 const PbOptions& options);

}  // namespace Engine::Modules
