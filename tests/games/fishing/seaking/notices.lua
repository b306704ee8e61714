-- The table's announcements when they come together, in the language of the journey that calls, at 4:3 and at
-- 20:9: banners take turns in the middle, a refused shot's toast keeps clear of them, a treasure's banner gives
-- way to its show, a boss's mega-win takes its turn with them, and a seat's small tip stands clear of its big
-- tips and of "You are here".
local steps = require "games.fishing.seaking.steps"
local place = steps.place

return function(words, suffix)
  local BOSS_GONE, GIANT, SEA_TURNS = "SeaKingWindow/BossGone", "SeaKingWindow/GiantWarning", "SKSeaTurns"
  local MEGA_WIN = "SKMegaWin"
  local function only(shown_one, hidden)
    assert(shown(shown_one), shown_one .. " is not up")
    for _, other in ipairs(hidden) do assert(not shown(other), other .. " is up beside " .. shown_one) end
  end

  -- At 4:3, a small and a big catch at once while "You are here" still shows: the small tip beside the big
  -- one, and the big one above "You are here".
  screen(1024, 768)
  sign_in_as_guest()
  sandbox.seaking { calm = true, luck = 10000 }
  enter_game("SeaKing_2", 400004)
  wait_for "SeaKingWindow/Seat0/SeaKingCannon"
  wait(0.5)
  local grouper = place(steps.GROUPER, 440, 300)
  local clownfish = place(steps.CLOWNFISH, 470, 330)
  tap(grouper .. "/Body")
  wait(0.25)
  tap(clownfish .. "/Body")
  wait_for "SeaKingWindow/Seat0/BigTips/Plate"
  wait_for "SeaKingWindow/Seat0/SmallFish"
  wait(0.5)
  assert(shown "SeaKingWindow/Seat0/Me", "You are here is gone already")
  shot("seaking/seat-tips-4x3-" .. suffix)
  wait_for_gone(grouper)
  wait_for_gone(clownfish)
  sandbox.seaking { luck = 0 }

  -- A boss swims off just as a tide comes: its banner first, then the tide's, never both; the toast of a shot
  -- refused meanwhile stands clear of them.
  screen(1600, 720)
  sandbox.seaking_spawn { id = steps.KING_CRAB, from = { -200, 380 }, via = { { 400, 600 }, { 900, 150 } },
                          to = { 1500, 380 }, speed = 140 }
  wait_for(BOSS_GONE, 40)
  sandbox.seaking_event { name = "tide" }
  wait(0.3)
  only(BOSS_GONE, { SEA_TURNS })
  tap_at(600, 500)
  steps.wait_for_toast(words.hold)
  shot("seaking/boss-gone-then-tide-" .. suffix)
  wait_for(SEA_TURNS, 2)
  only(SEA_TURNS, { BOSS_GONE })
  wait(0.5)
  shot("seaking/tide-after-boss-" .. suffix)
  -- A giant that comes during the tide waits for it.
  place(steps.GIANT, 1400, 600)
  wait(0.5)
  only(SEA_TURNS, { GIANT })
  wait_for(GIANT, 6)
  only(GIANT, { SEA_TURNS })
  wait_for_gone(GIANT, 4)


  -- A treasure's banner goes as soon as the treasure is caught, and leaves its sign to the buff's show.
  sandbox.seaking { luck = 10000 }
  local treasure = place(steps.CLOWNFISH, 700, 330, 4)
  wait_for "SeaKingWindow/SpecialFish"
  tap(treasure .. "/Body")
  wait_for "SKBuff4"
  wait(0.4)
  assert(not shown "SeaKingWindow/SpecialFish", "the treasure's banner stays over its show")
  shot("seaking/treasure-caught-" .. suffix)
  sandbox.seaking { luck = 0 }

  -- A boss's mega-win and a tide that comes while it shows: the tide's banner waits for it; a second boss
  -- caught meanwhile takes the mega-win's place with its own amount and its whole time.
  local first, second = steps.boss(steps.KING_CRAB, 560), steps.boss(steps.KING_CRAB, 200)
  wait_for("Fishes/*_" .. second, 17)
  wait(0.5)
  sandbox.seaking_catch { gids = { first }, chips = 40000 }
  wait_for(MEGA_WIN, 2)
  wait(2)
  sandbox.seaking_catch { gids = { second }, chips = 90000 }
  sandbox.seaking_event { name = "tide" }
  wait(3.5)
  only(MEGA_WIN, { SEA_TURNS })
  wait_for_text(MEGA_WIN .. "/Prize", "90000.00")
  shot("seaking/mega-win-then-tide-" .. suffix)
  wait_for(SEA_TURNS, 3)
  only(SEA_TURNS, { MEGA_WIN })
end
