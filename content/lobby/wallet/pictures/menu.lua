-- The wallet's entries of the main page's "More" menu.
local MORE = { transfer = "money-with-wings", exchange = "gem-stone", cashout = "credit-card", piggy = "pig-face",
               redeem = "ticket", gift_code = "wrapped-gift" }
for name, figure in pairs(MORE) do picture("more_" .. name, kit.art.figure(figure, 96)) end

-- Window grounds that code asks for by name.
picture("frame_frist", kit.art.frame())
