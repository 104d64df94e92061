local canvas = Engine.SceneObject.New("Canvas"):AddComponent(Engine.Canvas)
local box = Engine.RectTransform.New("Score", canvas.transform)
box:FillParent()

local label = box.sceneObject:AddComponent(Engine.UIText)
label.text = "Tap!"
label.fontSize = 64
label.horizontalAlignment = Engine.HorizontalAlignment.Center
label.verticalAlignment = Engine.VerticalAlignment.Middle

local taps = 0
function UpdateBeat()
  if Engine.Input.WasButtonPressed(Engine.MouseButton.Left) then
    taps = taps + 1
    label.text = "Gold: " .. taps
    box.localScale = Engine.Vector3.New(1.5, 1.5, 1)
    Engine.Tween.Scale(box, 1, 0.3):SetEase(Engine.Ease.OutBack)
  end
end
