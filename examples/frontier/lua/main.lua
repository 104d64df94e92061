-- Frontier: a small game that uses the framework as a large one would.
local Beat = require "App.Beat"
local Game = require "App.Game"

-- The framework looks these up by name.
App = {ResUtil = require "App.ResUtil"}
UpdateBeat, LateUpdateBeat, FixedUpdateBeat = Beat.New(), Beat.New(), Beat.New()

Engine.Application.targetFrameRate = XFrameWork.XAppConst.GameFrameRate
XFrameWork.XMain.IsCheckResize = true
XFrameWork.XLuaManager.BindLua_LGameInterface(Game)

-- The modules in Features/, in the order in which they start.
Game:Start {
  "Update",
  "Screen",
  "Welcome",
  "Login",
  "World",
  "Army",
  "Realm",
}
