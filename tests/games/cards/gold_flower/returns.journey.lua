-- The table after a cut and after 3 s in the background, in the own turn of a game, during a comparison that
-- ends it and once it is over: the table knows its players, so it leaves for the lobby, which shows the
-- server's chips once the game has ended there, and says what became of a game left under way; the table
-- then plays a game again.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

local function shown_chips(chips)
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, chips % 1000 // 10)
end

-- Each phase: how the game reaches it, and what the lobby says of the game left there (nothing of one over):
-- given up on the server at once, the chips show its loss already; the comparison won, they show it soon.
local PLAYS_ON = "The game you left plays on without you; your chips show what it brings once it ends."
local PHASES = {
  { name = "the own turn", reach = function() steps.wait_for_turn(20) end, said = PLAYS_ON },
  { name = "the comparison", reach = function() steps.raise_look_raise_compare(true) end, said = PLAYS_ON,
    won = true },
  { name = "the game's end", reach = function() steps.raise_look_raise_compare() end },
}

local signed_in = false
for _, phase in ipairs(PHASES) do
  for _, way in ipairs { "cut", "background" } do
    local case = ("left by %s during %s"):format(way, phase.name)
    local before = signed_in and steps.chips_of_the_sandbox()
    steps.sit_down { signed_in = signed_in, house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                     moves = { [1] = { "follow", "follow", "follow" } } }
    signed_in = true
    phase.reach()
    if way == "cut" then cut "GoldFlower" else background(3) end
    wait_for_scene("Lobby_Scene", 30)
    wait_for_lobby()
    if phase.said then
      wait_until(function() return shown "OperaAlert" and text "OperaAlert" == phase.said end,
                 case .. ": the lobby says that the game plays on", 5)
    else
      expect(toasts_told("The game you left", 8), 0)
    end
    if phase.won then
      wait_for_text_containing("OperaAlert", "The game you left won", 20)
      local won = steps.chips_of_the_sandbox() - before
      expect(text "OperaAlert",
             ("The game you left won %s; it is in your chips."):format(shown_chips(won):gsub(",", "")))
      if way == "cut" then shot "gold_flower/lobby-after-a-game-left" end
    end
    -- The game has ended on the server by now, and the lobby shows what it holds.
    local chips = steps.chips_of_the_sandbox()
    wait_until(function() return text "MainPage/Chips/Value" == shown_chips(chips) end,
               case .. ": the lobby shows the server's " .. shown_chips(chips), 12)
  end
end
steps.sit_down { signed_in = true, house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                 moves = { [1] = { "follow", "follow", "follow" } } }
local before = steps.chips_of_the_sandbox()
steps.raise_look_raise_compare()
expect(steps.chips_of_the_sandbox(), before + 8000)
steps.expect_chips_on_screen()
