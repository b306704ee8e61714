-- The two pop-ups that celebrate a gain.
window("LevelUp", node { script = "LevelUpWindow", Panel {},
  fields = { uitype = "PopUp", uicollidertype = "Normal", defaultColliderAlpha = 0.8 },
  kit.Rays { size = 700, at = { 0, 70 } },
  node { name = "Card", kit.PopIn(),
    kit.Text { text("Level up!", "升级啦！"), style = "display", width = 600, at = { 0, 280 } },
    kit.Image { name = "Emblem", bind = "bg", size = { 420, 320 }, at = { 0, 70 } },
    kit.Text { name = "Level", bind = "level", style = "display", fontSize = 96, width = 160, at = { 0, 60 } },
    kit.Box { style = "pill", size = { 340, 64 }, stroke = "#ffd75e99", at = { 0, -136 },
      kit.Icon { "coin", size = 76, at = { -146, 0 } },
      kit.Number { name = "Reward", bind = "num", fontSize = 36, width = 240, at = { 20, 0 } } },
    kit.Button { text("Collect", "领取"), name = "Collect", tap = "closeHandler", size = { 260, 78 }, at = { 0, -236 } } },
  -- What is said in passing meanwhile stands below the card, off its emblem, its reward and its button.
  node { name = "ToastPlace", at = { 0, -320 }, ToastPlace {} } })

-- The celebration, since the effects draw over the window, runs down either side of the card, clear of its
-- words: paper that drifts down the screen's sides and stars that burst beside the emblem, or on a slower
-- device stars that twinkle there.
local SIDE = 483
local function paper(x) return kit.Confetti { size = { 360, 750 }, count = 20, at = { x, 0 }, particles = { spread = 16 } } end
local function burst(x) return kit.Burst { size = 200, count = 14, at = { x, 70 } } end
local function twinkle(x) return kit.Sparkle { size = { 160, 420 }, count = 5, at = { x, 70 } } end
kit.effect(1021, "LevelUpFeast", node { paper(-SIDE), paper(SIDE), burst(-330), burst(330) })
kit.effect(1054, "LevelUpStars", node { twinkle(-330), twinkle(330) })

local function detail(y, caption, amount)
  return {
    kit.Text { caption.words, name = caption.name, bind = caption.bind, color = "soft", align = "left", width = 190,
               at = { -190, y } },
    kit.Text { name = amount.name, bind = amount.bind, style = "amount", align = "right", width = 180,
               at = { 190, y } } }
end

-- Over the veil of every pop-up, which dims the screen and takes its taps while the amount rises.
window("GetChip", node { script = "WinChipsWindow", Panel {},
  fields = { uitype = "PopUp", uicollidertype = "Normal", defaultColliderAlpha = 0.5 },
  node { name = "Box", bind = { "twAlpha", "twPosition" }, Widget { size = { 480, 130 } },
    AlphaTween { enabled = false }, PositionTween { enabled = false, ease = "InQuad" },
    kit.Rays { size = 420, at = { 0, 30 }, alpha = 0.7 },
    kit.Image { name = "Plain", bind = "baseShow", size = { 480, 130 } },
    kit.Image { name = "Detailed", bind = "detailShow", size = { 480, 220 }, at = { 0, -45 }, active = false,
      detail(-20, { words = text("Base amount", "基础数量"), name = "BaseCaption" }, { name = "Base", bind = "basecount" }),
      detail(-60, { name = "Vip", bind = "VipLabel" }, { name = "Extra", bind = "extracount" }) },
    kit.Image { "frame_winbox_hd", name = "Title", bind = "title", atlas = ".", size = 104, at = { 0, 92 } },
    kit.Icon { "coin", size = 68, at = { -160, -4 } },
    kit.Text { name = "Total", bind = "winNum", style = "win", fontSize = 54, width = 300, at = { 34, -4 } } },
  -- What is said in passing meanwhile stands below the gain, off its gift and its figures.
  node { name = "ToastPlace", at = { 0, -215 }, ToastPlace {} } })
