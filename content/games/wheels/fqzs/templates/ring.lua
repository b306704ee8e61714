-- The centre ring of animal models: twenty models standing on plinths round a turning stage in the
-- park, in a space of their own far below the table and on their own layer, which a perspective camera draws
-- into the picture "RingView" shows. A model's name is the result id it carries.

local LAYER = 27
local PIXELS = { 1200, 600 }
local R = 430
local MODEL = 132
local CAMERA = { 0, 330, -1230 }
local TILT = 15
local VIEW_ANGLE = 30

-- Two of each animal, each shark once and the house's two results across the ring from each other.
local RING = { 100, 0, 1, 4, 5, 8, 6, 7, 9, 10, -100, 0, 1, 4, 5, 88, 6, 7, 9, 10 }

-- The dance of the drawn animal while it is raised.
local function animator()
  return Animator { defaultClip = "Idle", playOnEnable = true,
    clips = {
      Idle = clip { length = 1, loop = true, tracks = { { field = "rotation.z", times = { 0, 1 }, values = { 0, 0 } } } },
      Dance = clip { length = 0.8, loop = true, tracks = {
        { field = "rotation.z", times = { 0, 0.2, 0.6, 0.8 }, values = { 0, 9, -9, 0 }, ease = "InOutSine" } } } },
    transitions = { { from = "Idle", to = "Dance", on = "isActivity", fade = 0.1 },
                    { from = "Dance", to = "Idle", off = "isActivity", fade = 0.1 } } }
end

local function model(id)
  -- The house paying all shows its bag at a scale of its own, which shrinks while its coins burst.
  local pays = id == -100
  local size = pays and MODEL / 0.15 or MODEL
  local effect = pays and kit.Burst { name = "Effect", size = 1400, count = 22, color = "gold", active = false }
                       or node { name = "Effect", active = false }
  return node { name = tostring(id), bind = "FqzsMidRotaAnim.modelObj[]",
    node { name = "Stand",
      kit.Image { "model_" .. id, name = "Animal", size = size, scale = pays and 0.15 or 1, at = { 0, MODEL / 2 + 6 },
        effect, animator() } },
    kit.Image { "plinth_" .. id, name = "Plinth", size = { 120, 56 }, at = { 0, 14 }, rotation = { TILT, 0, 0 } },
    kit.Glow { name = "Highlight", size = 240, color = "#fff3b0", alpha = 0.45, at = { 0, MODEL / 2 + 6, 80 }, active = false },
    (id == 100 or id == -100) and kit.Image { "noto:sparkles", name = "Mark", size = 60, at = { 62, MODEL + 10 },
                                              kit.Pulse { scale = 1.15, seconds = 0.8 } }
      or node { name = "Mark", active = false } }
end

local models = {}
for _, id in ipairs(RING) do table.insert(models, model(id)) end

template("FqzsModelRoot", node { name = "FqzsModelRoot",
  FqzsMidRotaAnim { r = R, jumpHeight = 46, ringPixels = PIXELS,
                    -- Degrees a slowing step turns, by the slowing's own count of 0.02 a step.
                    curve = { { 0, 7 }, { 0.6, 4 }, { 1.4, 1.6 }, { 2.2, 0.5 } } },
  kit.Image { name = "RingView", bind = "FqzsMidRotaAnim.ringView", size = PIXELS },
  node { name = "RingSpace", at = { 0, -20000 }, layer = LAYER,
    node { name = "RingCamera", bind = "FqzsMidRotaAnim.ringCamera", at = CAMERA, rotation = { TILT, 0, 0 },
      Camera { orthographic = false, fieldOfView = VIEW_ANGLE, farClip = 5000, layerMask = 1 << LAYER } },
    node { name = "LookAt", bind = "FqzsMidRotaAnim.lookAtTrans", rotation = { TILT, 0, 0 } },
    node { name = "Stage", at = { 0, -16 },
      MeshRenderer { shape = { kind = "Cylinder", size = { 2 * R + 260, 30, 2 * R + 260 }, columns = 64 },
                     material = { shader = "Lit" }, color = "#e8c46a" } },
    node { name = "Lawn", at = { 0, 2 },
      MeshRenderer { shape = { kind = "Cylinder", size = { 2 * R - 170, 8, 2 * R - 170 }, columns = 48 },
                     material = { shader = "Lit" }, color = "#6fcf55" } },
    node { name = "CenterLight", bind = "FqzsMidRotaAnim.centerLightEffect", at = { 0, 120 }, active = false,
      kit.Glow { size = 56, color = "#fff3b0", alpha = 0.7 } },
    node { name = "Ring", bind = "FqzsMidRotaAnim.rotaTrans", models } } })
