-- The game table. It starts the features, and passes on to them what the framework tells it.
--
-- A feature is a module in Features/ that returns a table. It may have the methods Start and Stop, and any of
-- those named in EVENTS.
local Protect = require "App.Protect"

local EVENTS = {
  "OnApplicationQuit", "OnApplicationFocus", "OnApplicationPause", "OnAppScreenResize", "OnAppLowMemory",
  "ZeltoOnSceneLoaded", "ZeltoTimelineEventCall", "ZeltoTimelineEventFuncCall",
  "BigWorldObjMoveUpdate", "BigWorldObjMoveEnd",
}

local Game = {}
local features = {}

local function tell(feature, method, ...)
  if feature[method] then Protect(feature[method], feature, ...) end
end

local function tellAll(method, ...)
  for _, feature in ipairs(features) do tell(feature, method, ...) end
end

for _, event in ipairs(EVENTS) do
  Game[event] = function(_, ...) tellAll(event, ...) end
end

-- The one call that comes without the table.
function Game.DelayLateUpdate()
  tellAll("DelayLateUpdate")
end

function Game:Start(names)
  for index, name in ipairs(names) do features[index] = require("Features." .. name) end
  tellAll("Start")
end

-- A feature that has something to close answers true. When none has, the key leaves the game.
function Game:OnBackPressed()
  for index = #features, 1, -1 do
    local feature = features[index]
    if feature.OnBackPressed and feature:OnBackPressed() then return end
  end
  XFrameWork.XMain.QuitGame()
end

function Game:ShutDown()
  for index = #features, 1, -1 do tell(features[index], "Stop") end
  print("Frontier has shut down")
end

return Game
