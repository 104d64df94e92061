-- Keeps the game's files current. On the first start of a phone's package it extracts its files. Then, when
-- Config/Update.json names a server ({"url": "http://host/folder/", "block": bytes}), it compares the server's
-- file list with the one in use, downloads the files that changed in blocks, resuming at the block that broke
-- off, checks them against their digests and reboots into them.
local json = require "cjson.safe"

local Variant, FileUtil, Web = XFrameWork.XAppVariant, XFrameWork.XFileUtil, XFrameWork.XWebManager
local Ret = XFrameWork.XWebRet

-- Config/Update.json may give another.
local BLOCK_BYTES = 256 * 1024
local BLOCK_SECONDS = 60
-- Each block's own; the loader retries as well.
local TRIES = 4
local RETRY_SECONDS = 1

local Update = {state = "idle", blockBytes = BLOCK_BYTES}

local function updateFolder() return Variant.AppUpdateDataPath end
local function setupPath() return updateFolder() .. XFrameWork.XAppConst.DataSetupFullName end
local function listPath() return updateFolder() .. XFrameWork.XAppConst.DataJsonFullName end

-- "appVer-resVer" of the files in use, which a newer package makes the framework delete with the files.
local function recordVersions(appVer, resVer)
  FileUtil.FileWriteText(setupPath(), appVer .. "-" .. resVer, false)
end

local function recordedResVer()
  local text = FileUtil.FileExists(setupPath()) and FileUtil.FileReadText(setupPath()) or ""
  return text:match("%-(.*)$") or ""
end

-- True when a is a later version than b; both are numbers with dots.
local function isLater(a, b)
  local pa, pb = {}, {}
  for n in a:gmatch("%d+") do pa[#pa + 1] = tonumber(n) end
  for n in b:gmatch("%d+") do pb[#pb + 1] = tonumber(n) end
  for i = 1, math.max(#pa, #pb) do
    if (pa[i] or 0) ~= (pb[i] or 0) then return (pa[i] or 0) > (pb[i] or 0) end
  end
  return false
end

local function fail(problem)
  Update.state = "failed"
  XFrameWork.XLog.LogWarning("The update failed: " .. problem)
end

-- Answers callback(true) or callback(false, problem) once the file lies whole and checked at its place.
local function download(url, record, done)
  local part = Variant.AppUpdateCachePath .. record.name:gsub("/", "_") .. ".part"
  local offset, written, tries = 0, 0, 0
  local step
  local function finish()
    if XFrameWork.XMd5.md5FromFile(part):lower() ~= record.data:lower() then
      return done(false, record.name .. " does not match its digest")
    end
    FileUtil.DirectoryCreate(FileUtil.PathDelLastDirSection(updateFolder() .. record.name))
    if not FileUtil.FileMove(part, updateFolder() .. record.name) then return done(false, "cannot place " .. record.name) end
    done(true)
  end
  step = function()
    if offset >= record.size then return finish() end
    local length = math.min(Update.blockBytes, record.size - offset)
    Web.UpdateDownStream(url .. record.name, offset, length, BLOCK_SECONDS, function(_, ret, result, bytes)
      if ret == Ret.ok and bytes and #bytes == length then
        written = XFrameWork.XHttpBase.SaveHttpCacheFile(part, {bytes}, written)
        offset, tries = offset + length, 0
        return step()
      end
      tries = tries + 1
      if tries >= TRIES then return done(false, ("%s at %d: %s"):format(record.name, offset, tostring(result))) end
      print(("The download of %s broke off at %d; it goes on from there"):format(record.name, offset))
      Engine.StartCoroutine(function()
        Engine.WaitSeconds(RETRY_SECONDS)
        step()
      end)
    end)
  end
  step()
end

-- The names of the files in `theirs` that the files in use lack or hold differently.
local function changedFiles(theirs)
  local ours = {}
  local listed = FileUtil.FileExists(listPath()) and json.decode(FileUtil.FileReadText(listPath()))
  for _, file in ipairs(listed and listed.files or {}) do ours[file.name] = file.data end
  local changed = {}
  for _, file in ipairs(theirs.files or {}) do
    if ours[file.name] ~= file.data then changed[#changed + 1] = file end
  end
  return changed
end

local function apply(url, listText, theirs)
  local files = changedFiles(theirs)
  Update.state = "downloading"
  print(("Version %s is out: %d files to fetch"):format(theirs.resVer, #files))
  local index = 0
  local function nextFile(ok, problem)
    if not ok then return fail(problem) end
    index = index + 1
    if files[index] then return download(url, files[index], nextFile) end
    FileUtil.FileWriteText(listPath(), listText, false)
    recordVersions(theirs.appVer or XFrameWork.XDataJson.appVer, theirs.resVer)
    Update.state = "rebooting"
    print("The update is in place; the game starts again")
    XFrameWork.XMain.RebootGame()
  end
  nextFile(true)
end

local function check(url)
  Update.state = "checking"
  Web.HttpGetUrl(url .. "data.json", true, function(_, ret, text)
    local theirs = ret == Ret.ok and json.decode(text)
    if type(theirs) ~= "table" or type(theirs.resVer) ~= "string" then return fail("no file list at " .. url) end
    if not isLater(theirs.resVer, recordedResVer()) then
      Update.state = "current"
      return
    end
    apply(url, text, theirs)
  end)
end

local function checkServer()
  App.ResUtil.Async_LoadTextAsset("Config", "Update", function(_, asset)
    local settings = asset and json.decode(asset.text)
    local url = type(settings) == "table" and settings.url or ""
    Update.blockBytes = type(settings) == "table" and tonumber(settings.block) or BLOCK_BYTES
    if url == "" then
      Update.state = "current"
      return
    end
    check(url:sub(-1) == "/" and url or url .. "/")
  end)
end

function Update:Start()
  -- Only a phone's package is a zip file to unpack; elsewhere the package's files are read where they lie.
  local unpacks = Engine.Application.platform == Engine.Platform.Android
  if FileUtil.FileExists(setupPath()) or not unpacks then
    if not FileUtil.FileExists(setupPath()) then recordVersions(XFrameWork.XDataJson.appVer, XFrameWork.XDataJson.resVer) end
    return checkServer()
  end
  self.state = "extracting"
  XFrameWork.XResourceUtil.ExtractResource(function() end, function(info)
    print("The package's files are in place: " .. tostring(info))
    Update.extracted = true
    recordVersions(XFrameWork.XDataJson.appVer, XFrameWork.XDataJson.resVer)
    checkServer()
  end, true)
end

return Update
