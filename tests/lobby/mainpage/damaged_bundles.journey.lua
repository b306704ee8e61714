-- A game of several bundles that all arrive damaged: the dialog comes once every one of them has had its own
-- tries, and after the server's copies are mended one OK opens the game. In Chinese, whose dialog says the same.
local slots = require "games.slots.steps"
local BUNDLES = { "slotsres", "shzslotsres", "pokercardsres", "csdslotsres", "wszbslotsres" }

language(40)
slots.use(slots.ONE_LINE)
sign_in_as_guest()
for _, bundle in ipairs(BUNDLES) do spoil(bundle .. ".assetBundle", { corrupt = true }) end
slots.tap_room_tile(slots.ONE_LINE.room)
wait_for_gone("MainPage/Games/Download", 30)
slots.tap_room_tile(slots.ONE_LINE.room)
wait_for_text_containing("OperaPopUp", "已损坏", 60)
expect(scene(), "Loading_Scene")
expect(shown "OperaPopUp/=返回", true)
shot "mainpage/damaged-bundles"

mend()
tap "OperaPopUp/=确定"
wait_until(function() return scene() == slots.SCENE end, "the machine", 60)
expect(shown "OperaPopUp", false)
slots.wait_for_idle()
