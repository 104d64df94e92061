-- The camera over the map. It looks at (x, z) in edit coordinates, in which a unit is as high on the screen as it
-- is wide, and `zoom` is half the height that it shows.
local Screen = require "Features.Screen"

local Map = XFrameWork.SuperMap.XSuperMapLuaBridge

local NEAREST, FARTHEST = 10, 80
local ALTITUDE = 200
local SEA = Engine.Color.New(0.13, 0.36, 0.56)
-- The generator writes this into the map's summary.
local MAP_ASPECT = 0.5625

local View = {}
View.__index = View

local function clamp(value, least, most) return math.max(least, math.min(value, most)) end

function View.ToScene(x, z) return {x = x, y = 0, z = z * math.sqrt(2)} end

function View.New(controller, mapSize)
  local object = Engine.SceneObject.New("WorldCamera")
  object.tag = "MainCamera"
  object.transform.eulerAngles = {x = 45, y = 0, z = 0}
  local camera = object:AddComponent(Engine.Camera)
  camera.orthographic, camera.backgroundColor = true, SEA
  camera.cullingMask = bit.bnot(Screen.MASK)
  return setmetatable({camera = camera, controller = controller, mapSize = mapSize}, View)
end

function View:Show(x, z, zoom)
  self.x, self.z, self.zoom = clamp(x, 0, self.mapSize), clamp(z, 0, self.mapSize), clamp(zoom, NEAREST, FARTHEST)
  local centre = View.ToScene(self.x, self.z)
  self.camera.orthographicSize = self.zoom
  self.camera.transform.position = {x = centre.x, y = ALTITUDE, z = centre.z - ALTITUDE}
  Map.OrthChange(self.zoom)
  Map.SetAOIPaddingSize(2 * self.zoom * math.max(self.camera.aspect - MAP_ASPECT, 0), 0)
  self.controller:ShowViewAtPos(centre)
end

function View:Refresh() self:Show(self.x, self.z, self.zoom) end

function View:UnitsPerPixel() return 2 * self.zoom / self.camera.pixelHeight end

function View:GroundAt(pixel)
  local scale = self:UnitsPerPixel()
  return self.x + (pixel.x - self.camera.pixelWidth / 2) * scale,
         self.z + (pixel.y - self.camera.pixelHeight / 2) * scale
end

function View:Drag(pixels)
  local scale = self:UnitsPerPixel()
  self:Show(self.x - pixels.x * scale, self.z - pixels.y * scale, self.zoom)
end

-- The ground under the pixel stays where it is.
function View:ZoomAt(pixel, factor)
  local x, z = self:GroundAt(pixel)
  local zoom = clamp(self.zoom * factor, NEAREST, FARTHEST)
  self:Show(x + (self.x - x) * zoom / self.zoom, z + (self.z - z) * zoom / self.zoom, zoom)
end

return View
