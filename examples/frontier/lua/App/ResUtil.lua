-- The game's way to its assets. The framework loads through six of these functions too, so the game decides
-- in which groups the bundles are held.
--
-- `path` names a bundle, by its folder or its one file, and `name` an asset in it. `done` may be nil.
local Finder = XFrameWork.XResourceFinder

local ResUtil = {}

local DEFAULT_TAG = "game"

-- Answers done(rate, asset, name, bundle name), with a rate of 1 or -1. The finder's own answer names the
-- bundle's path in the third place, but callers tell their requests apart by the asset's name.
local function load(find, path, name, done, tag, extra)
  find(path, name, function(rate, asset, _, bundleName)
    if done then done(rate, asset, name, bundleName) end
  end, extra, tag or DEFAULT_TAG, 0)
end

local function withoutRate(done)
  return done and function(_, ...) done(...) end
end

-- A sprite is named after its atlas: "common_coin" lies in UI/Atlas/Common, and "map_world_tree" in
-- Map/Atlas/World.
local function atlasOf(spriteName)
  local mapAtlas = spriteName:match("^map_([^_]+)_")
  return mapAtlas and "Map/Atlas/" .. mapAtlas or "UI/Atlas/" .. spriteName:match("^[^_]*")
end

function ResUtil.Async_LoadUISprite(spriteName, done, extra, tag)
  load(Finder.Async_FindSpriteInSpriteAtlas, atlasOf(spriteName), spriteName, done, tag, extra)
end

function ResUtil.Async_LoadMaterial(path, name, done, tag)
  load(Finder.Async_FindMaterial, path, name, done, tag)
end

function ResUtil.Async_LoadAsset(path, name, done, tag)
  load(Finder.Async_FindAsset, path, name, done, tag)
end

function ResUtil.Async_LoadTextAsset(path, name, done, tag)
  load(Finder.Async_FindTextAsset, path, name, done, tag)
end

function ResUtil.Async_LoadAudio(path, name, done, tag)
  load(Finder.Async_FindAudio, path, name, done, tag)
end

-- These two answer done(asset, name, bundle name).
function ResUtil.Async_LoadAnyPrefab(path, name, done, tag)
  load(Finder.Async_FindPrefab, path, name, withoutRate(done), tag)
end

function ResUtil.Async_FindTexture(path, name, done, tag)
  load(Finder.Async_FindTexture, path, name, withoutRate(done), tag)
end

return ResUtil
