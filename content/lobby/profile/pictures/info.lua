-- What the player-information window asks for by name.
local art = kit.art

picture("hall_playeinfoBg", art.frame())

-- The two tab buttons: gold while chosen, dark otherwise. Their words lie on top.
picture("playerinfo/gerenxinxi", art.button("gold", 58, 16))
picture("playerinfo/gerenxinxi-2", art.button("dark", 58, 16))
picture("playerinfo/touxianchengjiu", art.button("gold", 58, 16))
picture("playerinfo/touxianchengjiu2", art.button("dark", 58, 16))

-- The friend button says what a tap does by its picture.
local function friend_button(finish, mark)
  return { size = { 200, 64 },
    svg.rect { inset = 3, radius = 30, fill = kit.gradient(finish), stroke = "#fff4d0", strokeWidth = 2, shadow = true },
    svg.rect { at = { 100, 18 }, size = { 176, 20 }, radius = 10, fill = svg.linear { "#ffffff55", "#ffffff00" } },
    svg.figure { "bust-in-silhouette", at = { 86, 32 }, size = 44 },
    svg.circle { at = { 124, 42 }, radius = 14, fill = "#ffffff", stroke = "#00000040", strokeWidth = 1 },
    svg.path { mark, stroke = finish == "green" and "#2f9a2f" or "#c03030", strokeWidth = 4,
               attrs = { ["stroke-linecap"] = "round" } } }
end
picture("but_addfriend", friend_button("green", "M117 42H131M124 35V49"))
picture("but_delete", friend_button("red", "M117 42H131"))

-- The mark of the avatar in use.
picture("head_in_use", { size = { 40, 40 },
  svg.circle { inset = 2, fill = kit.gradient "green", stroke = "#ffffff", strokeWidth = 2 },
  svg.path { "M11 20L18 27L29 13", stroke = "#ffffff", strokeWidth = 4,
             attrs = { ["stroke-linecap"] = "round", ["stroke-linejoin"] = "round" } } })
