-- The fog of war, which lifts around each town that the view comes near, and the night, in which the towns
-- nearest the view have lights. The view's lengths are edit units; the fog and the lights lie on the scene's
-- ground, which is longer in z (View.ToScene).
local View = require "World.View"

local Color = Engine.Color

-- A town is found when the middle of the view comes this near, in edit units.
local SIGHT = 45
-- In the scene, the fog opens this far around a town, in the seconds given.
local CLEARING, OPENING_SECONDS = 30, 1.2
-- In seconds; each change between day and night takes TWILIGHT.
local DAY, NIGHT, TWILIGHT = 40, 30, 4
local FOG_BY_DAY, FOG_BY_NIGHT = Color.New(0.86, 0.88, 0.92), Color.New(0.16, 0.19, 0.3)
local DARK = Color.New(0.18, 0.22, 0.45)
-- As many as the night has; it lights them fully up to LIGHT_NEAR and not at all beyond LIGHT_FAR.
local LIGHTS, LIGHT_NEAR, LIGHT_FAR = 12, 6, 18

local Sky = {}
Sky.__index = Sky

local function ground(town)
  local at = View.ToScene(town.x, town.y)
  return {x = at.x, y = at.z}
end

local function distance(town, x, z) return math.sqrt((town.x - x) ^ 2 + (town.y - z) ^ 2) end

-- `template` is Map/Sky/Sky; the view's camera is the main one by now.
function Sky.New(template, towns, view)
  XFrameWork.XRenderManager.Instance:ResetUberPostMaterial()
  local object = Engine.Instantiate(template)
  local self = setmetatable({
    object = object, towns = towns, view = view,
    fog = object:GetComponent(XFrameWork.XToonFogSetting),
    night = object.transform:Find("Night"):GetComponent(XFrameWork.XSceneLightMaskSetting),
    found = {}, foundCount = 0, openings = {}, lit = {}, isNight = false, clock = 0,
  }, Sky)
  self.night:SetMaskColor(DARK)
  self.night:SetMaskIntensity(0)
  for index, town in ipairs(towns) do
    if distance(town, view.x, view.z) <= SIGHT then self:Find(index, true) end
  end
  return self
end

-- Opens the fog around the town at once, or over OPENING_SECONDS.
function Sky:Find(index, isAtOnce)
  if self.found[index] then return end
  self.found[index] = true
  self.foundCount = self.foundCount + 1
  if isAtOnce then
    self.fog:SetMaskCircle(ground(self.towns[index]), CLEARING)
  else
    self.openings[index] = 0
  end
end

function Sky:IsFound(index) return self.found[index] == true end

-- The clearing grows from the town outwards. The mask keeps the most open value, so each frame's larger disc
-- adds only its rim.
function Sky:Open(delta)
  for index, age in pairs(self.openings) do
    age = math.min(age + delta / OPENING_SECONDS, 1)
    self.fog:SetMaskCircle(ground(self.towns[index]), CLEARING * (1 - (1 - age) ^ 2))
    self.openings[index] = age < 1 and age or nil
  end
end

-- The found towns nearest the view, at most LIGHTS of them, each under its own key.
function Sky:Light()
  local x, z, count = self.view.x, self.view.z, self.foundCount
  local last = self.litFor
  if last and last.x == x and last.z == z and last.count == count then return end
  self.litFor = {x = x, z = z, count = count}
  local nearest = {}
  for index in pairs(self.found) do nearest[#nearest + 1] = index end
  table.sort(nearest, function(a, b) return distance(self.towns[a], x, z) < distance(self.towns[b], x, z) end)
  local wanted = {}
  for rank = 1, math.min(LIGHTS, #nearest) do wanted["town" .. nearest[rank]] = nearest[rank] end
  for key in pairs(self.lit) do
    if not wanted[key] then self.night:RemoveLight(key) end
  end
  for key, index in pairs(wanted) do
    if not self.lit[key] then
      local at = ground(self.towns[index])
      self.night:AddLight(key, at.x, at.y, LIGHT_NEAR, LIGHT_FAR)
    end
  end
  self.lit = wanted
end

-- Night falls, or the day breaks, over `seconds`. The day and the night then last their time from here.
function Sky:SetNight(isNight, seconds)
  self.isNight, self.clock = isNight, 0
  local fog = isNight and FOG_BY_NIGHT or FOG_BY_DAY
  self.fog:PlayMainFog(fog, self.fog.fogIntensity, self.fog.emissionColor, self.fog.emissionIntensity, seconds)
  if isNight then
    self.night.sceneObject:SetActive(true)
    self.night:PlayLightMask(DARK, DARK, -1, 1, seconds)
  else
    -- The mask costs a pass over the screen, so it goes once the day has come.
    self.night:PlayLightMask(DARK, DARK, -1, 0, seconds, function() self.night.sceneObject:SetActive(false) end)
  end
end

-- Night falls, or the day breaks, over the usual twilight.
function Sky:TurnTime() self:SetNight(not self.isNight, TWILIGHT) end

function Sky:Update(delta)
  for index, town in ipairs(self.towns) do
    if distance(town, self.view.x, self.view.z) <= SIGHT then self:Find(index) end
  end
  self:Open(delta)
  self:Light()
  self.clock = self.clock + delta
  if self.clock >= (self.isNight and NIGHT or DAY) then self:TurnTime() end
end

-- The lights belong to the renderer, which outlives a reboot.
function Sky:Destroy()
  self.night:ClearLight()
  Engine.Destroy(self.object)
end

return Sky
