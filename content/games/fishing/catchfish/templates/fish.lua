-- The fish's models, the bullets, and the coins that jump out of a catch.
local gear = require "games.fishing.catchfish.gear"
local species = require "games.fishing.catchfish.species"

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

for _, fish in ipairs(species) do
  local size, swim = fish.drawing.size, fish.swim
  local height = 10 + size[1] * 0.05
  template(fish.name, node {
    BoxCollider { size = { math.max(size[1], SMALLEST_TARGET), math.max(size[2] * 0.7, SMALLEST_TARGET), THICKNESS } },
    Animator { defaultClip = "Swim", transitions = { { from = "Swim", to = "Dead", on = "Dead" } }, clips = {
      Swim = clip { length = swim.beat, loop = true, tracks = { { path = "Body", field = "phase", values = { 0, 1 } } } },
      Dead = death(0.7 + 0.25 * fish.kind) } },
    node { name = "Body",
      SwimmingFigure { picture = "fish_" .. fish.name, sway = swim.sway, flap = swim.flap, waves = swim.waves,
                       columns = swim.columns or (fish.kind == 1 and 5 or 10), shadowOffset = { height * 0.6, -height } },
      fish.golden and kit.Sparkle { size = { size[1] * 0.8, size[2] * 0.45 }, count = 10 } } })
end

for number in ipairs(gear.tiers) do
  for seat = 0, 3 do
    template(("Shot%d_%d"):format(number, seat),
             node { node { name = "Glow", at = { 0, -18 }, Sprite { picture = ("shot%d_%d"):format(number, seat) } } })
  end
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
