-- With the on-screen console turned on, its button lies clear of the sign-in's and the lobby's top controls, on
-- the narrowest, the design and the widest screen, and it still opens the console.
settings { iOpenDebugTxt = true }

local SCREENS = { { 1024, 768 }, { 1334, 750 }, { 1667, 750 } }
local DESIGN_WIDTH, DESIGN_HEIGHT = 1334, 750

-- In pixels: the middle where a touch reaches it, and half its size.
local function box(path, scale)
  local middle = assert(touchable(path))
  local size = field(path, "Widget", "size")
  return { x = middle.x, y = middle.y, w = size[1] * scale / 2, h = size[2] * scale / 2 }
end

local function apart(a, b) return math.abs(a.x - b.x) >= a.w + b.w or math.abs(a.y - b.y) >= a.h + b.h end

local function all_clear(paths)
  for _, size in ipairs(SCREENS) do
    screen(size[1], size[2])
    frames(2)
    local scale = math.min(size[1] / DESIGN_WIDTH, size[2] / DESIGN_HEIGHT)
    local console = box("LogConsole/Open", scale)
    for _, path in ipairs(paths) do
      if not apart(console, box(path, scale)) then
        error(("at %dx%d the console's button covers %s"):format(size[1], size[2], path))
      end
    end
  end
end

wait_for_login_window()
all_clear { "AutoUpdate/Invite", "AutoUpdate/OpenFeedback" }

sign_in_as_guest()
all_clear { "MainPage/Chips/AddChips", "MainPage/Mail", "MainPage/Notices", "MainPage/Settings" }

tap "LogConsole/Open"
wait_for "LogConsole/Console"
