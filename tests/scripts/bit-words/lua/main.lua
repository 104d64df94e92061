-- Protocol words, hash keys and masks are built with `bit`, whose results are signed 32-bit numbers; masks
-- are also written 0xFFFFFFFF. Every 32-bit parameter takes both.
local X = XFrameWork
local U = X.XUtility

Test.Case("words with the top bit set reach unsigned parameters", function()
  local writer = X.XProtoBufWriter.New()
  writer:WriteUInt32(bit.bor(bit.lshift(1, 31), 5))
  writer:WriteUInt32(bit.bnot(0))
  writer:WriteUInt32(bit.bxor(0x9E3779B9, 0))
  writer:WriteInt32(0xFFFFFFFF)
  local reader = X.CTStreamReader.New(writer:StreamToBytes())
  Test.Equal(reader:ReadUInt32(), 0x80000005)
  Test.Equal(reader:ReadUInt32(), 0xFFFFFFFF)
  Test.Equal(reader:ReadUInt32(), 0x9E3779B9)
  Test.Equal(reader:ReadInt32(), -1)

  writer:SetMsgId(bit.bor(bit.lshift(0x8001, 16), 2))
  Test.Equal(writer:GetMsgId(), 0x80010002)
  local key = bit.bor(bit.lshift(0x8001, 16), 2)
  Test.Equal(U.GetKey32First(key), 0x8001)
  local first, next = U.GetKey32(key)
  Test.Equal(first .. " " .. next, "32769 2")
  Test.Equal(U.MakeKey64(bit.tobit(0xFFFFFFFF), 5), "#18446744069414584325")
end)

Test.Case("0xFFFFFFFF is every layer of a signed mask", function()
  local eye = Engine.SceneObject.New("Eye")
  local camera = eye:AddComponent(Engine.Camera)
  camera.cullingMask = 0xFFFFFFFF
  Test.Equal(camera.cullingMask, -1)
  local raycaster = eye:AddComponent(Engine.PhysicsRaycaster)
  raycaster.eventMask = 0xFFFFFFFF
  Test.Equal(raycaster.eventMask, -1)
  local touch = X.XTouchManager.GetSimpleTouch()
  touch.pickableLayers = 0xFFFFFFFF
  Test.Equal(touch.pickableLayers, -1)

  local wall = Engine.SceneObject.New("Wall")
  wall.transform.position = {x = 0, y = 0, z = 5}
  wall:SetLayer(7)
  wall:AddComponent(Engine.BoxCollider)
  local ray = {origin = {x = 0, y = 0, z = 0}, direction = {x = 0, y = 0, z = 1}}
  Test.Equal(Engine.Physics.Raycast(ray, math.huge, 0xFFFFFFFF).sceneObject, wall)
  Test.Equal(Engine.Physics.Raycast(ray, math.huge, bit.lshift(1, 7)).sceneObject, wall)
  Engine.Destroy(wall)
  Engine.Destroy(eye)
end)

Test.Case("past 32 bits, and in 8, 16 and 64 bits, only what the type holds passes", function()
  local writer = X.CTStreamWriter.New()
  for _, call in ipairs {
    {"WriteUInt32", 2 ^ 32, "from -2147483648 to 4294967295, got 4294967296"},
    {"WriteInt32", -2 ^ 31 - 1, "from -2147483648 to 4294967295, got -2147483649"},
    {"WriteChar", -1, "from 0 to 65535, got -1"},
    {"WriteByte", bit.bnot(0), "from 0 to 255, got -1"},
    {"WriteUInt64", -1, "from 0 to 18446744073709551615, got -1"},
    {"WriteInt64", "9007199254740993", 'an integer, or a string of "#" followed by decimal digits, got string'},
  } do
    local ok, message = pcall(writer[call[1]], writer, call[2])
    Test.Equal(ok, false)
    Test.Contains(message, call[3])
  end
end)
