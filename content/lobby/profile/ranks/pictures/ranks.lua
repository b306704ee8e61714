-- The leaderboard's podium backgrounds, its out-of-board sign and the banker row.
local medals = { "1st-place-medal", "2nd-place-medal", "3rd-place-medal" }
local metals = {
  { "#fff3b0", "#f0a818", "#7a4a00" },
  { "#ffffff", "#b8c4d8", "#4d5a70" },
  { "#ffd7b0", "#c8743a", "#5a2a0c" },
}

local function podium(place, board)
  local light, base, deep = table.unpack(metals[place])
  return { size = { 196, 196 },
    svg.rect { inset = 6, radius = 26, fill = svg.linear { "#5a2fb4", "#1e0c46" }, stroke = base, strokeWidth = 4,
               shadow = true },
    svg.rect { at = { 98, 36 }, size = { 168, 48 }, radius = 22, fill = svg.linear { light, base } ,
               stroke = deep, strokeWidth = 2 },
    svg.figure { board == "rich" and "money-bag" or "crown", at = { 34, 36 }, size = 38 },
    svg.figure { medals[place], at = { 164, 40 }, size = 48, shadow = true } }
end

for place = 1, 3 do
  picture("rank/frame_top_" .. place, podium(place, "top"))
  picture("rank/frame_rich_" .. place, podium(place, "rich"))
end

picture("rank/frame_top_no", { size = { 96, 40 },
  svg.rect { inset = 2, radius = 18, fill = "#070217b3", stroke = "#b9a2ff99", strokeWidth = 2 },
  svg.text { "100+", at = { 48, 28 }, size = 22, fill = "#d9ccff" } })

picture("rank/frame_banker", { size = { 300, 100 }, slice = 30,
  svg.rect { inset = 3, radius = 24, fill = svg.linear { "#3a1d7a", "#1e0c46" }, stroke = kit.gradient "gold",
             strokeWidth = 3 } })
