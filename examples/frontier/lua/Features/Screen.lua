-- The camera that draws the windows over the map, and the sparkle and trail that follow a finger. A feature
-- hands its windows to `Screen:Place`, which puts their canvas on `Screen.camera`.
local Screen = {}

-- The layer of the windows and of the sparkle: only this camera draws it.
Screen.LAYER = Engine.Layer.UI
Screen.MASK = bit.lshift(1, Screen.LAYER)
-- The tap effect is made for a camera that shows ten units from the bottom of the screen to the top.
local HALF_HEIGHT = 5

function Screen:Start()
  local object = Engine.SceneObject.New("ScreenCamera")
  object:KeepAcrossScenes()
  object.layer = Screen.LAYER
  -- Far below the map, so that nothing of the map is ever in its view, whatever its mask.
  object.transform.position = {x = 0, y = -1000, z = 0}
  local camera = object:AddComponent(Engine.Camera)
  camera.orthographic, camera.orthographicSize = true, HALF_HEIGHT
  camera.renderType, camera.clearMode = Engine.Camera.RenderType.Overlay, Engine.Camera.ClearMode.DepthOnly
  camera.cullingMask, camera.depth = Screen.MASK, 1
  self.camera = camera

  App.ResUtil.Async_LoadAnyPrefab("UI/Screen", "Taps", function(template)
    local taps = Engine.Instantiate(template, object.transform)
    self.taps = taps:GetComponent(XFrameWork.XUITouchEffect)
    self.taps.uiCamera = camera
  end)
end

-- Draws the window's canvas with this camera, and lets it take pointers there.
function Screen:Place(window)
  local canvas = window:GetComponent(Engine.Canvas)
  canvas.renderMode, canvas.camera = Engine.Canvas.RenderMode.Camera, self.camera
end

-- Where a point of a window is on the screen, in pixels.
function Screen:ToPixels(position)
  return self.camera:WorldToScreenPoint(position)
end

function Screen:Stop()
  Engine.Destroy(self.camera.sceneObject)
end

return Screen
