-- A table that sends the player back to the lobby by itself, after the background or a cut, has the lobby say
-- why, in a line, as its page shows; in Chinese too.
local AWAY = { [10] = "The game went to the background, so you have left the table.", [40] = "游戏曾转入后台，您已离开牌桌。" }
-- A fishing room is no card table.
local AWAY_FROM_FISHING = { [10] = AWAY[10], [40] = "游戏曾转入后台，您已离开捕鱼房间。" }
local CUT = { [10] = "The connection to the table was lost, so you have left it.", [40] = "与牌桌的连接已中断，您已离开牌桌。" }

local function fishing(mode, window, cannon)
  return function()
    enter_game(mode)
    wait_for(window .. "/Seat0/" .. cannon)
  end
end
local TABLES = {
  { name = "Fishing", sit = fishing("CatchFish", "CatchFish", "CatchFishCannon"), ways = { "background" },
    away = AWAY_FROM_FISHING },
  { name = "Golden Toad", sit = fishing("JinChan", "JinChanWindow", "JinChanCannon"), ways = { "background" },
    away = AWAY_FROM_FISHING },
  { name = "Red & Black", ways = { "background" }, sit = function()
    enter_game "BaiRenHHDZ"
    wait_for "HHDZ/MyChips/Count"
  end },
  { name = "Gold Flower", ways = { "background", "cut" }, sit = function()
    sandbox.gold_flower { house = 2 }
    enter_game "GoldFlower"
    wait_for("PlayerPanel/Player4/Plate/NickName", 20)
  end },
}

preferences { CatchFishDesc = 1, JinChanDesc = 1, HHDZDesc = 1 }
for _, number in ipairs { 10, 40 } do
  stop()
  language(number)
  sign_in_as_guest()
  for _, table in ipairs(TABLES) do
    for _, way in ipairs(table.ways) do
      local case = ("%s left by %s"):format(table.name, way)
      table.sit()
      wait(1)
      if way == "cut" then cut "GoldFlower" else background(3) end
      wait_for_scene("Lobby_Scene", 30)
      -- The line comes first, and alone of its kind: the lobby says one reason.
      wait_for("OperaAlert", 5)
      local said = { text "OperaAlert" }
      if table.name == "Gold Flower" then shot(("common/lobby-after-%s-%d"):format(way, number)) end
      while shown "OperaAlert" do
        if said[#said] ~= text "OperaAlert" then said[#said + 1] = text "OperaAlert" end
        frames(1)
      end
      local away = table.away or AWAY
      local wanted, other = (way == "cut" and CUT or away)[number], (way == "cut" and away or CUT)[number]
      expect(said[1], wanted, case)
      for _, line in ipairs(said) do expect(line ~= other, true, case .. ": " .. line) end
    end
  end
end
