-- The VIP levels with their privileges, the banker list, and the two pop-ups that offer VIP chips.
local ranks = require "lobby.profile.ranks.rows"
local LEVELS = 10

local function cell(level)
  return kit.Group { name = "Level" .. level, script = "VipCell", fields = { currentVipLevel = level },
    bind = "vipItemList[]", size = { 92, 112 }, at = { (level - (LEVELS + 1) / 2) * 100, 0 },
    kit.Image { name = "Base", bind = "baseBg", size = { 92, 112 } },
    kit.Image { name = "Badge", bind = "vipTexture", size = 80, at = { 0, 6 } },
    kit.HitArea { name = "Tap", bind = "vipBtn", size = { 92, 112 } } }
end

window("VIP", kit.Dialog { script = "VipWindow", title = text("VIP privileges", "VIP特权"), size = { 1200, 660 },
  dim = true, close = "closeBtn", parts = { Frame = "bg" },
  kit.Group { name = "Levels", at = { 0, 200 }, each(LEVELS, cell) },
  kit.Box { name = "Level", style = "well", size = { 560, 330 }, at = { -290, -76 },
    kit.Image { name = "Back1", bind = "vipBg1", size = { 560, 330 }, alpha = 0.35 },
    kit.Image { name = "Crest", bind = "vipIcon", size = { 96, 60 }, at = { -210, 126 } },
    kit.Text { name = "Number", bind = "currentVipLevel", style = "display", fontSize = 54, width = 100, align = "left",
               at = { -160, 126 } },
    kit.Text { text("Tap a level to see what it brings.", "点击等级查看特权"), name = "Hint", style = "hint",
               fontSize = 20, width = 300, align = "right", at = { 250, 126 } },
    kit.Text { name = "State", bind = "vipStateLab", style = "caption", width = 400, at = { 0, 92 } },
    -- The higher levels have more privileges than the panel holds; they scroll.
    kit.List { name = "Lines", cell = { 500, 38 }, gap = 4, well = false, size = { 540, 246 }, at = { 0, -38 }, arrows = 240,
               parts = { Content = { bind = "descGrid", at = { -250, 96 } } },
      kit.Text { name = "Line", bind = "descObj", active = false, style = "body", fontSize = 24, width = 500,
                 align = "left" } } },
  kit.Box { name = "Bankers", style = "well", size = { 580, 330 }, at = { 290, -76 },
    kit.Image { name = "Back2", bind = "vipBg2", size = { 580, 330 }, alpha = 0.35 },
    kit.Text { text("Chip merchants", "银商列表"), style = "heading", fontSize = 26, width = 400, at = { 0, 140 } },
    kit.LoopList { ranks.row(540, nil, true), name = "List", bind = "loopScrollView", size = { 560, 270 },
                   at = { 0, -24 } } },
  kit.Box { name = "Mine", style = "pill", size = { 420, 64 }, at = { -290, -278 },
    kit.Image { name = "Frame", bind = "mychipFrame", size = { 420, 64 }, alpha = 0 },
    kit.Icon { "coin", size = 44, at = { -176, 0 } },
    kit.Text { name = "Chips", bind = "chipsLab", style = "amount", fontSize = 28, width = 320, align = "left",
               at = { -146, 0 } } },
  kit.Button { text("Shop", "商城"), name = "Shop", bind = "storeBtn", style = "green", size = { 240, 66 },
               at = { 290, -278 },
    kit.Image { name = "Icon", bind = "storeIcon", size = 44, at = { -80, 0 } } },
})

-- The chosen level's glow, which the window lowers by 128 under its cell: it lights the badge's crown and leaves
-- the "VIP" and the number below it as they are, since the effects draw over the window.
kit.effect(1018, "VipChosen", node { kit.Glow { size = 104, at = { 0, 128 + 78 } } })

local function offer(key, script, title, parts)
  return window(key, kit.Dialog { script = script, title = title, size = { 660, 460 }, dim = true,
    close = { tap = "Close" }, parts = { Frame = "bg" },
    kit.Avatar { size = 120, at = { 0, 100 }, parts = { Head = "headImage", Frame = "VipImage" } },
    parts,
    kit.Button { text("Collect", "领取"), name = "Collect", bind = "getBtn", size = { 240, 72 }, at = { 0, -170 } } })
end

offer("VipGiveChips", "VipGiveChipsWindow", text("VIP gift", "VIP赠送"), kit.Group {
  kit.Text { name = "Offer", bind = "connect", style = "body", fontSize = 26, width = 560, lines = 3, at = { 0, -40 } } })

offer("VipExtraChips", "VipExtraChipsWindow", text("VIP bonus", "VIP额外奖励"), kit.Group {
  kit.Image { name = "Title", bind = "title", atlas = "kit/", size = { 46, 26 }, at = { -120, 20 } },
  kit.Text { name = "Name", bind = "userName", style = "heading", fontSize = 26, width = 220, align = "left", cut = true,
             at = { -90, 20 } },
  kit.Text { name = "Words", bind = "description", style = "body", fontSize = 22, width = 560, lines = 2,
             at = { 0, -30 } },
  kit.Box { style = "pill", size = { 320, 60 }, at = { 0, -90 },
    kit.Icon { "coin", size = 44, at = { -130, 0 } },
    kit.Text { name = "Amount", bind = "chipsCount", style = "amount", fontSize = 30, width = 240, at = { 16, 0 } } } })
