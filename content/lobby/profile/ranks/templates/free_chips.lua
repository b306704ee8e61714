-- Online free chips: the pop-up that slides in when a claim is due, and the panel of the day's claims.
-- The offer slides in to the page's top left corner, over the first notice's figure and clear of every word of
-- the page: the notice's heading begins to its right, and its lines and the top players below it.
window("CanGetFreeChips", node { script = "FreeChipPopWindow", Panel {}, fields = { uitype = "PopUp" },
  node { name = "Edge", Widget { size = { 10, 10 } }, Anchor { side = "TopLeft", offset = { -52, -156 } },
    node { name = "Slide", bind = "tp", at = { -500, 0 }, PositionTween { duration = 0.45, ease = "OutBack", enabled = false },
      kit.Image { name = "Offer", bind = "img", size = { 104, 130 }, Button {} },
      kit.Text { text("FREE", "免费"), name = "Word", style = "win", fontSize = 24, width = 96, at = { 0, -14 } },
      kit.Text { name = "Amount", bind = "chipsCount", style = "win", fontSize = 21, width = 96, at = { 0, -42 } } } } })

local function point(i)
  return kit.Image { "but_freechipspoint_1", name = "Point" .. i, bind = "spriteList[]", atlas = ".", size = 44,
                     at = { (i - 3.5) * 96, 0 } }
end

window("FreeChips", kit.Dialog { title = text("Free chips", "免费金币"), size = { 760, 460 }, dim = true,
  close = { tap = "Close" }, script = "BaseWindow",
  node { name = "Panel", script = "FreeChipsShow", Widget { size = { 700, 360 } },
    kit.Icon { "money-with-wings", size = 110, at = { 0, 110 } },
    kit.Box { name = "Track", style = "well", size = { 640, 70 }, at = { 0, 14 },
      kit.Divider { width = 500 }, each(6, point) },
    kit.Text { name = "Amount", bind = "freeChipsCount", style = "amount", fontSize = 30, width = 400, at = { 0, -48 } },
    kit.Text { name = "Over", bind = "awardOver", style = "hint", fontSize = 24, width = 560, at = { 0, -48 } },
    kit.Image { "but_freechips_l", name = "Claim", bind = "btnFreeChips", atlas = ".", size = { 300, 78 }, Button {},
                at = { 0, -130 },
      kit.Text { name = "Time", bind = "freeCountDown", style = "outlined", fontSize = 30, width = 260 } } } })
