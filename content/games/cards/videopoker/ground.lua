-- The machine's ground: the picture, the pay table for the bet, and the player's chips and bet.
local HANDS = {
  { "Five of a Kind", "五条" }, { "Royal Flush", "皇家同花顺" }, { "Straight Flush", "同花顺" },
  { "Four of a Kind", "四条" }, { "Full House", "葫芦" }, { "Flush", "同花" }, { "Straight", "顺子" },
  { "Three of a Kind", "三条" }, { "Two Pairs", "两对" }, { "Jacks or Better", "一对J以上" },
}
local FIELDS = { "Odds_WuMei", "Odds_RoyalFlush", "Odds_StraightFlush", "Odds_Four", "Odds_FullHouse", "Odds_Flush",
                 "Odds_Straight", "Odds_Three", "Odds_TwoPair", "Odds_JackBetter" }

local function payRow(i)
  local column, line = (i - 1) // 5, (i - 1) % 5
  local x, y = -300 + column * 430, 60 - line * 30  -- the row's middle
  return node { name = FIELDS[i], at = { x, y },
    kit.Text { HANDS[i][2] and text(HANDS[i][1], HANDS[i][2]) or HANDS[i][1], name = "Hand", style = "body", fontSize = 20, width = 230, align = "left",
               at = { -118, 0 }, color = "#ffe9b8" },
    kit.Text { name = "Pays", bind = "odds[]", style = "amount", fontSize = 21, width = 150, align = "right", at = { 205, 0 } } }
end

return function()
  return node { name = "Ground", script = "VideoPokerBG",
    -- Fills the screen; on a wider or taller one the felt widens or deepens with it, so that what lies on it stays
    -- on it.
    kit.Image { name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Both" } },
    -- The pay table and the bet keep to the top, above the felt, which a taller screen makes deeper.
    kit.Group { name = "PayTable", size = { 900, 176 }, anchor = "top", margin = 58, at = { -70, 0 },
      kit.Image { name = "Odds", bind = "Oddbg", size = { 900, 176 } },
      each(10, payRow) },
    -- Beside the chip picker, clear of the selected chip's ring.
    kit.Group { name = "MyChips", size = { 260, 52 }, anchor = "bottom-left", margin = { 30, 56 },
      kit.Image { name = "Frame", bind = "mychipsbg", size = { 260, 52 } },
      kit.Icon { "coin", size = 34, at = { -104, 0 } },
      kit.Number { name = "Count", bind = "myChipsCount", style = "amount", fontSize = 24, width = 180, at = { 14, 0 } } },
    kit.Group { name = "Bet", size = { 220, 52 }, anchor = "top", margin = 120, at = { 520, 0 },
      kit.Image { name = "Frame", bind = "betchipsbg", size = { 220, 52 } },
      kit.Text { text("BET", "下注"), style = "caption", fontSize = 16, width = 60, at = { -70, 0 } },
      kit.Text { name = "Value", bind = "betChipsCount", style = "amount", fontSize = 24, width = 130, at = { 25, 0 } } },
    node { name = "Jackpot", bind = "jackportbg", active = false, Sprite {} },
    node { name = "Ditu", bind = "dituBG", active = false, Sprite {} },
    node { name = "Five", bind = "JackP_Five", active = false, Label {} } }
end
