-- The pictures that the player-information window fetches from the configuration bundle.
bundle "configimgres"

picture("image/gamehall/hall_playeinfoBg", kit.art.frame())

-- The things a bag may hold, by their ids.
local ITEMS = { "motorcycle", "automobile", "sport-utility-vehicle", "racing-car", "hut", "house", "house-with-garden",
                "castle" }
for id, figure in ipairs(ITEMS) do
  picture("image/Bag/DaoJu" .. id, { size = { 96, 96 },
    svg.circle { inset = 4, fill = svg.radial { "#6a3fd0", "#241052" }, stroke = kit.gradient "gold", strokeWidth = 3 },
    svg.figure { figure, size = 64, shadow = true } })
end
