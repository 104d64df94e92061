-- The world map: drag to pan, wheel or pinch to zoom, and tap to survey the ground. `World.isLoaded` tells when
-- it takes input, and `World.home` is the index of the town that the view starts on. The star on the screen turns
-- day into night and back.
local json = require "cjson"
local Screen = require "Features.Screen"
local Sky = require "World.Sky"
local View = require "World.View"

local Audio, Color = XFrameWork.XAudioManager, Engine.Color
local Map = XFrameWork.SuperMap.XSuperMapLuaBridge

local START_ZOOM = 30
local WHEEL_FACTOR = 0.85
-- The zoom doubles over this part of the screen's height.
local PINCH_SPAN = 0.25
local OPEN, BLOCKED = Color.New(1, 1, 1), Color.New(1, 0.25, 0.2)
local BANNERS = {
  Color.New(0.95, 0.3, 0.27), Color.New(1, 0.8, 0.25), Color.New(0.25, 0.55, 1), Color.New(1, 0.55, 0.2),
  Color.New(0.72, 0.42, 1), Color.New(0.25, 0.92, 0.9), Color.New(1, 0.5, 0.75),
}
-- Both counts are prime, so that every pair occurs.
local STEMS = {"Ash", "Bright", "Cold", "Dun", "Even", "Far", "Grey", "High", "Iron", "King", "Long", "Mist", "North",
               "Oak", "Raven", "Stone", "Thorn"}
local ENDINGS = {"ford", "moor", "water", "marsh", "fall", "haven", "field", "wick", "dale", "holm", "reach", "wood",
                 "gate", "mere", "crest", "bury", "march", "vale", "stead"}

local World = {}

local function pick(list, number) return list[number % #list + 1] end

local function nameOf(region)
  return region > 0 and pick(STEMS, region) .. pick(ENDINGS, region) or "The open sea"
end

local function isOverUI() return Engine.EventSystem.current:IsPointerOverObject(0) end

function World:Survey(pixel)
  local x, z = self.view:GroundAt(pixel)
  local region = Map.GetRegionId(x, z)
  local isBlocked = region < 0 or Map.CheckBlock(x, z)
  self.caption.text = ("%s (%d, %d): %s"):format(nameOf(region), x, z, isBlocked and "blocked" or "walkable")
  self.marker.enabled, self.marker.color = true, isBlocked and BLOCKED or OPEN
  self.marker.transform.position = View.ToScene(x, z)
  if self.tapSound then Audio.PlaySound(self.tapSound, 0, 0) end
end

function World:ListenToGestures()
  local touch = XFrameWork.XTouchManager.GetSimpleTouch()
  -- A gesture belongs to the map when its first finger came down there.
  local isOurs = false
  local function on(event, handle)
    touch[event]:Add(function(gesture)
      if isOurs then handle(gesture) end
    end)
  end
  local function pinch(direction)
    return function(gesture)
      local spans = gesture.deltaPinch / (self.view.camera.pixelHeight * PINCH_SPAN)
      self.view:ZoomAt(gesture.position, 2 ^ (direction * spans))
    end
  end

  touch.On_TouchStart:Add(function() isOurs = not isOverUI() end)
  on("On_SimpleTap", function(gesture) self:Survey(gesture.position) end)
  on("On_DoubleTap", function(gesture) self:Survey(gesture.position) end)
  on("On_Swipe", function(gesture)
    if gesture.touchCount == 1 then self.view:Drag(gesture.deltaPosition) end
  end)
  on("On_PinchIn", pinch(1))
  on("On_PinchOut", pinch(-1))
end

function World:FollowWheel()
  local notches = Engine.Input.scrollDelta.y
  if notches ~= 0 and not isOverUI() then self.view:ZoomAt(Engine.Input.mousePosition, WHEEL_FACTOR ^ notches) end
end

function World:AddMarker()
  self.marker = Engine.SceneObject.New("Marker"):AddComponent(Engine.SpriteRenderer)
  self.marker.enabled, self.marker.sortingLayerName = false, "Effect"
  self.marker.transform:SetParent(self.root.transform)
  self.marker.transform.eulerAngles = {x = 90, y = 0, z = 0}
  self.marker.transform.localScale = {x = 2, y = 2, z = 2}
  App.ResUtil.Async_LoadUISprite("map_world_marker", function(_, sprite) self.marker.sprite = sprite end)
end

function World:OnMapLoaded(skyTemplate)
  for region = 1, #self.towns do Map.SetRegionColor(region, pick(BANNERS, region * 2)) end
  self.view:Refresh()
  self.sky = Sky.New(skyTemplate, self.towns, self.view)
  self:ListenToGestures()
  UpdateBeat:Add(function(delta)
    self:FollowWheel()
    self.sky:Update(delta)
  end)
  self.isLoaded = true
end

function World:Open(config, skyTemplate)
  self.towns = config.towns
  self.root = Engine.SceneObject.New("World")
  self:AddMarker()
  self.home = math.ceil(#self.towns / 2)
  local x, z = self.towns[self.home].x, self.towns[self.home].y
  local controller = self.root:AddComponent(XFrameWork.XSuperMapController)
  controller.mapName = "Frontier"
  controller:SetLoadCallback(function() self:OnMapLoaded(skyTemplate) end)
  controller:SetRun(true)
  controller:SetInitPos(View.ToScene(x, z))
  self.view = View.New(controller, config.size)
  self.view:Show(x, z, START_ZOOM)
end

function World:Start()
  Audio.SetSoundVolume(1)
  App.ResUtil.Async_LoadAudio("Sounds", "Tap", function(_, clip) self.tapSound = clip end)
  App.ResUtil.Async_LoadAnyPrefab("UI/World", "Caption", function(template)
    self.hud = Engine.Instantiate(template)
    Screen:Place(self.hud)
    self.caption = self.hud.transform:Find("Panel/Text"):GetComponent(Engine.UIText)
    self.nightButton = XFrameWork.XUIButton.Get(self.hud.transform:Find("Night").sceneObject)
    self.nightButton.OnClickHandler = function()
      if self.sky then self.sky:TurnTime() end
    end
    App.ResUtil.Async_LoadAnyPrefab("Map/Sky", "Sky", function(skyTemplate)
      App.ResUtil.Async_LoadTextAsset("Config", "World", function(_, asset)
        self:Open(json.decode(asset.text), skyTemplate)
      end)
    end)
  end)
end

function World:OnAppScreenResize()
  if self.view then self.view:Refresh() end
end

function World:Stop()
  Engine.Destroy(self.hud)
  if self.sky then self.sky:Destroy() end
  if not self.root then return end
  Engine.Destroy(self.view.camera.sceneObject)
  Engine.Destroy(self.root)
end

return World
