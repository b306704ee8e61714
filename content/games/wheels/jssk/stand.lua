-- The wheel's stand in triangles: a drum with a gold rim and bulbs, spokes round a capped hub, and the base with
-- the two legs that carry it. Each maker returns a mesh, y up, facing a camera that looks along z.
local stand = {}

local GOLD = { 1, 0.8, 0.34 }
local DARK_GOLD = { 0.72, 0.42, 0.1 }
local FACE_MIDDLE = { 0.5, 0.24, 0.78 }
local FACE_EDGE = { 0.2, 0.06, 0.36 }
local BULBS = { { 1, 0.98, 0.85 }, { 1, 0.58, 0.3 } }
local RUBY = { 0.82, 0.12, 0.24 }

local Builder = {}
Builder.__index = Builder

local function builder() return setmetatable({ positions = {}, normals = {}, colors = {}, triangles = {} }, Builder) end

function Builder:vertex(p, n, c)
  table.insert(self.positions, p)
  table.insert(self.normals, n)
  table.insert(self.colors, c)
  return #self.positions - 1
end

-- Corners run clockwise as seen from the side that shows: a solid's other side is not drawn.
function Builder:triangle(a, b, c)
  table.insert(self.triangles, a)
  table.insert(self.triangles, b)
  table.insert(self.triangles, c)
end

function Builder:quad(a, b, c, d)
  self:triangle(a, b, c)
  self:triangle(a, c, d)
end

function Builder:mesh()
  return mesh { positions = self.positions, normals = self.normals, colors = self.colors, parts = { self.triangles } }
end

local function turned(p, degrees)
  local a = math.rad(degrees)
  local c, s = math.cos(a), math.sin(a)
  return { p[1] * c - p[2] * s, p[1] * s + p[2] * c, p[3] }
end

local function plus(p, q) return { p[1] + q[1], p[2] + q[2], p[3] + q[3] } end

-- A box of `size` about `at`, turned about z by `turn` degrees.
function Builder:box(at, size, colour, turn)
  turn = turn or 0
  local h = { size[1] / 2, size[2] / 2, size[3] / 2 }
  local faces = {
    { { 0, 0, -1 }, { -1, 1, -1 }, { 1, 1, -1 }, { 1, -1, -1 }, { -1, -1, -1 } },
    { { 0, 0, 1 }, { 1, 1, 1 }, { -1, 1, 1 }, { -1, -1, 1 }, { 1, -1, 1 } },
    { { 1, 0, 0 }, { 1, 1, -1 }, { 1, 1, 1 }, { 1, -1, 1 }, { 1, -1, -1 } },
    { { -1, 0, 0 }, { -1, 1, 1 }, { -1, 1, -1 }, { -1, -1, -1 }, { -1, -1, 1 } },
    { { 0, 1, 0 }, { -1, 1, 1 }, { 1, 1, 1 }, { 1, 1, -1 }, { -1, 1, -1 } },
    { { 0, -1, 0 }, { -1, -1, -1 }, { 1, -1, -1 }, { 1, -1, 1 }, { -1, -1, 1 } } }
  for _, face in ipairs(faces) do
    local normal = turned(face[1], turn)
    local corners = {}
    for i = 2, 5 do
      local k = face[i]
      corners[i - 1] = self:vertex(plus(at, turned({ k[1] * h[1], k[2] * h[2], k[3] * h[3] }, turn)), normal, colour)
    end
    self:quad(corners[1], corners[2], corners[3], corners[4])
  end
end

-- A drum about the z axis, from `front` to `back`: its wall, and a front face that darkens towards the edge.
function Builder:drum(radius, front, back, wall, middle, edge, columns)
  local centre = self:vertex({ 0, 0, front }, { 0, 0, -1 }, middle)
  local rim, ring = {}, {}
  for i = 0, columns do
    local a = 2 * math.pi * i / columns
    local x, y = math.cos(a), math.sin(a)
    rim[i] = self:vertex({ radius * x, radius * y, front }, { 0, 0, -1 }, edge)
    ring[i] = { self:vertex({ radius * x, radius * y, front }, { x, y, 0 }, wall),
                self:vertex({ radius * x, radius * y, back }, { x, y, 0 }, wall) }
  end
  for i = 0, columns - 1 do
    self:triangle(centre, rim[i + 1], rim[i])
    self:quad(ring[i][1], ring[i + 1][1], ring[i + 1][2], ring[i][2])
  end
end

-- A grid of (outer + 1) by (inner + 1) corners, placed by `place(u, v)` with both from 0 to 1, stitched into quads;
-- `flipped` turns them round when the grid runs the other way.
function Builder:surface(outer, inner, colour, place, flipped)
  local first = #self.positions
  for i = 0, outer do
    for j = 0, inner do
      local p, n = place(i / outer, j / inner)
      self:vertex(p, n, colour)
    end
  end
  for i = 0, outer - 1 do
    for j = 0, inner - 1 do
      local a = first + i * (inner + 1) + j
      local b = a + inner + 1
      if flipped then self:quad(a, a + 1, b + 1, b) else self:quad(a, b, b + 1, a + 1) end
    end
  end
end

-- A ring of round section about the z axis, standing at depth `z`.
function Builder:torus(major, minor, z, colour, columns, sides)
  self:surface(columns, sides, colour, function(u, v)
    local a, b = 2 * math.pi * u, 2 * math.pi * v
    local n = { math.cos(a) * math.cos(b), math.sin(a) * math.cos(b), math.sin(b) }
    return { (major + minor * math.cos(b)) * math.cos(a), (major + minor * math.cos(b)) * math.sin(a), z + minor * math.sin(b) }, n
  end)
end

-- The front half of a ball about `at`, facing the camera.
function Builder:dome(at, radius, colour, columns, rows)
  self:surface(rows, columns, colour, function(u, v)
    local b, a = (math.pi / 2) * u, 2 * math.pi * v
    local n = { math.cos(a) * math.sin(b), math.sin(a) * math.sin(b), -math.cos(b) }
    return plus(at, { n[1] * radius, n[2] * radius, n[3] * radius }), n
  end, true)
end

-- The drum behind the ring of icons, its rim and bulbs, twelve spokes and the capped hub.
function stand.wheel(rim)
  local b = builder()
  b:drum(rim, 4, 46, DARK_GOLD, FACE_MIDDLE, FACE_EDGE, 72)
  b:torus(rim, 15, 0, GOLD, 96, 10)
  b:torus(rim - 98, 6, 0, GOLD, 72, 8)
  for i = 0, 23 do
    local p = turned({ rim, 0, -14 }, i * 15 + 7.5)
    b:dome(p, 7, BULBS[i % 2 + 1], 10, 4)
  end
  for i = 0, 11 do
    local turn = i * 30 + 15
    b:box(turned({ (rim - 98 + 62) / 2, 0, -1 }, turn), { rim - 98 - 62, 12, 6 }, GOLD, turn)
  end
  b:drum(62, -8, 4, DARK_GOLD, GOLD, DARK_GOLD, 40)
  b:torus(62, 6, -8, GOLD, 48, 8)
  b:dome({ 0, 0, -8 }, 34, RUBY, 28, 8)
  return b:mesh()
end

-- One leg, from the axle behind the drum down to a foot that stands `spread` to the side; -1 left, 1 right.
-- It is thin in depth: the model's object stretches it.
function stand.leg(side, height, spread)
  local b = builder()
  local length = math.sqrt(height * height + spread * spread)
  local turn = math.deg(math.atan(spread, height)) * side
  b:box(turned({ 0, -length / 2, 0 }, turn), { 34, length, 8 }, DARK_GOLD, turn)
  b:box(turned({ 0, -length / 2, -4.5 }, turn), { 12, length - 20, 1 }, GOLD, turn)
  b:box({ side * spread, -height, 0 }, { 74, 22, 10 }, GOLD)
  return b:mesh()
end

-- The stage the legs stand on: its top at the origin, its front reaching down below the screen.
function stand.base(width, depth)
  local b = builder()
  local tall = 220
  b:box({ 0, -tall / 2, 0 }, { width, tall, depth }, { 0.42, 0.1, 0.24 })
  b:box({ 0, 1, -depth / 2 + 5 }, { width + 8, 6, 12 }, GOLD)
  b:box({ 0, 1, depth / 2 - 5 }, { width + 8, 6, 12 }, DARK_GOLD)
  for _, side in ipairs { -1, 1 } do b:box({ side * (width / 2 - 2), 1, 0 }, { 10, 6, depth }, DARK_GOLD) end
  for i, y in ipairs { -18, -34, -120 } do
    b:box({ 0, y, -depth / 2 - 1 }, { width - 40, i == 1 and 8 or 4, 2 }, i == 1 and GOLD or DARK_GOLD)
  end
  return b:mesh()
end

return stand
