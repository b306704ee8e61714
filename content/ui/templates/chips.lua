-- The chips that come from the pool. Code gives each its picture.

template("FlyChips", node { script = "FlyChips", fields = { flychipspath = "Prefab/Chips/FlyChips" },
  Widget { size = { 64, 64 } },
  PositionTween { enabled = false, duration = 0.4, ease = "OutCubic" },
  RotationTween { enabled = false, duration = 0.4, ease = "OutCubic" },
  kit.Image { name = "Icon", bind = "chipsIcon", size = 64 } })

-- A stack shrinks its chips twice over, which the icon makes up for.
template("StackChipItem", node { script = "StackChipItem", fields = { twepos = ".", twnalp = ".", twnsca = "." },
  Widget { size = { 84, 84 } },
  PositionTween { enabled = false, duration = 0.5, ease = "OutCubic" },
  AlphaTween { enabled = false, duration = 0.1 },
  ScaleTween { enabled = false },
  kit.Image { name = "Icon", bind = "chipIcon", size = 84, scale = 1.6 } })
