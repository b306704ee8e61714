-- Each theme has three tiers, with consecutive ids, and a badge for each.
local THEMES = {
  { { "Regular", "常客" }, "sunrise", { "Days in the hall: {0}", "在大厅的天数：{0}" }, { 1, 7, 30 } },
  { { "Veteran", "老将" }, "military-medal", { "Place {0} bets", "下注{0}次" }, { 200, 2000, 20000 } },
  { { "Winner", "赢家" }, "trophy", { "Win {0} times", "获胜{0}次" }, { 100, 1000, 10000 } },
  { { "Companion", "伙伴" }, "handshake", { "Make {0} friends", "结交{0}位好友" }, { 10, 30, 100 } },
  { { "Wheel Fan", "转盘迷" }, "ferris-wheel", { "Spin a lucky wheel {0} times", "转动幸运转盘{0}次" }, { 10, 100, 500 } },
  { { "Collector", "任务达人" }, "wrapped-gift", { "Finish {0} daily tasks", "完成{0}个每日任务" }, { 10, 50, 200 } },
  { { "Lucky Star", "幸运星" }, "glowing-star", { "Win {0} free games", "赢得{0}次免费游戏" }, { 10, 100, 500 } },
  { { "Four Aces", "四条" }, "spade-suit", { "Hold four of a kind {0} times", "拿到四条{0}次" }, { 2, 10, 50 } },
  { { "Flush Master", "同花顺高手" }, "heart-suit", { "Hold a straight flush {0} times", "拿到同花顺{0}次" },
    { 2, 5, 20 } },
  { { "Royal Hand", "皇家同花顺" }, "crown", { "Hold a royal flush {0} times", "拿到皇家同花顺{0}次" }, { 2, 5, 10 } },
  { { "Card Turner", "翻倍高手" }, "joker", { "Double a win {0} times", "赢后翻倍{0}次" }, { 10, 100, 500 } },
  { { "High Roller", "豪客" }, "money-bag", { "Win {0} chips in all", "累计赢得{0}金币" },
    { 500000000, 1000000000, 2000000000 } },
  { { "Tycoon", "大亨" }, "gem-stone", { "Top up {0} times", "充值{0}次" }, { 3, 20, 100 } },
  { { "Jackpot", "头奖" }, "slot-machine", { "Hit {0} jackpots", "中得{0}次头奖" }, { 2, 5, 20 } },
  { { "Sharpshooter", "神枪手" }, "bullseye", { "Catch {0} big fish", "捕获{0}条大鱼" }, { 50, 500, 5000 } },
  { { "Twenty-One", "二十一点" }, "club-suit", { "Get {0} blackjacks", "拿到{0}次黑杰克" }, { 10, 100, 500 } },
}
local TIERS = {
  { numeral = "I", finish = "orange", ground = "copper" },
  { numeral = "II", finish = "silver", ground = "midnight" },
  { numeral = "III", finish = "gold", ground = "ruby" },
}
local EFFECT = 907001

local function badge(figure, tier)
  local metal, ground = kit.gradient(tier.finish), kit.theme(tier.ground)
  return { size = { 160, 160 },
    svg.star { at = { 80, 76 }, radius = 72, inner = 62, points = 16, fill = metal, stroke = "#fff6cf", shadow = true },
    svg.circle { at = { 80, 76 }, radius = 53, fill = svg.radial { ground.light, ground.dark }, stroke = "#fff6cf",
                 strokeWidth = 2.5 },
    svg.figure { figure, at = { 80, 72 }, size = 72, shadow = true },
    svg.rect { at = { 80, 134 }, size = { 64, 30 }, radius = 15, fill = ground.deep, stroke = metal, strokeWidth = 3 },
    svg.text { tier.numeral, sign = true, at = { 80, 134 }, size = 22, fill = "#fff6cf" } }
end

-- A row's words stand as "#id", the text of both languages.
local function words(english, chinese) return "#" .. text(english, chinese).id end

local function achievement(id, name, figure, goal, target, tier)
  local path = "achievement/ico_achievement_" .. id
  picture(path, badge(figure, tier))
  row("Achievement", { keyId = id, iId = id, szName = name, szPath = path, szDesc = goal, iParam1 = target,
                       iFxID = EFFECT })
end

for number, theme in ipairs(THEMES) do
  local name, figure, goal, targets = table.unpack(theme)
  for level, tier in ipairs(TIERS) do
    achievement((number - 1) * #TIERS + level, words(name[1] .. " " .. tier.numeral, name[2] .. " " .. tier.numeral),
                figure, words(goal[1], goal[2]), targets[level], tier)
  end
end

-- These two have a first tier only.
achievement(49, words("Bull Rider", "牛气冲天"), "ox", words("Hold a full bull {0} times", "拿到牛牛{0}次"), 10, TIERS[1])
achievement(52, words("Bull King", "牛王"), "water-buffalo", words("Win {0} rounds as the banker", "坐庄获胜{0}局"), 50,
            TIERS[1])

kit.effect(EFFECT, "AchievementStars", node { kit.Burst { size = 520, at = { 0, 50 } },
  kit.Sparkle { size = { 520, 380 }, count = 12, at = { 0, 50 } } })
