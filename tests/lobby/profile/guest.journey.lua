-- A guest may look at the profile but change nothing of it.
local steps = require "lobby.profile.steps"

sign_in_as_guest()
steps.open_own()
local guest = "Guests cannot do this"

type_into("PlayerInfo/Sign", "Hello")
tap "PlayerInfo/SaveSign"
steps.toast(guest)
tap "PlayerInfo/Security/BindPhone"
steps.toast(guest)
expect(shown "PlayerInfo/PhoneForm", false)
tap "PlayerInfo/Security/FindPassword"
steps.toast "Bind a phone number first."

tap "PlayerInfo/Main/Edit"
wait(0.5)
type_into("PlayerInfo/EditPanel/Nickname", "Newbie")
tap "PlayerInfo/EditPanel/Rename"
steps.toast(guest)
tap "PlayerInfo/Head9/Touch"
steps.toast(guest)
expect(shown "PlayerInfo/BuyHead", false)
expect(#sent "MSGID_MODIFYUSERDATA_REQ", 0)
