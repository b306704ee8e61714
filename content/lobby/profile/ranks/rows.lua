-- A ranked player's row, shared by the leaderboard's lists, its own-standing row and the banker list.
local rows = {}

-- A banker's row has a frame of its own.
function rows.row(width, options, banker)
  local left = -width / 2
  -- A banker's row shows no rank, so the player moves left.
  local face = banker and left + 56 or left + 130
  return kit.ListRow { name = "Row", script = "RankItem", size = { width, 84 }, Button { pressedScale = 1 },
    banker and kit.Image { "rank/frame_banker", name = "Back", bind = "imgBG", size = { width, 84 }, mode = "Sliced" },
    kit.Text { name = "Rank", bind = "rankNumber", style = "heading", fontSize = 30, width = 80, at = { left + 50, 0 } },
    kit.Image { "rank/frame_top_no", name = "Outside", bind = "outRankSign", size = { 72, 30 }, active = false,
                at = { left + 50, -28 } },
    kit.Avatar { size = 68, at = { face, 0 }, parts = { Head = "userIcon", Frame = "vipIcon" } },
    kit.RichText { name = "Name", bind = "nickName", fontSize = 22, width = banker and 200 or 260, at = { face + 50, 16 } },
    kit.Text { name = "Sign", bind = "riseSign", fontSize = 24, width = 30, at = { left + 190, -20 } },
    kit.Text { name = "Rise", bind = "riseNumber", fontSize = 20, width = 60, align = "left", at = { left + 210, -20 } },
    not banker and kit.Icon { "coin", name = "Coin", bind = "chipsSprite", size = 34, at = { width / 2 - 250, 0 } },
    kit.Text { name = "Caption", bind = "chipsSign", style = "caption", fontSize = 18, width = 90,
               at = { width / 2 - 310, 0 } },
    kit.Text { name = "Amount", bind = "userIncome", style = "amount", fontSize = 26, width = 200, align = "left",
               at = { width / 2 - 224, 0 } },
    kit.Button { text("QQ", "QQ"), name = "QQ", bind = "btnQQ", style = "blue", size = { 104, 50 }, active = false,
                 at = { width / 2 - 188, 0 } },
    kit.Button { text("WeChat", "微信"), name = "WeChat", bind = "btnWeChat", style = "green", size = { 120, 50 },
                 active = false, at = { width / 2 - 70, 0 } } }:set(options or {})
end

return rows
