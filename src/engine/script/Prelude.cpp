#include "engine/script/Runtime.h"

namespace Engine::Script {

// The binder's Lua half. It is Lua so that the compiler can trace through member lookups and arithmetic.
// It returns its services, and under each value type's name that type's metatable.
const std::string_view kPrelude = R"lua(
local error, next, rawget, rawset, setmetatable, tostring, type = error, next, rawget, rawset, setmetatable, tostring, type
local format, sqrt = string.format, math.sqrt
local globals = _G
local prelude = {}

-- These would let a script reach raw memory, or raise an error from inside the collector.
package.preload.ffi, package.loaded.ffi, newproxy = nil, nil, nil

function prelude.tableAt(path)
  local at = globals
  for name in path:gmatch("[^.]+") do
    if not rawget(at, name) then rawset(at, name, {}) end
    at = rawget(at, name)
  end
  return at
end

-- Members --------------------------------------------------------------------------------------------------

local function refuse(owner, key, problem)
  error(format(problem or "%s has no member '%s'", owner, tostring(key)), 3)
end

local READ_ONLY = "%s.%s cannot be assigned"

function prelude.fillMetatable(meta, name, functions, getters, setters, staticGetters, staticSetters)
  for key, member in next, functions do
    if key:sub(1, 2) == "__" then meta[key] = member end
  end
  function meta.__index(object, key)
    local member = functions[key]
    if member then return member end
    member = getters[key]
    if member then return member(object) end
    member = staticGetters[key]
    if member then return member() end
    refuse(name, key)
  end
  function meta.__newindex(object, key, value)
    local set = setters[key]
    if set then return set(object, value) end
    set = staticSetters[key]
    if set then return set(value) end
    refuse(name, key, (functions[key] or getters[key] or staticGetters[key]) and READ_ONLY)
  end
end

function prelude.prepareClass(class, membersOf)
  local name, functions, staticGetters, staticSetters, _
  local function load()
    if not name then name, functions, _, _, staticGetters, staticSetters = membersOf(class) end
  end
  setmetatable(class, {
    __index = function(_, key)
      load()
      local member = functions[key]
      if member then
        rawset(class, key, member)
        return member
      end
      member = staticGetters[key]
      if member then return member() end
      refuse(name, key)
    end,
    __newindex = function(_, key, value)
      load()
      local set = staticSetters[key]
      if set then return set(value) end
      refuse(name, key, (functions[key] or staticGetters[key]) and READ_ONLY)
    end,
  })
end

function prelude.sealEnum(values, name)
  local function unknown(_, key) refuse(name, key) end
  setmetatable(values, {__index = unknown, __newindex = unknown})
end

-- Live views -----------------------------------------------------------------------------------------------

function prelude.iterateViews(keysOf)
  local plainPairs, plainIpairs = pairs, ipairs
  local function iterate(view, keys)
    local place = 0
    return function()
      place = place + 1
      if keys == true then
        if place <= #view then return place, view[place] end
      elseif keys[place] ~= nil then
        return keys[place], view[keys[place]]
      end
    end
  end
  local function withViews(plain)
    return function(value)
      local keys = type(value) == "userdata" and keysOf(value)
      if keys then return iterate(value, keys) end
      return plain(value)
    end
  end
  globals.pairs, globals.ipairs = withViews(plainPairs), withViews(plainIpairs)
end

-- Value types ----------------------------------------------------------------------------------------------

local CONSTRUCTION = [[
  local class, meta, setmetatable, type, format, sqrt = ...
  function class.New(`@`) return setmetatable({`@ = @ or $`}, meta) end
  function meta.__eq(p, q) return `p.@ == q.@| and ` end
  function meta.__tostring(p) return format("(`%g`)", `p.@`) end
]]

local ARITHMETIC = [[
  local function new(`@`) return setmetatable({`@ = @`}, meta) end
  function meta.__add(p, q) return new(`p.@ + (q.@ or 0)`) end
  function meta.__sub(p, q) return new(`p.@ - (q.@ or 0)`) end
  function meta.__unm(p) return new(`-p.@`) end
  function meta.__div(p, k) return new(`p.@ / k`) end
  function meta.__mul(p, q)
    if type(p) == "number" then p, q = q, p end
    if type(q) == "number" then return new(`p.@ * q`) end
    return new(`p.@ * q.@`)
  end
  function class.Lerp(p, q, t)
    t = t < 0 and 0 or 1 < t and 1 or t
    return new(`p.@ + (q.@ - p.@) * t`)
  end
]]

local MEASURES = [[
  function class.Dot(p, q) return `p.@ * q.@| + ` end
  function class.Length(p) return sqrt(`p.@ * p.@| + `) end
  function class.Distance(p, q) return sqrt(`(p.@ - q.@) ^ 2| + `) end
  function class.Normalized(p)
    local length = class.Length(p)
    return 1e-5 < length and meta.__div(p, length) or class.New()
  end
]]

-- In the source, `text` or `text|separator` is repeated for each field, with @ as its name and $ as its default.
local function defineValue(name, fields, source)
  local class, meta = prelude.tableAt("Engine." .. name), {}
  function meta.__index(_, key)
    if type(key) == "string" and key:find("^%u") then return class[key] end
  end
  source = source:gsub("`([^`|]*)|?([^`]*)`", function(text, separator)
    local parts = {}
    for field, default in fields:gmatch("(%w+)=?(%d*)") do
      parts[#parts + 1] = text:gsub("[@$]", {["@"] = field, ["$"] = default ~= "" and default or "0"})
    end
    return table.concat(parts, separator ~= "" and separator or ", ")
  end)
  assert(loadstring(source, "=Engine." .. name))(class, meta, setmetatable, type, format, sqrt)
  prelude[name] = meta
  return class, meta
end

defineValue("Vector2", "x y", CONSTRUCTION .. ARITHMETIC .. MEASURES)
defineValue("Vector4", "x y z w", CONSTRUCTION .. ARITHMETIC .. MEASURES)
defineValue("Color", "r g b a=1", CONSTRUCTION .. ARITHMETIC)
defineValue("Color32", "r g b a=255", CONSTRUCTION)
defineValue("Rect", "x y width height", CONSTRUCTION)
defineValue("Matrix4", "m00=1 m10 m20 m30 m01 m11=1 m21 m31 m02 m12 m22=1 m32 m03 m13 m23 m33=1", CONSTRUCTION)

local Vector3 = defineValue("Vector3", "x y z", CONSTRUCTION .. ARITHMETIC .. MEASURES)
function Vector3.Cross(p, q) return Vector3.New(p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x) end

local Quaternion, quaternionMeta = defineValue("Quaternion", "x y z w=1", CONSTRUCTION)
function quaternionMeta.__mul(p, q) return Quaternion.Multiply(p, q) end

return prelude
)lua";

}  // namespace Engine::Script
