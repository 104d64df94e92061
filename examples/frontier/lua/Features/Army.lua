-- An army that marches from the home town to its neighbour along a road drawn on the map, with an HP bar over it
-- and combat texts that rise from it as it is harried on the way. `Army.state` is "waiting", "marching" or
-- "arrived"; `Army.hp` runs from 1 down.
local World = require "Features.World"
local View = require "World.View"

local Mover = XFrameWork.XWorldMover.Ins
local FontType = XApp.HUD.FontType

-- Scene units a second.
local SPEED = 1.5
-- Seconds between two skirmishes on the way.
local SKIRMISH = 1.2
local TEXT_SECONDS = 1.2
-- HUD flags: fade out, and grow for a critical hit.
local FADE, GROW = 8, 2
-- The bar stands this many pixels above the army.
local BAR_OFFSET = {x = 0, y = 46, z = 0}

local Army = {state = "waiting", hp = 1, texts = {}}

local function nearestTo(home, towns)
  local best, bestDistance
  for _, town in ipairs(towns) do
    local distance = (town.x - home.x) ^ 2 + (town.y - home.y) ^ 2
    if town ~= home and distance > 400 and (not bestDistance or distance < bestDistance) then
      best, bestDistance = town, distance
    end
  end
  return best
end

-- The UI camera of an overlay canvas, on which a unit is a pixel. It never draws.
function Army:PlaceEye()
  local width, height = Engine.Screen.width, Engine.Screen.height
  self.eye.orthographicSize = height / 2
  self.eye.transform.position = {x = width / 2, y = height / 2, z = -10}
end

function Army:MakeHud()
  local canvasObject = Engine.SceneObject.New("ArmyHud")
  canvasObject.layer = 5
  local canvas = canvasObject:AddComponent(Engine.Canvas)
  canvas.sortingOrder = -2
  local eyeObject = Engine.SceneObject.New("ArmyHudEye", canvasObject.transform)
  self.eye = eyeObject:AddComponent(Engine.Camera)
  self.eye.enabled, self.eye.orthographic = false, true
  self:PlaceEye()
  self.hud = canvasObject
  self.hudRoot = Engine.RectTransform.New("Root", canvasObject.transform)
  self.hudRoot.sceneObject:AddComponent(XApp.HudRoot):Init(self.eye, World.view.camera)
end

function Army:MakeArmy(from, to)
  local object = Engine.SceneObject.New("Army")
  object.transform.position = from
  local banner = Engine.SceneObject.New("Banner", object.transform)
  banner.transform.eulerAngles = {x = 45, y = 0, z = 0}
  banner.transform.localScale = {x = 1.6, y = 1.6, z = 1.6}
  self.banner = banner:AddComponent(Engine.SpriteRenderer)
  self.banner.sortingLayerName = "Effect"
  App.ResUtil.Async_LoadUISprite("common_shield", function(_, sprite) self.banner.sprite = sprite end)
  self.army = object

  local road = Engine.SceneObject.New("Road")
  local line = road:AddComponent(Engine.LineRenderer)
  -- Under the towns, over the ground.
  line.startWidth, line.endWidth, line.sortingLayerName = 0.8, 0.8, "EffectDown"
  local ctrl = road:AddComponent(XApp.LineRenderCtrl)
  local middle = {x = (from.x + to.x) / 2, y = 0, z = (from.z + to.z) / 2}
  ctrl:SetPos(from, to, middle, road.transform)
  ctrl:SetLineColor(1, 0.85, 0.35, 0.9)
  self.road = road
  App.ResUtil.Async_LoadMaterial("Hud", "Road", function(_, material)
    if not material or not Engine.IsValid(road) then return end
    line.sharedMaterial = material
    ctrl:SetLineSpeed(-0.5)
  end)
end

function Army:MakeBar(template)
  local bar = Engine.Instantiate(template, self.hudRoot)
  local follow = bar:AddComponent(XApp.HudFollow)
  follow.isUI = true
  follow:DoFollowTrans(self.army.transform, BAR_OFFSET)
  follow:Init(self.eye, World.view.camera)
  self.blood = bar:GetComponent("BloodAnimation")
  self.blood:Init(1, nil, nil, nil, {x = 0, y = 0, z = 0})
  self.blood:SetBloodRate(self.hp)
  self.bar = bar
end

-- A text that rises from the army, fades, and is destroyed.
function Army:Say(words, fontType, flags)
  if not self.textTemplate then return end
  local text = Engine.Instantiate(self.textTemplate, self.hudRoot)
  local screen = World.view.camera:WorldToScreenPoint(self.army.transform.position)
  local at = Engine.ScreenPoints.ToLocal(self.hudRoot, {x = screen.x, y = screen.y}, self.eye)
  if at then text.transform.localPosition = {x = at.x, y = at.y + 60, z = 0} end
  local names = {[FontType.Hurt] = "TextHurt", [FontType.Crit] = "TextCrit", [FontType.Heal] = "TextHeal"}
  local label = names[fontType] or "BuffText/PureText"
  text.transform:Find(label):GetComponent("XUIText").text = words
  local hud = text:GetComponent(XApp.HUD)
  hud:Init(70, TEXT_SECONDS, 0, fontType, 1, flags)
  hud:IsStart()
  self.texts[text] = Engine.Time.now + TEXT_SECONDS
end

function Army:Skirmish()
  self.hitCount = (self.hitCount or 0) + 1
  if self.hitCount % 4 == 0 then
    local heal = 0.15
    self.hp = math.min(self.hp + heal, 1)
    self.blood:SetBloodRate(self.hp)
    self:Say("+" .. math.floor(heal * 1000), FontType.Heal, FADE)
    return
  end
  local isCritical = self.hitCount % 3 == 0
  local damage = isCritical and 0.16 or 0.07
  self.hp = math.max(self.hp - damage, 0.1)
  self.blood:UpdateBloodRate(self.hp)
  self:Say("-" .. math.floor(damage * 1000), isCritical and FontType.Crit or FontType.Hurt,
           isCritical and FADE + GROW or FADE)
end

function Army:Update()
  local now = Engine.Time.now
  for text, ends in pairs(self.texts) do
    if now >= ends then
      Engine.Destroy(text)
      self.texts[text] = nil
    end
  end
  if self.state == "marching" and now >= self.nextSkirmish then
    self.nextSkirmish = now + SKIRMISH
    self:Skirmish()
  end
end

function Army:BigWorldObjMoveEnd(id)
  if not self.army or id ~= self.army.transform:GetInstanceID() then return end
  Mover:RemoveMoveTrans(id)
  self.state = "arrived"
  self:Say("Arrived", FontType.Buff, FADE)
end

function Army:March()
  local home = World.towns[math.ceil(#World.towns / 2)]
  local target = nearestTo(home, World.towns)
  if not target then return end
  local from, to = View.ToScene(home.x, home.y), View.ToScene(target.x, target.y)
  self:MakeHud()
  self:MakeArmy(from, to)
  App.ResUtil.Async_LoadAnyPrefab("Hud", "HudText", function(template) self.textTemplate = template end)
  App.ResUtil.Async_LoadAnyPrefab("Hud", "HpBar", function(template)
    if not self.army then return end
    self:MakeBar(template)
    local distance = math.sqrt((to.x - from.x) ^ 2 + (to.z - from.z) ^ 2)
    Mover:CreateMoveTrans(self.army.transform, to.x, to.z, distance / SPEED)
    self.state, self.nextSkirmish = "marching", Engine.Time.now + SKIRMISH
  end)
end

function Army:Start()
  self.update = function() self:Update() end
  self.waitForMap = function()
    if not World.isLoaded then return end
    UpdateBeat:Remove(self.waitForMap)
    UpdateBeat:Add(self.update)
    self:March()
  end
  UpdateBeat:Add(self.waitForMap)
end

function Army:OnAppScreenResize()
  if self.eye then self:PlaceEye() end
end

function Army:Stop()
  UpdateBeat:Remove(self.waitForMap)
  UpdateBeat:Remove(self.update)
  if self.army then Mover:RemoveMoveTrans(self.army.transform:GetInstanceID()) end
  for _, object in pairs {self.hud, self.army, self.road} do Engine.Destroy(object) end
  self.hud, self.army, self.road, self.texts, self.state = nil, nil, nil, {}, "waiting"
end

return Army
