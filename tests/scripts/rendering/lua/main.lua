-- The boot, the bundles and the renderer together.
local Lines = XApp.WorldLineManager
local V, Color = Engine.Vector3.New, Engine.Color.New

if Test.bootCount == 1 then
  local eye = Engine.SceneObject.New("Camera")
  eye.tag = "MainCamera"
  eye.transform.position = V(0, 10, 0)
  eye.transform.eulerAngles = V(90, 0, 0)
  eye:AddComponent(Engine.Camera)
end

local function drawLine(color)
  Lines.SetLineMatResPath("Map/Materials/March.mat")
  Test.Equal(Lines.AddLine(V(-5, 0, 0), V(5, 0, 0), color, 0, 2), 1)
  Test.WaitFrames(2)
  Test.Equal(Test.Pixel(32, 32), color)
end

Test.Case("a world line takes its material from a bundle", function()
  drawLine(Color(1, 0, 0))
  Test.Reboot()
end)

Test.Case("lines start afresh after a reboot", function()
  Test.WaitFrames(1)
  Test.Equal(Test.Pixel(32, 32), Color(0, 0, 0))
  drawLine(Color(0, 1, 0))
end)

Test.Case("the uber shader arrives with its bundle", function()
  XFrameWork.XRenderManager.Instance:SetUberPostShader("Game/Invert")
  XFrameWork.XResourceFinder.Sync_FindShader("Shader", "Invert", "game")
  Test.WaitFrames(2)
  Test.Equal(Test.Pixel(32, 32), Color(1, 0, 1))
end)
