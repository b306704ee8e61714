-- Each theme has three tiers, with consecutive ids, and a badge for each.
local THEMES = {
  { "Regular", "sunrise", "Days in the hall: {0}", { 1, 7, 30 } },
  { "Veteran", "military-medal", "Place {0} bets", { 200, 2000, 20000 } },
  { "Winner", "trophy", "Win {0} times", { 100, 1000, 10000 } },
  { "Companion", "handshake", "Make {0} friends", { 10, 30, 100 } },
  { "Wheel Fan", "ferris-wheel", "Spin a lucky wheel {0} times", { 10, 100, 500 } },
  { "Collector", "wrapped-gift", "Finish {0} daily tasks", { 10, 50, 200 } },
  { "Lucky Star", "glowing-star", "Win {0} free games", { 10, 100, 500 } },
  { "Four Aces", "spade-suit", "Hold four of a kind {0} times", { 2, 10, 50 } },
  { "Flush Master", "heart-suit", "Hold a straight flush {0} times", { 2, 5, 20 } },
  { "Royal Hand", "crown", "Hold a royal flush {0} times", { 2, 5, 10 } },
  { "Card Turner", "joker", "Double a win {0} times", { 10, 100, 500 } },
  { "High Roller", "money-bag", "Win {0} chips in all", { 500000000, 1000000000, 2000000000 } },
  { "Tycoon", "gem-stone", "Top up {0} times", { 3, 20, 100 } },
  { "Jackpot", "slot-machine", "Hit {0} jackpots", { 2, 5, 20 } },
  { "Sharpshooter", "bullseye", "Catch {0} big fish", { 50, 500, 5000 } },
  { "Twenty-One", "club-suit", "Get {0} blackjacks", { 10, 100, 500 } },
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
    svg.text { tier.numeral, at = { 80, 134 }, size = 22, fill = "#fff6cf" } }
end

local function achievement(id, name, figure, goal, target, tier)
  local path = "achievement/ico_achievement_" .. id
  picture(path, badge(figure, tier))
  row("Achievement", { keyId = id, iId = id, szName = name, szPath = path, szDesc = goal, iParam1 = target,
                       iFxID = EFFECT })
end

for number, theme in ipairs(THEMES) do
  local name, figure, goal, targets = table.unpack(theme)
  for level, tier in ipairs(TIERS) do
    achievement((number - 1) * #TIERS + level, name .. " " .. tier.numeral, figure, goal, targets[level], tier)
  end
end

-- These two have a first tier only.
achievement(49, "Bull Rider", "ox", "Hold a full bull {0} times", 10, TIERS[1])
achievement(52, "Bull King", "water-buffalo", "Win {0} rounds as the banker", 50, TIERS[1])

kit.effect(EFFECT, "AchievementStars", node { kit.Burst { size = 520, at = { 0, 50 } },
  kit.Sparkle { size = { 520, 380 }, count = 12, at = { 0, 50 } } })
