-- A list of functions that the framework calls, as one, in every frame.
local Protect = require "App.Protect"

local Beat = {}
Beat.__index = Beat

function Beat.New()
  return setmetatable({listeners = {}}, Beat)
end

-- Both make a new list, so that a beat that is running goes on with the old one.
function Beat:Add(listener)
  self:Remove(listener)
  table.insert(self.listeners, listener)
end

function Beat:Remove(listener)
  local others = {}
  for _, other in ipairs(self.listeners) do
    if other ~= listener then others[#others + 1] = other end
  end
  self.listeners = others
end

function Beat:__call(...)
  for _, listener in ipairs(self.listeners) do Protect(listener, ...) end
end

return Beat
