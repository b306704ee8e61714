-- Every shared widget, on sheets that their journey works and shows.
bundle "kitres"

local function captioned(caption, ...)
  return kit.Column { gap = 8, kit.Text { caption, style = "caption", color = "gold" }, ... }
end

-- Room of a fixed size for something that has none, or that comes and goes.
local function spot(width, height, ...) return kit.Group { size = { width, height }, ... } end

local function numbered_cell(width, height)
  return kit.Box { name = "Cell", style = "card", size = { width, height },
                   kit.Text { name = "Label", width = width - 12 } }
end

for frame, moon in ipairs { "new-moon", "first-quarter-moon", "full-moon", "last-quarter-moon" } do
  picture("moons/moon_" .. frame, kit.art.figure(moon, 96))
end

template("WidgetLists", kit.Screen { title = "Lists", back = false,
  kit.Column { at = { 0, -40 }, gap = 18,
    kit.Row { gap = 24,
      captioned("LoopList", kit.LoopList { numbered_cell(224, 56), size = { 240, 420 } }),
      captioned("WrapList", kit.WrapList { numbered_cell(96, 96), columns = 3, slide = true, size = { 328, 420 } }),
      captioned("StandingList", kit.StandingList { size = { 600, 420 } }) },
    captioned("LoopList, horizontal", kit.LoopList { numbered_cell(130, 70), name = "Strip", horizontal = true,
                                                     size = { 1216, 86 } }) } })

local STRIPES = { size = { 96, 48 }, svg.rect { fill = "#4a2596" },
                  svg.polygon { { 0, 0 }, { 40, 0 }, { 70, 24 }, { 40, 48 }, { 0, 48 }, { 30, 24 }, fill = "#ffd35e" } }

template("WidgetControls", kit.Screen { title = "Labels, controls and sprites", back = false, kit.TouchSparkles {},
  kit.Column { at = { 0, -40 }, gap = 34,
    kit.Row { gap = 40, align = "top",
      captioned("RichText", kit.Box { size = { 520, 110 }, kit.RichText { at = { -240, 40 } } }),
      captioned("Number", kit.Number { fontSize = 34, width = 240 },
                kit.Number { name = "Plain", plain = true, width = 240 }),
      captioned("ArtNumber", spot(280, 60, kit.ArtNumber { "88,000", gap = 6, at = { -20, 0 } })) },
    kit.Row { gap = 40, align = "top",
      captioned("TextSpacing", spot(220, 60, kit.Text { "JACKPOT", style = "heading", TextSpacing { Spacing = 9 } })),
      captioned("MyShadow", spot(200, 60, kit.Text { "Big Win", fontSize = 40,
        MyShadow { shadowColor = "#ff4f9a", offset = { 3, -3 }, doScale = 1.02 } })),
      captioned("HintInput", kit.HintInput { width = 280 }),
      captioned("HoldButton", kit.HoldButton { "Spin", width = 170 }),
      captioned("BackButton", kit.BackButton {}) },
    kit.Row { gap = 50, align = "top",
      captioned("PictureTab", kit.PictureTab { "Today", on = true, width = 160 },
                kit.PictureTab { "Week", width = 160 }),
      captioned("Emote", kit.Emote {}),
      captioned("AtlasLoop", kit.AtlasLoop { "moons", size = 110 }),
      captioned("Flicker", spot(128, 128, kit.Icon { "cherries", size = 80 }, kit.Flicker {})),
      captioned("Scroller", kit.Scroller { STRIPES, size = { 192, 96 } }) } } })

template("WidgetTable", kit.Screen { title = "At the table", back = false, theme = "emerald",
  kit.Column { at = { 0, -40 }, gap = 26,
    kit.Row { gap = 30, align = "top",
      captioned("Dealer", spot(520, 132, kit.Dealer { at = { -180, 0 } })),
      captioned("TurningCard", kit.Row { each(4, function() return kit.TurningCard {} end) }) },
    kit.Row { gap = 30, align = "top",
      captioned("TableClock", kit.Row { gap = 34, kit.TableClock { name = "Public" },
        kit.TableClock { name = "PlainClock", plain = true }, kit.TableClock { name = "Personal", personal = true } }),
      captioned("PhaseBadge", spot(300, 96, kit.PhaseBadge { "Place your bets" })),
      captioned("TextTick", spot(110, 96, kit.TextTick {})),
      captioned("DigitTick", spot(110, 96, kit.DigitTick {})) },
    kit.Row { gap = 40, align = "top",
      captioned("ChipButton", kit.Row { name = "Chips", gap = 26, height = 150,
                                        each(4, function(i) return kit.ChipButton { glow = i == 4 } end) }),
      captioned("FlyChips", spot(200, 150):set { name = "Felt" }),
      captioned("ChipStack", spot(160, 150, kit.ChipStack { at = { 0, -20 } })),
      captioned("FlyText", spot(160, 150, kit.FlyText { at = { -30, -40 } })) } } })
