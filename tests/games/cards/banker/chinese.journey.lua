-- In Chinese, the seats of every banker table tell their players' chips in ten thousands in one form while the
-- house players bet: a figure that rounds to a whole number of them reads as "886万", never "886.00万". Hundred
-- Bulls' dealer breaks his words with company on their last line.
local app = require "app.steps"

local TABLES = { BaiRenNiuNiu = "Niuniu", BaiRenHHDZ = "HHDZ", DragonTiger = "DragonTigerWindow", CowBoy = "CowBoy" }

language(40)
sign_in_as_guest()
local changed = 0
for _, mode in ipairs { "BaiRenNiuNiu", "BaiRenHHDZ", "DragonTiger", "CowBoy" } do
  local window = TABLES[mode]
  app.enter_game(mode)
  app.dismiss_windows()
  wait_for(window .. "/Phase", 30)
  local first = {}
  local deadline = now() + 15
  while now() < deadline do
    for i, plate in ipairs(find_all(window .. "/Plate/Chips")) do
      local figure = driver.texts(plate)[1] or ""
      if figure:find "%.00万$" then error(("%s: a seat's chips read %s"):format(mode, figure)) end
      if first[i] == nil then first[i] = figure elseif first[i] ~= figure then changed = changed + 1 end
    end
    frames(6)
  end
  -- Hundred Bulls' dealer says that betting is closed, his words together on their lines.
  if mode == "BaiRenNiuNiu" then
    wait_for_text_containing("Niuniu/Dealer/Bubble/Label", "停止下注", 30)
    wait(0.5)
    shot "cards/niuniu/closed-zh"
  end
  app.leave_game()
end
expect(changed > 0, true, "a seat's chips that changed while the house bet")
