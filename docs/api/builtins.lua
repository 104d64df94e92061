---@meta
-- What the engine defines in Lua. The published classes are in classes.lua.

---A class's table, or its name.
---@alias Engine.ClassOrName table|string

---Vectors and colours add, subtract, negate, multiply (by a number, or field by field) and divide by a number.
---@class Engine.Vector2
---@field x number
---@field y number
---@field New fun(x?: number, y?: number): Engine.Vector2
---@field Lerp fun(from: Engine.Vector2, to: Engine.Vector2, t: number): Engine.Vector2
---@field Dot fun(self: Engine.Vector2, other: Engine.Vector2): number
---@field Distance fun(self: Engine.Vector2, other: Engine.Vector2): number
---@field Length fun(self: Engine.Vector2): number
---@field Normalized fun(self: Engine.Vector2): Engine.Vector2
Engine.Vector2 = {}

---@class Engine.Vector3 : Engine.Vector2
---@field z number
---@field New fun(x?: number, y?: number, z?: number): Engine.Vector3
---@field Lerp fun(from: Engine.Vector3, to: Engine.Vector3, t: number): Engine.Vector3
---@field Normalized fun(self: Engine.Vector3): Engine.Vector3
---@field Cross fun(self: Engine.Vector3, other: Engine.Vector3): Engine.Vector3
Engine.Vector3 = {}

---@class Engine.Vector4 : Engine.Vector2
---@field z number
---@field w number
---@field New fun(x?: number, y?: number, z?: number, w?: number): Engine.Vector4
---@field Lerp fun(from: Engine.Vector4, to: Engine.Vector4, t: number): Engine.Vector4
---@field Normalized fun(self: Engine.Vector4): Engine.Vector4
Engine.Vector4 = {}

---`*` takes another quaternion or a vector.
---@class Engine.Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field New fun(x?: number, y?: number, z?: number, w?: number): Engine.Quaternion

---Channels from 0 to 1.
---@class Engine.Color
---@field r number
---@field g number
---@field b number
---@field a number?
---@field New fun(r?: number, g?: number, b?: number, a?: number): Engine.Color
---@field Lerp fun(from: Engine.Color, to: Engine.Color, t: number): Engine.Color
Engine.Color = {}

---Channels from 0 to 255.
---@class Engine.Color32
---@field r integer
---@field g integer
---@field b integer
---@field a integer?
---@field New fun(r?: integer, g?: integer, b?: integer, a?: integer): Engine.Color32
Engine.Color32 = {}

---@class Engine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field New fun(x?: number, y?: number, width?: number, height?: number): Engine.Rect
Engine.Rect = {}

---Fields m00 to m33, named by row and column. `New` takes them column by column.
---@class Engine.Matrix4 : { [string]: number }
---@field New fun(...: number): Engine.Matrix4
Engine.Matrix4 = {}

---@alias Engine.Bounds { center: Engine.Vector3, extents: Engine.Vector3 }
---@alias Engine.Ray { origin: Engine.Vector3, direction: Engine.Vector3 }

---Runs `body` up to its first wait.
---@param body function
---@return Engine.Task
function Engine.StartCoroutine(body, ...) end

function Engine.WaitFrame() end

---@param seconds number of game time
function Engine.WaitSeconds(seconds) end

---@param operation Engine.AsyncOperation|Engine.Task
function Engine.WaitFor(operation) end
