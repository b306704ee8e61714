-- What the social windows ask for by name.
local art = kit.art

picture("zhuceBg", art.frame())
picture("loadingImg/bg_loading_LOGO", "emblem")
picture("but_3yeqian_1", art.button("orange", 58, 14))
picture("but_3yeqian_2", art.button("dark", 58, 14))
picture("but_receive", art.button("green", 56))
picture("gamehall/bg_road_a", art.plate())

local socket = svg.rect { inset = 2, radius = 9, fill = "#070217a6", stroke = "#d9a948a6", strokeWidth = 2 }
picture("but_select_1", { size = { 42, 42 }, socket })
picture("but_select_2", { size = { 42, 42 }, socket,
  svg.path { "M11 22L18 29L31 13", stroke = kit.colors.green, strokeWidth = 5,
             attrs = { ["stroke-linecap"] = "round", ["stroke-linejoin"] = "round" } } })

local function flag(word, finish)
  return { size = { 62, 28 },
    svg.rect { inset = 1, radius = 13, fill = kit.gradient(finish), stroke = "#ffffff", strokeWidth = 1.5 },
    svg.text { word, size = 16, fill = "#ffffff" } }
end
picture("gamehall/hotIcon", flag(text("HOT", "热门"), "red"))
picture("gamehall/newIcon", flag(text("NEW", "新"), "green"))

picture("frame_5stars", { size = { 480, 150 }, each(5, function(n)
  local away = math.abs(n - 3)
  return svg.figure { "star", size = 108 - away * 16, at = { 240 + (n - 3) * (98 - away * 3), 68 + away * away * 5 },
                      glow = "#ffd860", rotate = (n - 3) * 10 }
end) })

local MORE = { service = "bellhop-bell", share = "camera-with-flash", rate = "glowing-star",
               community = "globe-with-meridians" }
for name, figure in pairs(MORE) do picture("more_" .. name, art.figure(figure, 96)) end

bundle "configimgres"
picture("publicres/image/frame_systembox", art.frame())

bundle "baccaratres"
picture("frame_baccarat_share", art.frame "emerald")
