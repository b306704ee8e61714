-- What the Bncf journeys share.
local steps = require "games.fishing.steps" { window = "BncfWindow", control = "bncf", mode = "Bncf",
                                              cannon = "BncfCannon" }

steps.SPARROW, steps.FINCH, steps.EGRET, steps.SEA_EAGLE, steps.FIREBIRD = 0, 1, 17, 20, 25
steps.RED_FLAME, steps.PHOENIX, steps.AUSPICIOUS = 30, 31, 38
steps.ROC, steps.DRAGON = 35, 37
steps.QUIT = "MSGID_CATCHFISH_QUIT_ROOM_REQ"

-- Two big catches one after the other while a small one's prompt shows, the player at the bottom: the prompt
-- stands over the stack of big tips, which covers none of it; the shot is named `name`.
function steps.prompt_over_big_tips(name)
  local seat = "BncfWindow/Seat0"
  wait_until(function() return count(seat .. "/BigTips/tip_*") == 0 end, "the earlier big tips gone", 6)
  local _, small = steps.place(steps.SPARROW, 700, 300)
  local _, first = steps.place(steps.SEA_EAGLE, 800, 420)
  local _, second = steps.place(steps.SEA_EAGLE, 900, 300)
  sandbox.bncf_catch { gids = { small }, chips = 500 }
  wait(0.4)
  sandbox.bncf_catch { gids = { first }, chips = 3000 }
  wait(0.3)
  sandbox.bncf_catch { gids = { second }, chips = 1500 }
  wait(0.8)
  local prompt = find(seat .. "/Prompt*")
  assert(prompt, "no prompt shows")
  local tips = find_all(seat .. "/BigTips/tip_*")
  expect(#tips, 2)
  -- World units to the plate's own, from how far the first tip lies from the stack's root.
  local root = find(seat .. "/BigTips")
  local scale = (tips[1].position[2] - root.position[2]) / tips[1].localPosition[2]
  for _, tip in ipairs(tips) do
    assert(tip.position[2] + 75 * scale <= prompt.position[2] - 45 * scale,
           ("the big tip %s reaches over the prompt"):format(tip.name))
  end
  shot(name)
end

-- At a screen of `width` by `height`, a small catch's prompt and then a catch of a hundred times the shot: the
-- banner of the great catch lies, for as long as it shows, on neither the prompt nor the amounts that rise. The
-- shot is named `name`.
function steps.banner_clear_of_tips(width, height, name)
  screen(width, height)
  sandbox.bncf { calm = true, luck = 0 }
  steps.sit_down()
  wait(3)
  local price = tonumber((text "Seat0/Price/Value"):gsub(",", ""), 10)
  local _, small = steps.place(steps.SPARROW, 560, 330)
  local _, big = steps.place(steps.SEA_EAGLE, 700, 400)
  sandbox.bncf_catch { gids = { small }, chips = 1200 }
  wait(0.3)
  sandbox.bncf_catch { gids = { big }, chips = 100 * price }
  wait_for "BNBigMultiple/Banner"
  local pictured = false
  while shown "BNBigMultiple/Banner" do
    local banner = screen_extent "BNBigMultiple/Banner"
    local under = find_all "BncfWindow/Seat0/Prompt*"
    for _, amount in ipairs(find_all "BncfWindow/Catches/Amount") do under[#under + 1] = amount end
    for _, part in ipairs(under) do
      local box = screen_extent(part)
      if banner and box and boxes_meet(banner, box) then
        error(("the banner %s lies on %s %s"):format(describe(banner), part.path, describe(box)), 0)
      end
    end
    if not pictured and #find_all "BncfWindow/Seat0/Prompt*" > 0 then
      wait(0.5)
      shot(name)
      pictured = true
    end
    frames(3)
  end
  assert(pictured, "no prompt showed with the banner")
end

return steps
