-- The amount of a buff catch stands over the coins that it comes with, those that jump where its fish was
-- and those that fly home to the seat, for a buff paid as it begins and for one held through its show.
local steps = require "games.fishing.newjinchan.steps"

sign_in_as_guest()
steps.sit_at(0)
sandbox.newjinchan { luck = 10000 }

local COINS = { "NewJinChanWindow/Catches/Coins*/*/Coin*", "NewJinChanWindow/Catches/Coin*" }
for _, tag in ipairs { 1, 2 } do
  steps.place(steps.MOONLET, 430, 420)
  steps.place(steps.GLOWFIN, 700, 250)
  steps.place(steps.MOON_CARP, 560, 330, tag)
  steps.shoot(560, 330)
  local met = 0
  for _ = 1, 6 * 60 do
    frames(1)
    for _, amount in ipairs(find_all "NewJinChanWindow/Catches/Amount") do
      local figure = screen_extent(amount)
      for _, path in ipairs(COINS) do
        for _, coin in ipairs(find_all(path)) do
          local box = screen_extent(coin)
          if figure and box and boxes_meet(figure, box) then
            met = met + 1
            if not drawn_above(amount, coin) then
              error(("buff %d: the coin %s %s draws over the amount %s %s"):format(tag, coin.path, describe(box),
                                                                                 text(amount), describe(figure)))
            end
          end
        end
      end
    end
  end
  -- The coins of its catch pass the amount on their way home.
  assert(met > 0, ("buff %d: no coin met an amount"):format(tag))
  wait_for_gone("NewJinChanWindow/Catches/Amount", 5)
end
