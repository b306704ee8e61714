-- The picture check: a screen passes against its reference, and the same screen with a kit button one pixel
-- row lower, or three units to the side, fails it, with a picture of the change and the command that takes the
-- new picture.
start_bare()
preview "kitres:KitDialog"
shot "tools/kit-dialog"

local button = find("Dialog/=Cancel").parent
local place = button.localPosition
button.localPosition = { place[1], place[2] - 1, place[3] }
frames(1)
local failure = picture_differs "tools/kit-dialog"
assert(failure, "a button one pixel row lower went unnoticed")
for _, part in ipairs { "differs from its reference", "build/changed-pictures/tools/pictures/tools/kit-dialog.png",
                        "./hall shots --accept '^tools/pictures$'" } do
  assert(failure:find(part, 1, true), failure)
end

button.localPosition = { place[1] + 3, place[2], place[3] }
frames(1)
assert(picture_differs "tools/kit-dialog", "a button three units to the side went unnoticed")

button.localPosition = place
frames(1)
expect(picture_differs "tools/kit-dialog", nil)

-- A screen whose tiles sparkle passes after its stars have moved on: the check draws it without them.
preview "kitres:KitScreen"
shot "tools/kit-screen"
wait(1.2) -- a whole beat of the shop button's pulse
expect(picture_differs "tools/kit-screen", nil)
