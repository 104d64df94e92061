-- Calls every member of one class: first with plausible arguments, then with each argument in turn replaced by
-- every hostile value. Whatever a call answers is fine. A frame follows each call that was accepted, so that
-- what it stored gets used.

local NAN, INF = 0 / 0, math.huge

-- These would end the run.
local ENDS_THE_RUN = {Quit = true, QuitGame = true, RebootGame = true, DoRebootGame = true}
-- These get harmless texts only.
local REACHES_NETWORK = {"Http", "Tcp", "Connect", "Url", "URL", "WWW", "Web", "Socket"}
local REMOVES_FILES = {"Delete", "Move", "Copy", "Extract", "Folder", "Directory"}

local function mentions(name, words)
  for _, word in ipairs(words) do
    if name:find(word, 1, true) then return true end
  end
end

local function tableAt(path)
  local at = _G
  for name in path:gmatch("[^.]+") do at = at and rawget(at, name) end
  return at
end

local function everyField(n)
  return {x = n, y = n, z = n, w = n, r = n, g = n, b = n, a = n, width = n, height = n}
end

local function destroyedNow(object)
  Engine.DestroyNow(object:IsA(Engine.Component) and object.sceneObject or object)
  return object
end

-- `classes` has, under each full name: isComponent, members, subclasses, and makers, the functions that give one.
return function(classes, className, trace)
  local plausible
  -- The instance whose members are called, for as long as it lives; and the objects made since the last tidying.
  local subject
  local spawned = {}

  local function spawn(class)
    local object = Engine.SceneObject.New("Abused")
    Engine.SceneObject.New("Child", object.transform)
    spawned[#spawned + 1] = object
    local ok, component = pcall(object.AddComponent, object, class)
    return ok and component or nil
  end

  local function arguments(member, depth)
    local values = {n = #member.parameters}
    for i, type in ipairs(member.parameters) do values[i] = plausible(type, depth) end
    return values
  end

  local function call(member, values)
    local holder = member.hasSelf and values[1] or tableAt(member.path)
    local first = member.hasSelf and 2 or 1
    if member.kind == "get" then return holder[member.name] end
    if member.kind == "set" then
      holder[member.name] = values[first]
      return
    end
    local class = member.path ~= "" and tableAt(member.path) or holder
    return class[member.name](unpack(values, 1, values.n))
  end

  local function instance(name, depth)
    if name == "Engine.SceneObject" or name == "Engine.Object" then return spawn("Engine.Transform").sceneObject end
    for _, subclass in ipairs(classes[name].subclasses) do
      local made = classes[subclass].isComponent and spawn(subclass)
      if made then return made end
      for _, maker in ipairs(depth < 3 and classes[subclass].makers or {}) do
        local ok, result = pcall(call, maker, arguments(maker, depth + 1))
        if ok and type(result) == "userdata" then return result end
      end
    end
  end

  function plausible(type, depth)
    type = type:gsub("%?$", "")
    local element = type:match("^%((.*)%)%[%]$") or type:match("^(.*)%[%]$")
    if element then return {plausible(element, depth), plausible(element, depth), plausible(element, depth)} end
    if type:find("^%(?fun") then return function() return true end end
    if type:find("^table") then return {} end
    if type == "boolean" then return true end
    if type == "string" or type == "Engine.Bytes|string" then return "name" end
    if type == "Engine.ClassOrName" then return Engine.Transform end
    if type == "Engine.Matrix4" then return Engine.Matrix4.New() end
    if type == "Engine.Ray" or type == "Engine.Bounds" then
      return {origin = everyField(0), direction = everyField(1), center = everyField(0), extents = everyField(1)}
    end
    if type:find("^Engine%.Vector%d$") or type:find("^Engine%.Color%d*$") or type == "Engine.Rect" or type == "Engine.Quaternion" then
      return everyField(2)
    end
    return classes[type] and instance(type, depth) or not classes[type] and (type == "number" and 0.5 or 1) or nil
  end

  local function hostile(type, name)
    local function sabotage()
      pcall(destroyedNow, subject)
      error("sabotage")
    end
    local function containing(...)
      local lists = {{}}
      for i = 1, select("#", ...) do lists[i + 1] = {(select(i, ...)), (select(i, ...))} end
      return lists
    end

    local list
    if type:find("%[%]%??$") then
      list = containing(NAN, -1, 2 ^ 31 - 1, "", everyField(NAN), destroyedNow(instance("Engine.SceneObject")))
    elseif type:find("string") and not type:find("integer") and not type:find("fun") then
      if mentions(name, REACHES_NETWORK) then return {n = 2, true, {}} end
      list = mentions(name, REMOVES_FILES) and {"a/b", "\255"} or {"", "a/b.c", "\255\0\237\160\128", ("long"):rep(300), "{0}%s<b>\n"}
    else
      list = {0, -1, 1e-40, 40, 2 ^ 31 - 1, -2 ^ 31, 1e30, NAN, INF, false, "text", {}, sabotage, io.stdout,
              everyField(NAN), everyField(0), everyField(-1e30), everyField(INF)}
      local ok, object = pcall(function() return destroyedNow(plausible(type, 0)) end)
      if ok then list[#list + 1] = object end
    end
    list.n = #list + 1
    return list
  end

  local function attempt(member, place, value)
    local firstSpawned = #spawned + 1
    local values = arguments(member, 0)
    if member.hasSelf and place ~= 1 then
      if not Engine.IsValid(subject) then
        subject = values[1]
        table.remove(spawned, firstSpawned)
      end
      values[1] = subject
    end
    if mentions(className .. member.name, REACHES_NETWORK) then
      for i = 1, values.n do
        if values[i] == "name" then values[i] = mentions(className .. member.name, {"Tcp", "Socket"}) and "127.0.0.1" or "file:///none" end
      end
    end
    if place then values[place] = value end
    trace(member.name, place, tostring(value):sub(1, 40))
    if pcall(call, member, values) then coroutine.yield() end
  end

  local function tidy()
    while #spawned > 0 do Engine.Destroy(table.remove(spawned)) end
  end

  return coroutine.wrap(function()
    for _, member in ipairs(classes[className].members) do
      if not ENDS_THE_RUN[member.name] then
        attempt(member)
        for place, type in ipairs(member.parameters) do
          local values = hostile(type, className .. member.name)
          for i = 1, values.n do attempt(member, place, values[i]) end
          tidy()
        end
      end
    end
    return true
  end)
end
