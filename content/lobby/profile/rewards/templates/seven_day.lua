-- The seven-day activity: the day's red packets along the top, and a prize wheel.
local SECTORS, RADIUS = 6, 150

local function packet(d)
  return kit.Group { name = "Packet" .. d, script = "HongBao", bind = "hongBaos[]", size = { 124, 160 },
    at = { (d - 4) * 134, 190 },
    kit.Image { "sevenDay/hongbao", name = "Packet", bind = "activeBg", size = { 110, 140 }, Button {} },
    kit.Text { name = "Amount", bind = "moneyTxt", style = "amount", fontSize = 22, width = 110, at = { 0, -12 } },
    kit.Text { name = "State", bind = "taskTxt", style = "outlined", fontSize = 18, width = 110, at = { 0, -46 } },
    kit.Box { name = "Cover", bind = "unActiveBg", style = "shade", radius = 14, size = { 110, 140 }, active = false } }
end

local function sector(i)
  local angle = (i - 0.5) * 360 / SECTORS
  local x, y = -math.sin(math.rad(angle)) * RADIUS * 0.66, math.cos(math.rad(angle)) * RADIUS * 0.66
  return kit.Group { name = "Sector" .. i, at = { x, y }, rotation = angle,
    kit.Image { name = "Icon", bind = "chipIcons[]", size = 40, at = { 0, 18 } },
    kit.Text { name = "Prize", bind = "chipTxts[]", style = "outlined", fontSize = 20, width = 90, at = { 0, -16 } } }
end

local function light(i)
  local angle = (i - 0.5) * 360 / SECTORS
  return kit.Image { "sevenDay/light", name = "Light" .. i, bind = "areaLight[]", size = { 2 * RADIUS, 2 * RADIUS },
                     rotation = angle, active = false, at = { 0, 0 } }
end

local function winner(i)
  local angle = (i - 0.5) * 360 / SECTORS
  return kit.Group { name = "Win" .. i, bind = "areaLightAnim[]", rotation = angle, active = false,
    kit.Image { "sevenDay/light", size = { 2 * RADIUS, 2 * RADIUS }, kit.Blink() } }
end

window("SevenDayWindow", kit.Dialog { script = "SevenDayWindow", title = text("Seven-day carnival", "七日狂欢"),
  size = { 1180, 660 }, dim = true, close = "closeBtn",
  node { name = "Mask", bind = "mask" },
  each(7, packet),
  kit.Group { name = "Wheel", at = { -250, -130 },
    node { name = "Disc", bind = "chipPanel",
      kit.Image { "sevenDay/disc", size = { 2 * RADIUS, 2 * RADIUS } }, each(SECTORS, light), each(SECTORS, winner),
      each(SECTORS, sector) },
    node { name = "Pointer", bind = "pointerPanel", kit.Image { "sevenDay/pointer", size = { 60, 300 } } },
    kit.Image { "sevenDay/spin", name = "Spin", bind = "rotateBtn", size = 96, Button {},
      kit.Text { name = "Times", bind = "chipTimesTxt", style = "outlined", fontSize = 22, width = 80, at = { 0, -26 } } } },
  kit.Column { at = { 260, -120 }, gap = 22,
    kit.Text { text("Play every day to open the day's red packet, and spin the wheel for more.",
                    "每天游戏达到流水即可打开当日红包，还能转动转盘赢取金币。"), style = "body", fontSize = 22, width = 500,
               lines = 3 },
    kit.Progress { name = "Days", size = { 480, 26 }, parts = { Fill = "taskProgress" } },
    kit.Text { name = "Deadline", bind = "limitTimeTxt", style = "caption", fontSize = 20, width = 480 },
    kit.Button { text("Rules", "规则"), name = "Help", bind = "helpBtn", style = "purple", size = { 180, 56 } } },
  kit.Group { name = "HelpPanel", bind = "helpPanel", active = false,
    kit.Dimmer {},
    kit.Box { fill = svg.linear { "#33196e", "#190c3c" }, stroke = kit.colors.gold, radius = 20, size = { 620, 360 },
      kit.Text { name = "Rules", bind = "helpTxt", style = "body", fontSize = 22, width = 560, lines = 8,
                 text("Each day of the carnival has a red packet. Bet the day's turnover to open it. Every spin of the wheel wins chips; your spins are shown on its button.",
                      "活动期间每天都有一个红包，当日游戏流水达标即可打开。每次转动转盘都能赢得金币，剩余次数显示在按钮上。") },
      kit.RoundButton { "close", name = "Close", bind = "helpCloseBtn", style = "red", size = 56, at = { 290, 160 } } } },
  kit.Group { name = "RewardPanel", bind = "rewardPanel", active = false,
    kit.Dimmer {},
    kit.Group { name = "RewardsShow", kit.PopIn(),
      kit.Rays { size = 420 },
      kit.Image { name = "Icon", size = 120, at = { 0, 30 } },
      kit.Text { name = "Label", style = "win", fontSize = 48, width = 300, at = { 0, -70 } } },
    kit.Button { text("OK", "确定"), name = "RewardOk", bind = "rewardCloseBtn", size = { 200, 64 }, at = { 0, -170 } } },
})

window("SevenDayLoginWindow", kit.Dialog { script = "SevenDayLoginWindow", title = text("Seven-day carnival", "七日狂欢"),
  size = { 760, 500 }, dim = true, close = "closeBtn",
  kit.Image { name = "Poster", bind = "bg", size = { 680, 300 }, at = { 0, 20 },
    kit.Text { text("7 DAYS", "七日狂欢"), name = "Headline", style = "win", fontSize = 80, width = 380,
               at = { 80, 10 } },
    kit.Text { text("of red packets", "天天领红包"), name = "Subline", style = "outlined", fontSize = 34, width = 380,
               color = "#fff3b0", at = { 80, -70 } } },
  kit.Button { text("Join now", "立即参加"), name = "Buy", bind = "buyBtn", size = { 260, 70 }, at = { 0, -190 } } })
