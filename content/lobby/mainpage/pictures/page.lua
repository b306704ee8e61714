-- The faces of the toggle that folds the column of buttons away.
for name, glyph in pairs { mainPage_settingOFF = "up", mainPage_settingON = "down" } do
  picture(name, kit.art.glyph(glyph, 32, kit.colors.gold))
end

-- The cup over the board of the top players.
picture("gamehall/frame_jinbei", { size = { 80, 80 },
  svg.circle { inset = 4, fill = svg.radial { { 0.2, "#ffd86699" }, "#ffd86600" } },
  svg.figure { "trophy", at = { 40, 40 }, size = 60, shadow = true } })

bundle "configimgres"

picture("gamehall/beijing", kit.art.background "violet")
picture("gamehall/beijingMask", { size = { 167, 94 }, scale = 2,
  svg.rect { fill = svg.radial { { 0.35, "#05020f00" }, "#05020fb3", radius = 0.75 } } })
picture("gamehall/reliefChipBg", kit.art.frame "violet")
picture("redeem/frame_bindawrd_02", kit.art.frame "rose")
