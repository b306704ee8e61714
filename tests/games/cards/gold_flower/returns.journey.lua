-- The table after a cut and after 3 s in the background, in the own turn of a game, during a comparison that
-- ends it and once it is over: the table knows its players, so it leaves for the lobby, which shows the
-- server's chips once the game has ended there, and says that a game left under way plays on; back at the
-- table, the player can play on and leave, and the seat shows the server's chips.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

local function shown_chips(chips)
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, chips % 1000 // 10)
end

-- Each phase: how the game reaches it, and what the lobby says of the game left there (nothing of one over).
-- The end of a game left under way is not heard, so no amount is named, the won comparison's neither: the
-- lobby shows the server's chips once the game has ended there.
local PLAYS_ON = "The game you left plays on without you; your chips show what it brings once it ends."
local PHASES = {
  { name = "the own turn", reach = function() steps.wait_for_turn(20) end, said = PLAYS_ON },
  { name = "the comparison", reach = function() steps.raise_look_raise_compare(true) end, said = PLAYS_ON },
  { name = "the game's end", reach = function() steps.raise_look_raise_compare() end },
}

local DEAL = { hand "A0 A1 K2", hand "20 51 92" }
local MOVES = { "follow", "follow", "follow" }
local function sit_down(signed_in)
  steps.sit_down { signed_in = signed_in, house = 1, deals = { DEAL }, moves = { [1] = MOVES } }
end

-- The way on gives up the game that it finds, which ends it; the same game is laid again, the own seat its banker
-- as before, and the next one taken, so that the journey plays on from its own turn.
local function way_on(case)
  steps.expect_way_on(case, nil, { give_up = true, after = function(_, what)
    sandbox.gold_flower { house = 1, banker = 0 }
    sandbox.gold_flower_deal { hands = DEAL }
    sandbox.gold_flower_moves { seat = 1, moves = MOVES }
    wait_until(function() return touchable "EndPanel/RestartBtn" end, what .. ": the next game offered", 20)
    tap "EndPanel/RestartBtn"
  end })
end

sit_down(false)
for _, phase in ipairs(PHASES) do
  for _, way in ipairs { "cut", "background" } do
    local case = ("left by %s during %s"):format(way, phase.name)
    phase.reach()
    if way == "cut" then cut "GoldFlower" else background(3) end
    wait_for_scene("Lobby_Scene", 30)
    wait_for_lobby()
    if phase.said then
      wait_until(function() return shown "OperaAlert" and text "OperaAlert" == phase.said end,
                 case .. ": the lobby says that the game plays on", 5)
      if phase.name == "the comparison" and way == "cut" then shot "gold_flower/lobby-after-a-game-left" end
    end
    -- Once the game has ended on the server, the lobby shows what it holds.
    wait(8)
    local chips = steps.chips_of_the_sandbox()
    wait_until(function() return text "MainPage/Chips/Value" == shown_chips(chips) end,
               case .. ": the lobby shows the server's " .. shown_chips(chips), 6)
    expect(#logged "The game you left won" + #logged "The game you left lost", 0, case .. ": an amount named")
    sit_down(true)
    way_on(case)
  end
end
-- Once the own turn has come, the ante of 1 is staked already.
steps.wait_for_turn(20)
local before = steps.chips_of_the_sandbox()
steps.raise_look_raise_compare()
expect(steps.chips_of_the_sandbox(), before + 9000)
steps.expect_chips_on_screen()

-- Straight back into a game still under way, which two house players play on: nothing the table hears tells
-- the game's pot, so none shows, whatever the game's stakes add meanwhile, until the next game's start lays
-- its antes.
local START = "MSGID_GOLDFLOWER_GAME_START"
local FOLLOWS = { "follow", "follow", "follow", "follow", "follow", "follow" }
for _, way in ipairs { "cut", "background" } do
  local case = ("straight back after a %s in the own turn"):format(way)
  -- The first at a table of three, the next in the game that the first came back to.
  if way == "cut" then
    cut "GoldFlower"
    wait_for_scene("Lobby_Scene", 30)
    wait_for_lobby()
    steps.sit_down { signed_in = true, house = 2 }
  end
  for seat = 1, 2 do sandbox.gold_flower_moves { seat = seat, moves = FOLLOWS } end
  steps.wait_for_turn(20)
  if way == "cut" then cut "GoldFlower" else background(3) end
  wait_for_scene("Lobby_Scene", 30)
  wait_for_lobby()
  local starts = told(START)
  enter_game "GoldFlower"
  wait_for("PlayerPanel/Player4/Plate/NickName", 20)
  local seen = {}
  for _ = 1, 24 do
    if told(START) > starts then break end
    local pot = text "CenterPanel/AllBetNum/Num"
    if seen[#seen] ~= pot then table.insert(seen, pot) end
    wait(0.25)
  end
  expect(table.concat(seen, " / "), "", case .. ": the pot of the game under way")
  if way == "cut" and told(START) == starts then shot "gold_flower/back-into-a-game-under-way" end
  wait_until(function()
    if touchable "EndPanel/RestartBtn" then tap "EndPanel/RestartBtn" end
    return told(START) > starts
  end, case .. ": the next game", 60)
  wait_for_text("CenterPanel/AllBetNum/Num", "3", 5)
  steps.expect_way_on(case)
end
