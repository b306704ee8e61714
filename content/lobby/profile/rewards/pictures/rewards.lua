-- The login gifts' and the seven-day activity's pictures.
local art = kit.art
local gold = kit.gradient "gold"

picture("continuslog/frame_daygifts_1", art.frame())
picture("continuslog/frame_daygifts_2", { size = { 560, 60 },
  svg.rect { inset = 2, radius = 28, fill = svg.linear { "#c0392b", "#7b1a12" }, stroke = gold, strokeWidth = 3 } })

local gifts = { "coin", "coin", "money-bag", "money-bag", "gem-stone", "gem-stone", "crown" }
for day = 1, 7 do
  -- The day's caption is written over it in the player's language.
  picture("text_daygifts_day" .. day, { size = { 120, 36 },
    svg.rect { inset = 1, radius = 16, fill = "#070217b3", stroke = "#d9a948a6", strokeWidth = 2 } })
  picture("ico_daygifts_day" .. day, { size = { 96, 96 },
    svg.figure { gifts[day], at = { 48, 52 }, size = 56 + day * 4, shadow = true } })
end
picture("frame_daygifts_already", { size = { 120, 120 },
  svg.circle { at = { 60, 60 }, radius = 50, fill = "#07021799", stroke = kit.colors.green, strokeWidth = 6 },
  svg.path { "M36 62L54 80L86 42", stroke = kit.colors.green, strokeWidth = 10,
             attrs = { ["stroke-linecap"] = "round", ["stroke-linejoin"] = "round", fill = "none" } } })
picture("frame_daygifts_todayalready", { size = { 120, 120 },
  svg.circle { at = { 60, 60 }, radius = 50, fill = "#07021766", stroke = gold, strokeWidth = 6, glow = "#ffd860" },
  svg.path { "M36 62L54 80L86 42", stroke = gold, strokeWidth = 10,
             attrs = { ["stroke-linecap"] = "round", ["stroke-linejoin"] = "round", fill = "none" } } })

-- Seven days.
picture("sevenDay/hongbao", { size = { 110, 140 },
  svg.rect { inset = 4, radius = 14, fill = svg.linear { "#e74c3c", "#9b1c10" }, stroke = gold, strokeWidth = 3,
             shadow = true },
  svg.path { "M6 40Q55 70 104 40", stroke = "#ffd35e", strokeWidth = 4, attrs = { fill = "none" } },
  svg.circle { at = { 55, 56 }, radius = 16, fill = gold } })

local SECTORS, R = 6, 150
local slices = {}
for k = 0, SECTORS - 1 do
  -- Sector k runs anticlockwise from the top, so clockwise it ends where it begins.
  local to = 360 - k * 360 / SECTORS
  slices[#slices + 1] = svg.sector { at = { R, R }, radius = R - 6, from = to - 360 / SECTORS, to = to,
                                     fill = k % 2 == 0 and "#6a35d0" or "#2a1163", stroke = "#ffd35e", strokeWidth = 2 }
end
picture("sevenDay/disc", { size = { 2 * R, 2 * R },
  svg.circle { at = { R, R }, radius = R - 2, fill = gold, shadow = true }, slices,
  svg.circle { at = { R, R }, radius = 44, fill = "#1e0c46", stroke = gold, strokeWidth = 4 } })
picture("sevenDay/light", { size = { 2 * R, 2 * R },
  svg.sector { at = { R, R }, radius = R - 8, from = -30, to = 30, fill = "#fff3b066", stroke = "#fff3b0",
               strokeWidth = 4, glow = "#ffd860" } })
picture("sevenDay/pointer", { size = { 60, 300 },
  svg.polygon { { 30, 8 }, { 46, 110 }, { 30, 150 }, { 14, 110 }, fill = svg.linear { "#fff3b0", "#e74c3c" },
                stroke = "#7b1a12", strokeWidth = 2, shadow = true } })
picture("sevenDay/spin", { size = { 96, 96 },
  svg.circle { at = { 48, 48 }, radius = 44, fill = kit.gradient "red", stroke = gold, strokeWidth = 4, shadow = true },
  svg.text { text("GO", "开始"), at = { 48, 50 }, size = 30, fill = "#ffffff", weight = "bold" } })
local chips = { "coin", "money-bag", "money-with-wings", "gem-stone", "crown" }
for i, figure in ipairs(chips) do picture("sevenDay/chip" .. i, "noto:" .. figure .. "@" .. (36 + i * 4)) end
picture("more_login_gifts", art.figure("wrapped-gift", 96))
picture("more_seven_day", art.figure("red-envelope", 96))
picture("more_carnival", art.figure("confetti-ball", 96))

bundle "configimgres"
picture("seven", { size = { 680, 300 },
  svg.rect { inset = 2, radius = 24, fill = svg.linear { "#c0392b", "#4a0f09" }, stroke = gold, strokeWidth = 3 },
  kit.art.noto { "red-envelope", at = { 140, 150 }, size = 180, shadow = true },
  svg.figure { "confetti-ball", at = { 560, 90 }, size = 110 } })
