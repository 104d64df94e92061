-- A small map, from its bundles to the screen. One edit unit is four pixels, and the centre is (20, 20).
App = {ResUtil = require "App.ResUtil"}
local Map = XFrameWork.SuperMap.XSuperMapLuaBridge
local centre = {x = 20, y = 0, z = 20 / 0.7071}

local scenes = {}
XFrameWork.XLuaManager.BindLua_LGameInterface {
  ZeltoOnSceneLoaded = function(_, scene) scenes[#scenes + 1] = scene.name end,
}

local function lookAtCentre()
  local object = Engine.SceneObject.New("Camera")
  object.tag = "MainCamera"
  local camera = object:AddComponent(Engine.Camera)
  camera.orthographic, camera.orthographicSize = true, 10
  object.transform.eulerAngles = {x = 45, y = 0, z = 0}
  object.transform.position = {x = centre.x, y = 50, z = centre.z - 50}
end

local function openMap()
  local controller = Engine.SceneObject.New("World"):AddComponent(XFrameWork.XSuperMapController)
  local isLoaded, theme
  controller.mapName = "Isle"
  controller:SetLoadCallback(function() isLoaded = true end)
  controller:SetThemeCallback(function(_, id) theme = id end)
  controller:SetRun(true)
  controller:SetInitPos(centre)
  Test.WaitUntil(function() return isLoaded and theme == 3 end)
  return controller
end

local function waitForPixel(x, y, isRight)
  Test.WaitUntil(function() return isRight(Test.Pixel(x, y)) end)
end

local function isGrass(color) return color.r < 0.1 and math.abs(color.g - 0.5) < 0.1 end
local function isBirch(color) return color.b > 0.9 end

Test.Case("a map is drawn from its bundles, and answers", function()
  lookAtCentre()
  local controller = openMap()
  Map.SetRegionColor(Map.GetRegionId(20.5, 20.5), {r = 1, g = 0, b = 0})
  waitForPixel(10, 10, isGrass)
  waitForPixel(40, 40, isBirch)
  waitForPixel(40, 60, function(color) return color.r > 0.5 and color.b < 0.1 end)

  Map.SetBuildingArea(1, 18, 18, 4, 4)
  waitForPixel(40, 40, isGrass)
  Map.RemoveBuildingArea(1)
  waitForPixel(40, 40, isBirch)

  -- The grass has a bundle of its own, which goes with the last tile and comes back with it.
  local grass = Engine.SceneObject.Find("MeshEntityPrefab"):GetComponent(Engine.Renderer).material.mainTexture
  assert(Engine.IsValid(grass))
  controller:ShowViewAtPos {x = 500, y = 0, z = 0}
  Test.WaitFrames(2)
  assert(not Engine.IsValid(grass))
  controller:ShowViewAtPos(centre)
  waitForPixel(10, 10, isGrass)

  local seen
  for _, bad in ipairs {{{x = 0 / 0, y = 0, z = 0}, 1, "'position'"}, {centre, -1, "'radius'"}} do
    local ok, message = pcall(Map.AddStaticCulling, bad[1], bad[2], function() seen = true end)
    assert(not ok and message:find(bad[3], 1, true), message)
  end
  Map.AddStaticCulling(centre, 1, function(_, visible) seen = visible end)
  Test.WaitUntil(function() return seen end)
  Test.Reboot()
end)

Test.Case("a scene load ends the map that a reboot left running, and another can follow", function()
  XFrameWork.XResourceFinder.Sync_FindSceneRes("Levels", "City")
  XFrameWork.XSceneManager.LoadSceneAsync("City")
  Test.WaitUntil(function() return scenes[1] == "City" end)
  assert(Engine.SceneObject.Find("Gate"))
  Test.Equal(Map.GetRegionId(20.5, 20.5), -1)

  lookAtCentre()
  openMap()
  waitForPixel(10, 10, isGrass)
  waitForPixel(40, 40, isBirch)
end)
