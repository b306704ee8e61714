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

-- The VIP window's own pictures.
local art = kit.art
picture("vip/bg_vip", art.frame())
picture("vip/frame_vipno", art.frame())
picture("vip/frame_vipbase", { size = { 92, 112 },
  svg.rect { inset = 3, radius = 18, fill = svg.linear { "#4a2596", "#1e0c46" }, stroke = kit.gradient "gold",
             strokeWidth = 2, shadow = true } })
picture("recharge/vip", { size = { 96, 60 }, svg.text { "VIP", sign = true, at = { 48, 44 }, size = 44, fill = kit.gradient "gold",
                                                         outline = "#301050", weight = "bold" } })
picture("store&vip_backgruond_001", { size = { 560, 360 }, svg.figure { "crown", at = { 470, 280 }, size = 150, opacity = 0.5 } })
picture("store&vip_backgruond_002", { size = { 580, 360 }, svg.figure { "handshake", at = { 490, 280 }, size = 150, opacity = 0.5 } })
picture("ico_store_small", "noto:shopping-bags@64")
picture("frame_mybetchips", { size = { 420, 64 }, svg.rect { inset = 2, radius = 30, fill = "#00000000" } })

-- Free chips.
-- The offer: a narrow card, its gift above the words that the pop-up prints on its lower half.
picture("gamehall/frame_online", { size = { 104, 130 },
  svg.rect { inset = 4, radius = 22, fill = svg.linear { "#6a35d0", "#2a1163" }, stroke = kit.gradient "gold",
             strokeWidth = 3, shadow = true },
  svg.figure { "wrapped-gift", at = { 52, 36 }, size = 52 } })
picture("but_freechipspoint_1", { size = { 44, 44 },
  svg.circle { at = { 22, 22 }, radius = 18, fill = "#1e0c46", stroke = "#b9a2ff99", strokeWidth = 3 } })
picture("but_freechipspoint_2", { size = { 44, 44 },
  svg.circle { at = { 22, 22 }, radius = 18, fill = kit.gradient "gold", stroke = "#fff6cf", strokeWidth = 3,
               glow = "#ffd860" },
  svg.figure { "coin", at = { 22, 22 }, size = 26 } })
picture("but_freechips_l", kit.art.button("dark", 78))
picture("but_freechips_o", kit.art.button("green", 78))
picture("more_vip", art.figure("crown", 96))
picture("more_free_chips", art.figure("stopwatch", 96))
picture("more_vip_gift", art.figure("ribbon", 96))
picture("more_vip_bonus", art.figure("money-bag", 96))
