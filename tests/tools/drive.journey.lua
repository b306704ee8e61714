-- The driver itself: it must fail where a person would be stuck, and keep client and sandbox in step.

local function fails(part, step, ...)
  local passed, why = pcall(step, ...)
  assert(not passed, "the step should have failed with " .. part)
  assert(why:find(part, 1, true), why)
end

start_bare()
preview "kitres:KitDialog"

-- Touches go through the hit test.
type_into("Dialog/Account", "first")
type_into("Dialog/Account", "Li Wei 张")
expect(field("Account", "InputField", "text"), "Li Wei 张")
fails("is disabled", tap, "Dialog/=Collected", 0.1)
fails("is inactive", tap, "Dialog/=1 / 12", 0.1)
fails("nothing has that path", tap, "Dialog/Nonsense", 0.1)
fails('it says {"Li Wei 张"}', wait_for_text, "Account", "Mara", 0.1)

-- A read looks at the client as it is: it lets no time pass, even for a target that is not there.
local before = now()
fails("nothing has that path", field, "Dialog/Nonsense", "InputField", "text")
expect(now(), before)

local lid = Hall.Object.Create("Lid", find "Preview")
lid:AddComponent("Panel").depth = 1000
lid:AddComponent("BoxCollider").size = { 4000, 4000, 0 }
fails("is covered by Preview/Lid", tap, "Dialog/=Records", 0.1)
lid:Discard()

tap "Dialog/=Records"
fails("clipped", tap, "Dialog/=Kofi", 0.1)
scroll_to "Dialog/=Ivo"
assert(touchable "Dialog/=Ivo" and not touchable "Dialog/=Mara")
shot "tools/driver"

-- Bytes sent in one frame have been answered by the next.
local PING, NOTICE = 10001, "MSGID_BROADCAST_RES"
local heard = {}
local gate = Hall.Object.Create("Core"):AddComponent("GateConnectionManager")
local host, port = sandbox.server_info().logicIP:match "(.*):(.*)"

-- Nobody is signed in here, so the policy for a lost gate stays out of it.
for _, event in ipairs { "success", "failure", "break" } do Hall.AppFacade:RemoveCommand("gate_connect_" .. event) end

local function connect()
  local outcome
  gate:Connect(host, tonumber(port), function(connected) outcome = connected end)
  frames(2)
  return outcome
end

local function ping(...)
  heard = {}
  for _, number in ipairs { ... } do gate:SendMsg(PING, Hall.Message("FLCSPing", { dwPingCount = number })) end
  frames(1)
  return heard
end

gate:RegisterMsgHandler(PING, function(_, echo) heard[#heard + 1] = echo and echo.dwPingCount or "broken" end)
gate:RegisterMsgHandler(41, function(_, notice) heard = { notice.szMsg } end)
refuse "gate"
expect(connect(), false)
accept "gate"
expect(connect(), true)
for number = 1, 300, 3 do expect(ping(number, number + 1, number + 2), { number, number + 1, number + 2 }) end
expect(#sent "MSGID_PING", 300)
expect(wait_for_sent(PING), { dwPingCount = 1 })
expect(wait_for_sent(PING), { dwPingCount = 2 })

drop_next(PING)
reply_next(PING, PING, { dwPingCount = 77 })
reply_next(PING, PING, "\x10")
expect(ping(1, 2, 3, 4), { 77, "broken", 4 })
push("gate", NOTICE, { szMsg = "hello" })
expect(heard, { "hello" })

-- A fault inside the client fails the step in which it happens, unless it is allowed.
fails("PacketDispatcher41", push, "gate", NOTICE, "\x10")
allow_fault "PacketDispatcher41"
push("gate", NOTICE, "\x10")

-- The gate's heartbeat runs on the shared clock, in the background too.
Hall.NetWorkPing:StartGatePing()
background(10)
expect(#sent(PING), 304 + 3)

cut "gate"
frames(2)
expect(gate:IsConnected(), false)
expect(#logged "receive size = 0", 1)

-- So has a web request.
spoil("my-ip", { body = "10.1.2.3", times = 1 })
for _, answer in ipairs { "10.1.2.3", "127.0.0.1" } do
  Hall.Util.GetIpFromHttps(sandbox.url "/my-ip")
  frames(1)
  expect(Hall.Util.GetIp(), answer)
end
expect(fetched "my-ip", { { method = "GET" }, { path = "/my-ip" } })

-- A restart keeps the data folder and nothing else.
preferences { mark = 7 }
start_bare()
start_bare()
expect(Hall.Preferences:GetInt("mark"), 7)
expect(shown "Core", false)

-- Every body the hostile server makes can travel, even one whose budget ran out before its last required member
-- (seed 7181 of the sign-in envelope did).
for seed = 7171, 7191 do hostile_body("gate", 9002, "members", seed) end
