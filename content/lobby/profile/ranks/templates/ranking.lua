-- The leaderboard: two boards behind two tabs, the win board with its podium and the player's own row.
local ranks = require "lobby.profile.ranks.rows"

local function tab(name, field, label, highlight)
  return kit.Box { name = name, bind = field, style = "pill", size = { 250, 62 }, Button {},
    kit.Box { name = "On", bind = highlight, style = "highlight", size = { 250, 62 } },
    kit.Text { name = "Label", bind = label, fontSize = 26, width = 220 } }
end

local function place(index, x, y)
  return kit.Group { name = "Place" .. index, script = "TopThreeItem", bind = "topThreeVictoryItem[]",
    size = { 196, 196 }, at = { x, y }, active = false, Button { pressedScale = 0.97 },
    kit.Image { name = "Back", bind = "itembg", size = { 196, 196 } },
    kit.Avatar { size = 84, at = { 0, 26 }, parts = { Head = "headIcon", Frame = "VipIcon" } },
    kit.RichText { name = "Name", bind = "nickName", fontSize = 20, width = 176, at = { -84, -30 } },
    kit.Text { name = "Caption", bind = "chipsName", style = "caption", fontSize = 16, width = 76, at = { -50, -72 } },
    kit.Text { name = "Amount", bind = "chipsNum", style = "amount", fontSize = 19, width = 110, align = "left",
               at = { -10, -72 } } }
end

window("Ranking", kit.Dialog { script = "RankListWindow", title = text("Leaderboard", "排行榜"), size = { 1200, 660 },
  dim = true, close = "closeBtnObj", parts = { Frame = "bgTexture" },
  kit.Row { at = { 0, 232 }, gap = 24,
    tab("Winners", "victoryBtnObj", "victoryBtnLabel", "victoryTexture"),
    tab("Richest", "plutBtnObj", "plutBtnLabel", "plutTexture") },
  kit.Group { name = "WinBoard", bind = "winBoard",
    kit.Box { name = "Podium", style = "well", size = { 430, 420 }, at = { -360, -10 },
      place(1, 0, 100), place(2, -104, -108), place(3, 104, -108) },
    kit.Group { name = "RichPodium", bind = "topThreeRichItem" } },
  kit.LoopList { ranks.row(700), name = "WinList", bind = "loopScrollviewVictory", size = { 720, 420 },
                 at = { 222, -10 } },
  kit.LoopList { ranks.row(1100), name = "RichList", bind = "loopScrollviewRich", size = { 1120, 510 },
                 at = { 0, -55 } },
  kit.Group { name = "Mine", at = { 0, -262 },
    ranks.row(1100, { name = "MyRow", bind = "myRankItem" }) },
})

-- The glow of the windows that show players (the leaderboard, a player's information, the diamond exchange):
-- stars that twinkle along the top of the window on either side of its title, above the first words, since the
-- effects draw over the window.
local function lights(x)
  return kit.Sparkle { size = { 260, 16 }, count = 2.5, at = { x, 280 }, particles = { size = { 14, 30 }, speed = { 0, 6 } } }
end
kit.effect(1026, "RankingLights", node { lights(-390), lights(390) })
kit.effect(1033, "PodiumGlow", node { kit.Glow { size = 240, alpha = 0.35, at = { 0, 20 } } })
