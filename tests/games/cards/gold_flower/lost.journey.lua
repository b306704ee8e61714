-- A message of the game lost on the way, with no cut after it: the game's end, the answer to the own stake,
-- another seat's stake. The table goes on from what it hears next, or asks the room where the game stands, and
-- the player has a way on in the same game, not one game later: the own turn that comes next, or the next game
-- once the room has ended the last.
local app = require "app.steps"
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

local FOLLOWS = { "follow", "follow", "follow", "follow" }
local CASES = {
  -- The give-up ends a game of two; its end goes nowhere.
  { name = "the game's end lost", house = 1, act = "the next game", within = 15, play = function()
      steps.wait_for_turn(20)
      lose_next("GoldFlower", "MSGID_GOLDFLOWER_GAME_OVER")
      steps.act "BottomPanel/GiveUpBtn"
    end },
  -- In the second own turn, which a stake told names.
  { name = "the answer to the own stake lost", house = 1, act = "a follow", within = 8, play = function()
      steps.follow()
      steps.wait_for_turn(20)
      lose_next("GoldFlower", steps.ADD)
      steps.act "BottomPanel/followBtn"
      wait_for_sent(steps.ADD)
    end },
  -- The stake of the seat after the own goes nowhere; the next seat's stake comes.
  { name = "the next seat's stake lost", house = 2, act = "a follow", within = 8, play = function()
      steps.follow()
      lose_next("GoldFlower", steps.ADD)
    end },
}

for index, case in ipairs(CASES) do
  if index > 1 then app.back_to_lobby() end
  steps.sit_down { signed_in = index > 1, house = case.house,
                   deals = { { hand "A0 A1 K2", hand "20 51 92", hand "30 61 102" } },
                   moves = { [1] = FOLLOWS, [2] = FOLLOWS } }
  case.play()
  wait_until(function() return faults_left() == 0 end, case.name .. ": the message lost", 20)
  expect(steps.expect_way_on(case.name, case.within).what, case.act, case.name .. ": the way on")
end
