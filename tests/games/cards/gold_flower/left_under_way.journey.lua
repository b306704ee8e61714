-- A game left under way by a cut, lost there or won, and then something else moves the chips: a top-up, a
-- deposit into the safe box, a round at another table, another account after a sign-out. Nothing on the wire
-- tells the lobby the game's end, so it says that the game plays on and names no amount, however the chips
-- move; once the game is over at its server, the lobby shows the server's chips.
local steps = require "games.cards.gold_flower.steps"
local common = require "games.cards.common.steps"
local hand = steps.hand

local PLAYS_ON = "The game you left plays on without you; your chips show what it brings once it ends."
local OUTCOMES = {
  -- Given up at the server at once: everything was staked before the cut, so the end moves no chips.
  lost = function() steps.wait_for_turn(20) end,
  -- The comparison that ends the game is the player's: the pot comes home at the end.
  won = function() steps.raise_look_raise_compare(true) end,
}
-- By outcome and the change after it (of `common.LATER_CHANGES`); the sign-out comes last.
local CASES = { { "lost", 1 }, { "won", 2 }, { "lost", 3 }, { "lost", 2 }, { "won", 1 }, { "lost", 4 } }

local signed_in = false
for _, row in ipairs(CASES) do
  local outcome, change = row[1], common.LATER_CHANGES[row[2]]
  local case = ("a game %s while away, then %s"):format(outcome, change.name)
  steps.sit_down { signed_in = signed_in, house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                   moves = { [1] = { "follow", "follow", "follow" } } }
  signed_in = true
  OUTCOMES[outcome]()
  cut "GoldFlower"
  local cut_at = now()
  wait_for_scene("Lobby_Scene", 30)
  wait_for_lobby()
  wait_until(function() return shown "OperaAlert" and text "OperaAlert" == PLAYS_ON end,
             case .. ": the lobby says that the game plays on", 5)
  common.expect_no_amount_after(case, change, function() return now() - cut_at > 15 end)
end
