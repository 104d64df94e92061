-- A tiny server on loopback that stands in for the real one. It never blocks, and is stepped by the game's beat.
local pb = require "pb"
local socket = require "socket.core"

local StandInServer = {}
StandInServer.__index = StandInServer

local answers = {}

function answers.login(login)
  if login.name == "" then return {refusal = "a name is needed"} end
  -- The id is too large for a Lua number, as real ones are.
  return {profile = {id = "#72057594037927937", name = login.name, stock = {wood = 500, grain = 300}}}
end

-- Requests come behind a length of two bytes, and replies go behind one of four; both are big-endian.
local function cutRequest(bytes)
  local length = #bytes >= 2 and bytes:byte(1) * 256 + bytes:byte(2)
  if not length or #bytes < 2 + length then return nil, bytes end
  return bytes:sub(3, 2 + length), bytes:sub(3 + length)
end

local function frameReply(body)
  local function byte(shift) return bit.band(bit.rshift(#body, shift), 255) end
  return string.char(byte(24), byte(16), byte(8), byte(0)) .. body
end

local function answer(body)
  local request = pb.decode("frontier.Request", body)
  local handler = answers[request.kind]
  local reply = handler and handler(request[request.kind]) or {refusal = "unknown request"}
  return frameReply(pb.encode("frontier.Reply", reply))
end

function StandInServer.Listen()
  local listener = assert(socket.tcp4())
  assert(listener:bind("127.0.0.1", 0))
  assert(listener:listen(1))
  listener:settimeout(0)
  local host, port = listener:getsockname()
  return setmetatable({listener = listener, host = host, port = tonumber(port)}, StandInServer)
end

function StandInServer:Step()
  if not self.client then self:Accept() end
  if self.client then self:Serve() end
end

function StandInServer:Accept()
  self.client, self.inbox, self.outbox = self.listener:accept(), "", ""
  if self.client then self.client:settimeout(0) end
end

function StandInServer:Serve()
  local whole, problem, part = self.client:receive(65536)
  if problem and problem ~= "timeout" then return self:DropClient() end

  local request, rest = cutRequest(self.inbox .. (whole or part))
  while request do
    self.outbox = self.outbox .. answer(request)
    request, rest = cutRequest(rest)
  end
  self.inbox = rest

  local sent, _, sentSoFar = self.client:send(self.outbox)
  self.outbox = self.outbox:sub((sent or sentSoFar) + 1)
end

function StandInServer:DropClient()
  if self.client then self.client:close() end
  self.client = nil
end

function StandInServer:Close()
  self:DropClient()
  self.listener:close()
end

return StandInServer
