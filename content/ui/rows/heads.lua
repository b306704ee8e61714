-- The built-in avatars. The first half are free; the price of the others rises in steps.
local FREE, PRICE_STEP = 8, 500 * 1000

for id = 1, #require "kit.avatars" do
  row("PlayerHead", { keyId = id, iID = id, szIcon = "head_" .. id, iPrice = math.max(0, id - FREE) * PRICE_STEP })
end
