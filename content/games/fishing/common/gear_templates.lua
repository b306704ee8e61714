-- The templates that every fishing game makes the same way: a cannon model of which each tier's clips show
-- that tier's parts, and the groups of 3, 5 and 10 coins that jump out of a catch.
local motion = require "games.fishing.common.motion"

local models = {}

local MUZZLE = 70
local PIVOT = 22 -- how far below the pictures' middle the cannon turns

function models.cannon(name, tiers)
  local clips, parts, flashes = {}, {}, {}
  for number, tier in ipairs(tiers) do
    local part = "Tier" .. number
    local shown = { path = part, field = "active", values = { true } }
    local function kick(path, field, rest, peak)
      return { path = path, field = field, times = { 0, 0.05, 0.3 }, values = { rest, peak, rest }, ease = "OutQuad" }
    end
    clips["daiji" .. number] = clip { length = 2.4, loop = true, tracks = { shown,
      { path = part .. "/Core", field = "alpha", values = { 0.15, 0.7, 0.15 }, ease = "InOutSine" } } }
    clips["gongji" .. number] = clip { length = 0.3, tracks = { shown, kick(part, "position.y", 0, -6),
      kick(part .. "/Barrels", "position.y", PIVOT, PIVOT - 15), kick(part .. "/Core", "alpha", 0.3, 1) } }
    parts[number] = node { name = part, active = false,
      kit.Image { "cannon_barrels" .. number, name = "Barrels", size = { 120, 124 }, at = { 0, PIVOT } },
      kit.Image { "cannon_housing" .. number, name = "Housing", size = { 120, 124 }, at = { 0, PIVOT } },
      kit.Image { "kit/glow", name = "Core", size = 80, color = tier.color, additive = true } }
    flashes[number] = kit.Image { "kit/glow", name = "Flash" .. number, size = 80 + 14 * number, at = { 0, MUZZLE + 12 },
      color = tier.color, additive = true, active = false,
      kit.Image { "kit/spark", size = 80 + 14 * number, additive = true },
      motion.once(0.16, { { field = "scale", values = { 0.6, 1.3 } }, { field = "alpha", values = { 1, 0.8, 0 } } }) }
  end
  template(name, node { ClipPlayer { clips = clips, playOnEnable = false, defaultClip = "daiji1" },
    CFWeaponFXMgr { FxList = flashes }, parts, flashes,
    node { name = "BulletPoint", at = { 0, MUZZLE } }, node { name = "aimPoint", at = { 0, 300 } } })
end

local THICKNESS = 4
local SMALLEST_TARGET = 64

-- It thrashes, swells, and fades as it sinks away.
local function death(seconds)
  local function at(...) return each({ ... }, function(share) return share * seconds end) end
  return clip { length = seconds, tracks = {
    { path = "Body", field = "phase", values = { 0, 6 } },
    { path = "Body", field = "rotation.z", values = { 0, 22, -22, 18, -18, 10, 40 }, ease = "InOutSine" },
    { path = "Body", field = "scale", times = at(0, 0.12, 0.65, 1), values = { 1, 1.25, 1.1, 0.4 } },
    { path = "Body", field = "alpha", times = at(0, 0.65, 1), values = { 1, 1, 0 } } } }
end

-- It rears up, swells and lunges, and swims on.
local function attack(seconds)
  local function at(...) return each({ ... }, function(share) return share * seconds end) end
  return clip { length = seconds, tracks = {
    { path = "Body", field = "phase", values = { 0, 3 } },
    { path = "Body", field = "scale", times = at(0, 0.3, 0.55, 1), values = { 1, 1.3, 0.9, 1 }, ease = "InOutSine" },
    { path = "Body", field = "position.x", times = at(0, 0.3, 0.55, 1), values = { 0, -30, 60, 0 }, ease = "InOutSine" } } }
end

-- A fish of a species row: `drawing`, `swim`, `kind`, `golden`; `attacks` gives it the clip "Attack", played on
-- its trigger of that name, and `death` a clip of its own for "Dead", made for that many seconds.
function models.fish(name, fish, picture)
  local size, swim = fish.drawing.size, fish.swim
  local height = 10 + size[1] * 0.05
  local transitions = { { from = "Swim", to = "Dead", on = "Dead" } }
  local clips = { Swim = clip { length = swim.beat, loop = true, tracks = { { path = "Body", field = "phase", values = { 0, 1 } } } },
                  Dead = (fish.death or death)(0.7 + 0.25 * fish.kind) }
  if fish.attacks then
    clips.Attack = attack(1.2)
    table.insert(transitions, { from = "Swim", to = "Attack", on = "Attack" })
    table.insert(transitions, { from = "Attack", to = "Swim", atEnd = true })
    table.insert(transitions, { from = "Attack", to = "Dead", on = "Dead" })
  end
  template(name, node {
    BoxCollider { size = { math.max(size[1], SMALLEST_TARGET), math.max(size[2] * 0.7, SMALLEST_TARGET), THICKNESS } },
    Animator { defaultClip = "Swim", transitions = transitions, clips = clips },
    node { name = "Body",
      SwimmingFigure { picture = picture, sway = swim.sway, flap = swim.flap, waves = swim.waves,
                       columns = swim.columns or (fish.kind == 1 and 5 or 10), shadowOffset = { height * 0.6, -height } },
      fish.golden and kit.Sparkle { size = { size[1] * 0.8, size[2] * 0.45 }, count = 10 } } })
end

local JUMP_SECONDS = 0.7

local function coin(n)
  local function spin(lean, seconds)
    return clip { length = seconds, loop = true, tracks = {
      { path = "Face", field = "scale.x", values = { 1, 0.15, 1 }, eases = { "InSine", "OutSine" } },
      { path = "Face", field = "rotation.z", values = { lean, lean } } } }
  end
  local clips = { Spin = spin(0, 0.3 + 0.02 * n), Right = spin(-18, 0.3), Left = spin(18, 0.3), Up = spin(0, 0.22),
                  Down = spin(0, 0.22) }
  return node { name = "Coin" .. n, node { name = "Face", Sprite { picture = "coin" } },
    Animator { defaultClip = "Spin", clips = clips,
               transitions = each({ "Right", "Left", "Up", "Down" }, function(way) return { to = way, on = way } end) } }
end

function models.coins()
  for _, count in ipairs { 3, 5, 10 } do
    local jumps = {}
    for n = 1, count do
      local angle, reach = n * 2.4, 24 * math.sqrt(n)
      local x, y, path = math.cos(angle) * reach * 1.3, math.sin(angle) * reach * 0.8, "Coin" .. n
      table.insert(jumps, { path = path, field = "position.x", values = { 0, x }, ease = "OutCubic" })
      table.insert(jumps, { path = path, field = "position.y", times = { 0, 0.22, 0.45, 0.57, JUMP_SECONDS },
                            values = { 0, y + 70, y, y + 18, y }, eases = { "OutQuad", "InQuad", "OutQuad", "InQuad" } })
    end
    template("Coins" .. count, node { each(count, coin),
      Animator { defaultClip = "Rest", transitions = { { to = "jump_anim", on = "Jump" } },
                 clips = { Rest = clip { length = 1 }, jump_anim = clip { length = JUMP_SECONDS, tracks = jumps } } } })
  end
end

return models
