-- The experience that completes each level, and the chips for leaving it.
local TOP_LEVEL = 100

for level = 1, TOP_LEVEL do
  row("PlayerExpInfo", { keyId = level, iLevel = level, iTotaleExp = 50 * level * (level + 1),
                         iChips = level * 100 * 1000 })
end
