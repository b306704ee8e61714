-- The strip of broadcasts; code places and sizes it for each game.
window("Marquee", node { script = "MarqueeWindow", fields = { uitype = "PopUp", uicollidertype = "None" }, Panel {},
  node { name = "Strip", bind = "PosTra", at = { 0, 270 },
    kit.Box { name = "Plate", bind = "plate", style = "shade", size = { 816, 34 },
      kit.Icon { "megaphone", size = 38, anchor = "left", margin = -24 } },
    node { name = "Begin", bind = "TweenBeginPosition", at = { 400, 0 } },
    node { name = "End", bind = "TweenEndPosition", at = { -400, 0 } },
    node { name = "View", bind = "mpanel",
      Panel { depth = 1, clip = true, clipSize = { 800, 40 }, softness = { 24, 0 } },
      node { name = "Mover", bind = "tp",
        PositionTween { from = { 400, 0, 0 }, to = { -400, 0, 0 }, duration = 9, enabled = false },
        kit.RichText { name = "Text", bind = "msgLabel", fontSize = 20, at = { 0, 13 } } } } } })

-- Lies over a game, and takes no taps. RoomMarquee.lua fills and places its parts.
template("RoomMarquee", node { Panel {}, LuaBaseWindow { luaScriptsName = "RoomMarquee" },
  node { name = "Top", active = false, Anchor { side = "Top", offset = { 0, -292 } },
    kit.Image { name = "Plaque", size = { 300, 76 }, kit.PopIn(),
      kit.Text { name = "Heading", style = "caption", fontSize = 17, width = 204, at = { 26, 16 } },
      kit.Text { name = "Figure", fontSize = 26, width = 204, cut = true, at = { 26, -12 } } } },
  kit.Box { name = "Bottom", active = false, style = "shade", size = { 560, 36 }, anchor = "bottom", margin = 150,
    kit.RichText { name = "Text", fontSize = 19, at = { 0, 13 } } } })
