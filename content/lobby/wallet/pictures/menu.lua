-- The wallet's entries of the main page's "More" menu.
local MORE = { transfer = "money-with-wings", exchange = "gem-stone", cashout = "credit-card", piggy = "pig-face",
               redeem = "ticket", gift_code = "old-key" }
for name, figure in pairs(MORE) do picture("more_" .. name, kit.art.figure(figure, 96)) end

-- Window grounds that code asks for by name.
picture("frame_frist", kit.art.frame())

-- The prize lottery's prizes, as the sandbox's addresses name them, and the light of a wheel slot.
local PRIZES = { coin = "coin", money_bag = "money-bag", gem = "gem-stone", teddy = "teddy-bear",
                 phone = "mobile-phone", clover = "four-leaf-clover", watch = "watch" }
for name, figure in pairs(PRIZES) do publish("prizes/" .. name .. ".png", kit.art.figure(figure, 128)) end
picture("frame_lottery_limask", { size = { 96, 96 },
  svg.circle { inset = 4, fill = "none", stroke = "#ffe066", strokeWidth = 6, glow = "#ffd860" } })
for level = 5, 15 do picture("frame_lottery_vip" .. level, "kit/ico_vip" .. level .. "_small") end
