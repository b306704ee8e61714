-- Double or nothing: two cards (on a stage that code makes), seven stars, the win, and collect.
local layout = require "games.cards.videopoker.layout"

local function higher()
  return kit.Text { text("HIGHER", "较大"), name = "Word", fontSize = 26, width = 130, outline = "#0a4020", at = { 0, -1 } }
end

local function pick(name, bind, x)
  return kit.HitArea { name = name, bind = bind, size = { 170, 240 }, at = { x, layout.doubleY } }
end

window("Doubleornothing", kit.Screen { script = "DoubOrNoWindow", background = false,
  -- Fills the screen as the machine's ground does: the felt widens or deepens with it, so that what lies on it
  -- stays on it.
  kit.Image { name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Both" } },
  -- Keeps to the top, above the felt, which a taller screen makes deeper.
  kit.Group { name = "Heading", size = { 900, 130 }, anchor = "top", margin = 65,
    kit.Text { text("DOUBLE OR NOTHING", "比倍"), name = "Title", style = "display", fontSize = 54, width = 900 },
    kit.Row { name = "Stars", at = { 0, -55 }, gap = 10,
      each(7, function(i) return kit.Image { "ico_star_empty", name = "Star" .. i, bind = "winStar[]", size = 54, atlas = "." } end) } },
  node { name = "StageRoot", bind = "stageRoot" },
  node { name = "Signs", script = "WinSigh", at = { 0, layout.doubleY + 150 },
    kit.Image { "image/videopoker/ico_higher", name = "Left", bind = "leftWinSign", size = { 150, 52 },
                at = { layout.doubleCards[1], 0 }, active = false, higher() },
    kit.Image { "image/videopoker/ico_higher", name = "Right", bind = "rightWinSign", size = { 150, 52 },
                at = { layout.doubleCards[2], 0 }, active = false, higher() } },
  -- The win, the tips and collect keep to the bottom, below the felt, which a taller screen makes deeper.
  kit.Box { name = "Win", style = "pill", size = { 320, 60 }, anchor = "bottom-left", margin = { 67, 35 }, fill = "#12041ce0",
    kit.Icon { "coin", size = 36, at = { -125, 0 } },
    kit.Text { name = "Value", bind = "winNums", style = "win", fontSize = 32, width = 240, at = { 12, 0 } } },
  pick("PickLeft", "btnLeft", layout.doubleCards[1]),
  pick("PickRight", "btnRight", layout.doubleCards[2]),
  kit.Group { name = "Tips", size = { 640, 80 }, anchor = "bottom", margin = 130,
    kit.Text { name = "Tip1", bind = "Tips1", style = "heading", fontSize = 26, width = 560, at = { 0, 15 } },
    kit.Text { name = "Tip2", bind = "Tips2", style = "body", fontSize = 22, width = 560, at = { 0, -20 } },
    kit.Text { name = "Tip3", bind = "Tips3", style = "display", fontSize = 34, width = 640, at = { 0, 0 } } },
  kit.Button { text("Collect", "收分"), name = "Collect", bind = "btnCollect", style = "gold", size = { 220, 72 },
               anchor = "bottom-right", margin = { 57, 29 } },
  kit.RoundButton { "camera", name = "ShareTimeline", bind = "shareTimeline", anchor = "top-left", margin = { 24, 18 } },
  kit.RoundButton { "chat", name = "ShareSession", bind = "shareSession", anchor = "top-left", margin = { 104, 18 } },
  kit.Rules { name = "Help", bind = "explanation", button = { anchor = "top-right", margin = { 24, 18 } } },
})
