-- A chip's key is its value in whole chips.
local VALUES = { 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 500000, 1000000 }
local AT_BLACKJACK = { [10] = 1, [50] = 1, [100] = 1, [500] = 1 }
local ROUND, SQUARE = 1, 3

local function chip(key, price, icon, shape)
  row("ChipsInfo", { keyId = key, iID = key, iPrice = price, szIcon = icon, iShape = shape, szAudio = "kit_chip",
                     iblackjack = AT_BLACKJACK[key] or 0 })
end

for _, value in ipairs(VALUES) do
  -- In flight this one is always a brick.
  local square = value == 1000
  chip(value, value * 1000, (square and "plaque_" or "chip_") .. value, square and SQUARE or ROUND)
end

-- A stack never uses the cheapest chip, so there is one below the smallest bet.
chip(900001, 500, "chip_half", ROUND)
