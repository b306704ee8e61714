-- A reply answers one request, once. At Fishing and at Moon Toad Lagoon: replies of the player's own that no
-- request waits for (a rapid fire granted, a lock, a shot's balance, a room) change nothing; then, with every
-- answer sent twice, the player shoots, catches, locks and switches the skills on and off, and the seat ends
-- with the server's balance and the switches as the server left them. At Golden Toad, with every answer of its
-- server sent twice, the table opens on the sea that one answer shows, and a rejoin after a cut brings
-- the bullets in flight as one answer does, each once.
local SKILL, LOCK = "MSGID_CATCHFISH_USE_SKILL_REQ", "MSGID_CATCHFISH_LOCK_FISH_REQ"

local tables = {
  { game = { window = "CatchFish", control = "catchfish", mode = "CatchFish", cannon = "CatchFishCannon" },
    small = 2, big = 11, rapid = "Skills/Rapid", aim = "Reticle0" },
  { game = { window = "NewJinChanWindow", control = "newjinchan", mode = "NewJinChan", cannon = "NewJinChanCannon" },
    small = 0, big = 18, rapid = "Skills/Rush", aim = "NewJinChanWindow/Aim0", sweep = 6, reports_auto = true },
}

local function unasked(at, me)
  local mode, window = at.game.mode, at.game.window
  local chips = text(window .. "/Seat0/Player/Chips")
  push(mode, "MSGID_CATCHFISH_USE_SKILL_RES", { playerID = me.id, skillID = 2, ret = 1 })
  push(mode, "MSGID_CATCHFISH_PLAYER_FIRE_RES", { ret = 0, weaponID = 0, playerID = me.id, angle = 1,
                                                  lockFishID = -1, bulletCost = 5 })
  local _, gid = at.steps.place(at.big, 800, 450)
  push(mode, "MSGID_CATCHFISH_LOCK_FISH_RES", { playerID = me.id, fishGID = gid })
  push(mode, "MSGID_CATCHFISH_JOIN_ROOM_RES", { iResultId = 0, iRoomId = 1, astPlayers = {}, serverTicks = 1 })
  wait(1)
  expect(shown(at.rapid .. "/On"), false)
  expect(shown(at.aim), false)
  expect(text(window .. "/Seat0/Player/Chips"), chips)
  assert(shown(window .. "/Seat0/" .. at.game.cannon), "the seat is gone")
  at.steps.expect_way_on(mode .. ": replies that no request waits for")
end

local function twice(at)
  local steps = at.steps
  answer_twice(at.game.mode)
  sandbox[at.game.control] { luck = 10000 }
  for _ = 1, 3 do
    local fish = steps.place(at.small, 640, 400)
    steps.shoot(640, 400)
    wait_for_gone(fish, 6)
  end
  sandbox[at.game.control] { luck = 0 }
  local _, gid = steps.place(at.big, 800, 450)
  tap "Skills/Lock"
  expect(wait_for_sent(LOCK), { fishGID = gid })
  wait_for(at.aim)
  tap(at.rapid)
  wait_for(at.rapid .. "/On")
  wait(1)
  assert(shown(at.rapid .. "/On"), "the second answer switched rapid fire off")
  tap(at.rapid)
  wait_for_gone(at.rapid .. "/On")
  wait(1)
  expect(shown(at.rapid .. "/On"), false)
  -- Auto-fire on and off again; where the server is told, the seat's mark follows its word.
  local skills = #sent(SKILL)
  tap "Skills/Auto"
  wait(1)
  tap "Skills/Auto"
  wait(1)
  expect(shown(at.game.window .. "/Seat0/AutoMark"), false)
  expect(shown "Skills/Auto/On", false)
  if at.reports_auto then expect(#sent(SKILL), skills + 2) end
  tap "Skills/Lock"
  expect(wait_for_sent(LOCK), { fishGID = -1 })
  wait_for_gone(at.aim)
  wait_for_gone("Bullets/Bullets_*", 25)
  wait(1)
  answer_normally()
  steps.expect_way_on(at.game.mode .. ": every answer told twice")
end

-- As one who has been at Fishing before, so that its help stays shut.
preferences { CatchFishDesc = 1 }
sign_in_as_guest()
for _, at in ipairs(tables) do
  at.steps = require "games.fishing.steps"(at.game)
  sandbox[at.game.control] { calm = true, luck = 0 }
  enter_game(at.game.mode)
  wait_for(at.game.window .. "/Seat0/" .. at.game.cannon)
  wait(at.sweep or 0.5)
  local me = sandbox.account {}
  unasked(at, me)
  twice(at)
  tap(at.game.window .. "/Back")
  wait_for_lobby()
end

-- The sea that comes with a join is taken once: a second copy would turn to another sea and fire its bullets
-- again.
local golden_toad = require "games.fishing.jinchan.steps"
answer_twice "JinChan"
sandbox.jinchan { calm = true, luck = 0 }
enter_game "JinChan"
wait_for "JinChanWindow/Seat0/JinChanCannon"
wait(1.7)
shot "fishing/joined-answered-twice"
golden_toad.shoot(300, 600)
golden_toad.shoot(900, 600)
local BULLETS = "Bullets/Bullets_*"
expect(count(BULLETS), 2)
local joins = #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ"
cut "JinChan"
wait_until(function() return #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ" > joins end, "a second join", 15)
wait(1)
-- The sea of the join lists the two shots, still flying in an empty sea, in place of those the table held.
expect(count(BULLETS), 2)
shot "fishing/rejoined-answered-twice"
require "games.fishing.steps"({ window = "JinChanWindow", control = "jinchan", mode = "JinChan",
                                cannon = "JinChanCannon" }).expect_way_on "JinChan: a rejoin answered twice"
answer_normally()
