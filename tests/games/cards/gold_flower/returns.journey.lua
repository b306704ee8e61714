-- The table after a cut and after 3 s in the background, in the own turn of a game and once it is over: the
-- table knows its players, so it leaves for the lobby, which shows the server's chips once the game has ended
-- there; the table then plays a game again.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

local function lobby_chips()
  local chips = steps.chips_of_the_sandbox()
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, chips % 1000 // 10)
end

local signed_in = false
for _, phase in ipairs { "the own turn", "the game's end" } do
  for _, way in ipairs { "cut", "background" } do
    local case = ("left by %s during %s"):format(way, phase)
    steps.sit_down { signed_in = signed_in, house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                     moves = { [1] = { "follow", "follow", "follow" } } }
    signed_in = true
    if phase == "the game's end" then
      steps.raise_look_raise_compare()
    else
      steps.wait_for_turn(20)
    end
    if way == "cut" then cut "GoldFlower" else background(3) end
    wait_for_scene("Lobby_Scene", 30)
    wait_for_lobby()
    wait_for_text("MainPage/Chips/Value", lobby_chips(), 40)
  end
end
steps.sit_down { signed_in = true, house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                 moves = { [1] = { "follow", "follow", "follow" } } }
local before = steps.chips_of_the_sandbox()
steps.raise_look_raise_compare()
expect(steps.chips_of_the_sandbox(), before + 8000)
steps.expect_chips_on_screen()
