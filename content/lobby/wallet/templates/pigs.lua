-- The piggy bank and the gold pig.
local function pig(name, size, at) return kit.Icon { "pig-face", name = name, size = size, at = at } end

window("PigglyBank", kit.Dialog { script = "PigBankWindow", title = text("Piggy bank", "存钱罐"), size = { 900, 600 },
  theme = "rose", close = { tap = "OnClose" },
  -- The pot's figures go with the whole pig, so that a broken one shows only what it paid.
  node { name = "Whole", bind = "goodPig", at = { -200, 30 },
    kit.Glow { size = 300, color = "pink", alpha = 0.4 },
    kit.Image { name = "Pig", bind = { "pigIcon", "goodPigIcon" }, size = { 240, 240 } },
    kit.Column { name = "Figures", at = { 400, 0 }, gap = 14,
      kit.Text { text("Saved", "已存"), style = "caption", color = "soft", width = 420 },
      kit.Number { name = "Saved", bind = "saveChipsLab", fontSize = 40, width = 420 },
      kit.Text { name = "Full", bind = "statTips", style = "caption", color = "gold", width = 420 },
      kit.Text { name = "Extra", bind = "extraChips", style = "caption", color = "green", width = 420 } } },
  node { name = "Broken", bind = "damagedPig", active = false, at = { -200, 30 },
    kit.Burst { size = 300, color = "gold" },
    kit.Icon { "coin", size = 90, at = { -70, -40 } }, kit.Icon { "coin", size = 70, at = { 60, -60 } },
    kit.Icon { "money-bag", size = 120, at = { 0, 30 } },
    kit.Text { text("Collected", "获得"), style = "caption", color = "soft", width = 420, at = { 400, 10 } },
    kit.Number { name = "Got", bind = "getChipsLab", fontSize = 48, width = 420, color = "gold", at = { 400, -36 } } },
  kit.Text { name = "Title", bind = "showTitle", style = "heading", width = 420, at = { 200, 130 } },
  kit.Row { anchor = "bottom", margin = 36, gap = 24,
    kit.Button { text("Reset", "重置"), name = "Reset", tap = "resetHandler", style = "purple", width = 200 },
    kit.Button { text("Break it", "砸开"), name = "Break", bind = "scatterBtn", tap = "BuyHandler", style = "gold",
                 icon = "hammer", width = 300, parts = { Label = { at = { -6, 3 } } },
      kit.Text { "￥", name = "Currency", style = "caption", color = "ink", fontSize = 22, width = 24, align = "right",
                 at = { 96, 2 } },
      kit.Text { name = "Price", bind = "priceLab", style = "caption", color = "ink", fontSize = 22, width = 52,
                 align = "left", at = { 96, 2 } } } } })

kit.effect(1023, "PigShake", node { kit.Sparkle { size = 260, count = 6 } })
kit.effect(1025, "PigBroken", node { kit.CoinShower { size = { 400, 400 } } })
-- The main page's pig stands in for its icon while these play, so each draws a pig of its own.
local function icon_pig(motion) return kit.Image { "ico_pig_1", name = "Pig", size = 64, at = { 0, 12 }, motion } end
kit.effect(1005, "PigFull", node {
  kit.Glow { size = 120, color = "gold", alpha = 0.6, at = { 0, 12 }, kit.Pulse { scale = 1.15 } },
  icon_pig(RotationTween { from = { 0, 0, -9 }, to = { 0, 0, 9 }, duration = 0.12, style = "PingPong" }) })
kit.effect(1006, "PigSave", node { icon_pig(kit.Pulse { scale = 1.1, seconds = 0.3 }),
  kit.Icon { "coin", size = 30, at = { 0, 52 },
    PositionTween { from = { 0, 60, 0 }, to = { 0, 30, 0 }, duration = 0.6, style = "Loop", ease = "InQuad" } },
  kit.Sparkle { size = 120, count = 4, at = { 0, 12 } } })


local function swing(degrees) return { path = "Hammer", field = "rotation.z", values = degrees } end
local pig_clips = {
  idle = clip { length = 1.6, loop = true, tracks = {
    { path = "Pig", field = "scale", values = { 1, 1.04, 1 }, ease = "InOutSine" } } },
  attack = clip { length = 0.5, loop = true, marks = { { time = 0.3, name = "hit" } },
    tracks = { swing { 40, 60, -30, 40 } } },
  broken_1 = clip { length = 0.6, tracks = {
    { path = "Pig", field = "scale", values = { 1, 1.25, 0.2 } }, { path = "Pig", field = "alpha", values = { 1, 1, 0 } } } },
  broken_2 = clip { length = 1.2, loop = true, tracks = {
    { path = "Coins", field = "scale", values = { 1, 1.1, 1 }, ease = "InOutSine" } } },
}

window("GoldPigWindow", kit.Dialog { script = "GoldPigWindow", title = text("Gold pig", "金猪"), size = { 900, 620 },
  theme = "amber", close = { tap = "closeBtnOnClick" },
  kit.Box { name = "Pool", style = "pill", size = { 420, 60 }, at = { 0, 220 },
    kit.Text { text("Pool", "奖池"), style = "caption", color = "soft", width = 90, at = { -150, 0 } },
    kit.Text { name = "Jackpot", bind = "jackpotNum", style = "amount", fontSize = 30, width = 260, at = { 40, 0 } } },
  node { name = "pig_ani", at = { 0, 20 }, ClipPlayer { clips = pig_clips, defaultClip = "idle" },
    kit.Glow { size = 340, color = "gold", alpha = 0.35 },
    pig("Pig", 230, { 0, 0 }):set { GoldPigCollider {} },
    node { name = "Coins", kit.Icon { "coin", size = 70, at = { -120, -90 } }, kit.Icon { "coin", size = 60, at = { 120, -100 } } },
    node { name = "Hammer", at = { 150, 110 }, kit.Icon { "hammer", name = "collider", size = 110 } } },
  node { name = "Break", bind = "broken_effect", active = false, kit.Burst { size = 420, color = "gold" } },
  kit.Text { name = "Won", bind = "chouMaNum", style = "win", fontSize = 56, width = 400, at = { -34, -18 }, active = false },
  kit.Box { name = "Hammers", style = "pill", size = { 240, 56 }, at = { -300, -230 },
    kit.Icon { "hammer", size = 44, at = { -90, 0 } },
    kit.Text { name = "Count", bind = "hammerNum", style = "amount", fontSize = 28, width = 140, at = { 20, 0 } } },
  kit.Button { text("Smash", "砸金猪"), name = "Smash", bind = "smashBtn", tap = "smashBtnOnClick", style = "gold",
               icon = "hammer", width = 260, at = { 120, -230 } } })

-- The hammer that strikes the piggy bank.
template("25-hammer", node { at = { 60, 60 },
  kit.Icon { "hammer", name = "Hammer", size = 130,
    ClipPlayer { clips = { play = clip { length = 0.7, tracks = {
      { field = "rotation.z", values = { 50, 70, -40, -30 }, times = { 0, 0.4, 0.55, 0.7 } },
      { field = "alpha", values = { 1, 1, 0 }, times = { 0, 0.55, 0.7 } } } } } } } })
