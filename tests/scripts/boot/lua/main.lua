local XMain = XFrameWork.XMain

local heard = {}
local function note(name)
  return function(_, flag) heard[#heard + 1] = flag == nil and name or name .. " " .. tostring(flag) end
end
local function takeHeard()
  local all = table.concat(heard, ", ")
  heard = {}
  return all
end

XFrameWork.XLuaManager.BindLua_LGameInterface {
  OnBackPressed = note "back",
  OnApplicationFocus = note "focus",
  OnApplicationPause = note "pause",
  OnAppLowMemory = function() error "nothing to give up" end,
  OnAppScreenResize = note "resize",
}
App = {ResUtil = require "App.ResUtil"}
local bootWidth = Engine.Screen.width

Test.Case("switches reach the game", function()
  Test.Equal(XMain.GetSystemLanguage(), "Korean")
  XFrameWork.XDebugManager.DebugLanguage = ""
  Test.Equal(XMain.GetSystemLanguage(), "")
  XFrameWork.XDebugManager.DebugLanguage = nil
  Test.Equal(XMain.GetSystemLanguage() ~= "", true)
  XFrameWork.XDebugManager.DebugLanguage = "Korean"
  Test.Equal(bootWidth, 120)
  Test.WaitFrames(2)
  Test.Equal(Engine.Screen.width, 120)
  Test.Equal(takeHeard(), "")
end)

Test.Case("the system's events reach the game table, and its errors go no further", function()
  Test.Press(Engine.Key.Escape)
  Test.ReportLowMemory()
  Test.SetFocused(false)
  Test.SetPaused(true)
  Test.Equal(takeHeard(), "back, focus false, pause true")
  Test.Contains(Test.TakeErrors()[1], "nothing to give up")
end)

local function complain(what) XFrameWork.XLog.LogError(what) end

Test.Case("an error line that the game writes carries its traceback", function()
  complain("inventory full")
  Test.Contains(Test.TakeErrors()[1], "inventory full\nstack traceback:\n\t[C]: in function 'LogError'\n\tmain.lua:45:")
end)

Test.Case("the development flag decides the development mode", function()
  Test.Equal(XFrameWork.XAppVariant.IsDevelopMode(), false)
  XMain.platformDev = true
  Test.Equal(XFrameWork.XAppVariant.IsDevelopMode(), true)
end)

Test.Case("a gesture takes its frames", function()
  local last
  Engine.StartCoroutine(function()
    while true do
      if Engine.Input.touchCount > 0 then last = Engine.Input.GetTouch(0) end
      Engine.WaitFrame()
    end
  end)
  Test.Drag({x = 10, y = 10}, {x = 50, y = 90})
  Test.Equal(last.phase, Engine.TouchPhase.Ended)
  Test.Equal(last.position, Engine.Vector2.New(50, 90))
end)

Test.Case("a frame shows what the camera sees", function()
  local camera = Engine.SceneObject.New("Camera"):AddComponent(Engine.Camera)
  camera.backgroundColor = Engine.Color.New(0, 1, 0)
  Test.WaitFrames()
  Test.Equal(Test.Pixel(60, 100), Engine.Color.New(0, 1, 0))
end)
