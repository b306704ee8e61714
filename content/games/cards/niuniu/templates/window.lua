-- The hundred-player Niuniu table: the banker's hand above four areas, each with its hand, badge and totals,
-- the chip picker, the player's chips, the repeat and the way out.
local AREAS = { -450, -150, 150, 450 }
local AREA_Y = -25
local CHIPS = { 1, 10, 50, 100, 500 }
local BUNDLE = "niuniures:"

local function hand(number, y, width)
  return node { name = "Hand" .. number, at = { 0, y },
    each(5, function(i)
      return kit.TurningCard { name = "Card" .. i, width = width, at = { (i - 3) * (width + 6), 0 },
                               bind = ("hands[%d][%d]"):format(number, i - 1) }
    end) }
end

local function badge(number, y, x)
  return node { name = "Badge" .. number, at = { x or 0, y },
    kit.Image { name = "Left", bind = ("badgeLeft[%d]"):format(number), atlas = BUNDLE, size = { 120, 48 }, at = { -58, 0 }, active = false },
    kit.Image { name = "Right", bind = ("badgeRight[%d]"):format(number), atlas = BUNDLE, size = { 120, 48 }, at = { 58, 0 }, active = false },
    kit.Image { name = "Center", bind = ("badgeCenter[%d]"):format(number), atlas = BUNDLE, size = { 120, 48 }, active = false } }
end

local function area(number)
  return node { name = "Area" .. number, bind = ("xiazhuBtnList[%d]"):format(number - 1), at = { AREAS[number], AREA_Y },
    kit.Image { BUNDLE .. "image/niuniu/area", name = "Felt", size = { 270, 250 }, at = { 0, 22 } },
    kit.HitArea { name = "Tap", size = { 270, 250 }, at = { 0, 22 } },
    hand(number, 110, 44),
    badge(number, 66),
    kit.Text { "", name = "Total", bind = ("txt_xiazhuList[%d]"):format(number - 1), style = "amount", fontSize = 24, width = 240, at = { 0, -40 } },
    kit.Text { "", name = "State", bind = ("txt_chipStateList[%d]"):format(number - 1), style = "heading", fontSize = 24, width = 240, at = { 0, -66 } },
    kit.Text { "", name = "Mine", bind = ("txt_myBettingList[%d]"):format(number - 1), style = "amount", fontSize = 24,
               color = "#fff1b8", width = 200, at = { 0, -92 } } }
end

window("Niuniu", kit.Screen { script = "NiuniuWindow", background = false,
  kit.RoundButton { "left", name = "Return", bind = "btnBack", anchor = "top-left", margin = { 24, 18 } },
  kit.RoundButton { "gear", name = "Settings", bind = "btnSetting", anchor = "top-right", margin = { 24, 18 },
    kit.Badge { name = "RedDot", bind = "settingRedPoint", at = { 22, 22 }, active = false } },
  node { name = "Dealer", bind = "dealer", at = { 0, 300 } },
  node { name = "Standing", bind = "standing", at = { -460, 250 } },
  node { name = "Banker", at = { 0, 262 }, hand(0, 0, 62), badge(0, 0, 300) },
  kit.PhaseBadge { name = "Phase", bind = "tick_State", at = { 0, 172 }, active = false },
  kit.Text { "", name = "Tip", bind = "tip", style = "heading", fontSize = 24, width = 600, at = { 0, -180 } },
  each(4, area),
  node { name = "Chips", bind = "flychip_parent" },
  node { name = "Picker", at = { 0, -300 },
    kit.ChipGlow { name = "Glow", bind = "chipGlow", at = { -240, 0 } },
    each(5, function(i)
      return kit.ChipButton { CHIPS[i], name = "Chip" .. i, bind = ("fixChips[%d]"):format(i - 1), at = { -240 + 120 * (i - 1), 0 } }
    end) },
  kit.Group { name = "MyChips", size = { 260, 52 }, anchor = "bottom-left", margin = { 30, 30 },
    kit.Icon { "coin", size = 34, at = { -104, 0 } },
    kit.Text { "0", name = "Count", bind = "txt_myChip", style = "amount", fontSize = 26, width = 180, align = "left", at = { -2, 0 } } },
  kit.Text { "", name = "Limit", bind = "limitNumShow", fontSize = 18, width = 300, anchor = "bottom-left", margin = { 30, 80 } },
  kit.Button { text("REPEAT", "续投"), name = "Repeat", bind = "chipAgain", style = "green", size = { 180, 70 },
               anchor = "bottom-right", margin = { 30, 24 } },
  kit.Box { name = "Balance", bind = "balance", style = "panel", size = { 420, 180 }, fill = "#2a0309f2", stroke = "#f5c95a",
    strokeWidth = 3, at = { 0, 40 }, active = false,
    kit.Text { text("This round", "本局结算"), name = "Title", style = "heading", fontSize = 28, width = 380, at = { 0, 45 } },
    kit.Text { "", name = "Total", bind = "balanceTotal", style = "amount", fontSize = 40, width = 380, at = { 0, -20 } } },
})
