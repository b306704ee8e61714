-- A picture from the device becomes the avatar: moved and scaled in the editor, uploaded, and then shown on the
-- main page. A failed upload says so and leaves the editor open.
local steps = require "lobby.profile.steps"

sign_in_with_account()
steps.open_own()
tap "PlayerInfo/Main/Edit"
wait(0.5)
tap "PlayerInfo/EditPanel/Photos"
wait_for "AvatarEditor/Mask"
expect(device_calls()[#device_calls()], "PickImage avatar")

-- One finger moves the picture, two scale it.
press_at(667, 375)
slide(120, 60)
release()
local moved = find("AvatarEditor/Picture").localPosition
assert(moved[1] > 100 and moved[2] > 50, "the picture follows the finger: " .. describe(moved))
press_at(600, 375, 0)
press_at(734, 375, 1)
slide(-67, 0, 0)
slide(67, 0, 1)
release(1)
release(0)
local scale = find("AvatarEditor/Picture").localScale
assert(scale[1] > 1.9 and scale[1] < 2.1, "the picture grows with the fingers' distance: " .. describe(scale))
steps.look "avatar-editor"

spoil("/vostrima/upload", { status = 500, times = 1 })
local modified = #sent "MSGID_MODIFYUSERDATA_REQ"
tap "AvatarEditor/OK"
steps.toast "could not be uploaded"
expect(shown "AvatarEditor", true)
expect(#sent "MSGID_MODIFYUSERDATA_REQ", modified)

tap "AvatarEditor/OK"
wait_for_gone "AvatarEditor"
local address = sandbox.url "/vostrima/Avatar/100001.png"
expect(steps.last "MSGID_MODIFYUSERDATA_REQ", { szUserHead = address })
expect(#fetched "/vostrima/upload", 2)
steps.toast "Your profile has been changed."
tap "PlayerInfo/EditPanel/Return"
tap "PlayerInfo/Close"
wait_for_gone "PopupRoot/PlayerInfo"
wait_until(function() return #fetched "/vostrima/Avatar/100001.png" > 0 end, "the main page to fetch the new avatar")
steps.look "avatar-on-main-page"
