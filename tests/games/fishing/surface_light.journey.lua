-- The light under the surface lies along the screen's top at every shape, from a 4:3 tablet to a 20:9 phone,
-- wholly on the screen, where it fades out downwards: at each table of the Sea King's line.
local tables = {
  { mode = "SeaKing", window = "SeaKingWindow/Seat0/SeaKingCannon" },
  { mode = "JinChan", window = "JinChanWindow/Seat0/JinChanCannon" },
  { mode = "NewJinChan", window = "NewJinChanWindow/Seat0/NewJinChanCannon" },
}

local LIGHT = 44 -- design units high

sign_in_as_guest()
for _, at in ipairs(tables) do
  sandbox[at.mode:lower()] { calm = true, luck = 0 }
  enter_game(at.mode)
  wait_for(at.window)
  for _, shape in ipairs { { 1024, 768 }, { 1334, 750 }, { 1600, 720 } } do
    screen(shape[1], shape[2])
    wait(0.3)
    -- Design units to the pixel: the design screen of 1334 by 750 fits the screen.
    local units = math.max(1334 / shape[1], 750 / shape[2])
    local top = find("Sea/Surface").localPosition[2] + LIGHT / 2
    assert(math.abs(top - shape[2] * units / 2) < 1,
           ("%s at %dx%d: the light's top lies at %.1f, not at the screen's"):format(at.mode, shape[1], shape[2], top))
  end
  screen(1334, 750)
  tap(at.mode == "NewJinChan" and "NewJinChanWindow/Back" or at.window:match "^[^/]+" .. "/Back")
  wait_for_lobby()
end
