-- The sample game's loaders, called as the framework calls them.
local ResUtil = require "App.ResUtil"

local function answerOf(start)
  local answer
  start(function(...) answer = {...} end)
  Test.WaitUntil(function() return answer end)
  return unpack(answer, 1, 4)
end

for _, name in ipairs {"common_coin", "map_world_tree"} do
  Test.Case(name .. " is found in the atlas that it is named after", function()
    local rate, sprite, path = answerOf(function(done) ResUtil.Async_LoadUISprite(name, done, nil, "Quvi_UI") end)
    Test.Equal(rate, 1)
    assert(sprite:IsA(Engine.Sprite))
    Test.Equal(path, name)
  end)
end

for _, case in ipairs {
  {"Async_LoadMaterial", "Stone", Engine.Material},
  {"Async_LoadAsset", "Blocks", Engine.Asset},
  {"Async_LoadTextAsset", "Note", Engine.TextAsset},
  {"Async_LoadAnyPrefab", "Tower", Engine.SceneObject, hasNoRate = true},
  {"Async_FindTexture", "Sky.png", Engine.Texture, hasNoRate = true},
} do
  local loader, name, class = unpack(case)
  Test.Case(loader .. " answers with the asset and its name", function()
    local asset, path, bundle = select(case.hasNoRate and 1 or 2, answerOf(function(done) ResUtil[loader]("Props", name, done) end))
    assert(asset:IsA(class))
    Test.Equal(path, name)
    Test.Equal(bundle, "props.jet")
  end)
end
