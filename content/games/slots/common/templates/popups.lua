-- The six pop-ups of a machine's big moments. One script, `SlotPopup`, plays each by its kind.


-- The two ways to share, on the card's lower corners (`x` from its middle, at `y`).
local function share(x, y)
  return {
    kit.RoundButton { "camera", name = "ShareTimeline", bind = "shareTimeline", size = 56, at = { -x, y }, active = false },
    kit.RoundButton { "chat", name = "ShareSession", bind = "shareSession", size = 56, at = { x, y }, active = false } }
end

local function popup(key, kind, children)
  window(key, node { script = "SlotPopup", Panel { depth = 30 },
    fields = { uitype = "PopUp", uicollidertype = "Normal", defaultColliderAlpha = 0.75, kind = kind },
    kit.HitArea { name = "Background", bind = "bgbox", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
    node { name = "Fx", bind = "fxPlace", at = { 0, 40 } },
    node { name = "Card", kit.PopIn(), children } })
end

local function win(key, kind)
  popup(key, kind, {
    kit.Image { name = "Ribbon", bind = "ribbon", size = { 760, 180 }, at = { 0, 120 } },
    kit.Image { name = "Title", bind = "title", size = { 560, 190 }, at = { 0, 150 } },
    kit.Box { name = "Plate", style = "pill", size = { 620, 120 }, at = { 0, -40 }, fill = "#2a0610e6", stroke = "#ffd76a",
      kit.Number { name = "Amount", bind = "num", style = "win", fontSize = 76, width = 580 } },
    kit.Text { name = "Countdown", bind = "countDown", style = "caption", fontSize = 20, width = 400, at = { 0, -140 } },
    share(260, -230) })
end

win("getSlotBigWin", "big")
win("getSlotMegawin", "mega")
win("getSlotJackpot", "jackpot")
win("LuckyWin", "lucky")

-- The words of the spins' pop-ups stand on a card of their own, so that the effect behind plays around them.
local function spins(key, kind, caption)
  popup(key, kind, {
    kit.Box { name = "Backing", style = "solid", size = { 640, 330 }, at = { 0, -25 } },
    kit.Image { name = "Ribbon", bind = "ribbon", size = { 700, 160 }, at = { 0, -10 } },
    kit.Image { name = "Title", bind = "title", size = { 560, 150 }, at = { 0, 200 } },
    kit.Text { caption, name = "YouWin", style = "heading", fontSize = 30, width = 400, at = { 0, 100 }, color = "gold" },
    kit.Text { name = "Count", bind = "scattertime", style = "win", fontSize = 84, width = 520, at = { 0, -10 } },
    kit.Text { name = "Words", bind = "connect", style = "body", fontSize = 24, width = 600, at = { 0, -100 } },
    kit.Text { name = "Countdown", bind = "countDown", style = "caption", fontSize = 20, width = 400, at = { 0, -150 } },
    share(266, -150) })
end

spins("getFreeSpin", "free", text("YOU WON", "恭喜获得"))
spins("overFreeSpin", "freeOver", text("FREE SPINS WON", "免费旋转共赢得"))
