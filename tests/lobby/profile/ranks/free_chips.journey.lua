-- Online free chips: the countdown, a claim too early, the pop-up that slides in, and a claim.
local steps = require "lobby.profile.ranks.steps"
local look, toast = steps.look, steps.toast

sign_in_as_guest()
tap "MainPage/More"
tap "MoreMenu/FreeChips"
-- The first of the day's claims is ten minutes away.
wait_for_text("FreeChips/Time", "00:10:00")
wait_for_text("FreeChips/Time", "00:09:59")
expect(text "FreeChips/Amount", "500.00 chips")
expect(field("FreeChips/Point1", "Sprite", "spriteName"), "but_freechipspoint_1")
look "free-chips"
-- Tapping early says how long is left, and sends nothing.
tap "FreeChips/Claim"
toast "free chips in 00:09:5"
expect(#sent "MSGID_GET_FREECHIPS_REQ", 0)

-- The gate's next state restarts the countdown; at zero the button claims.
sandbox.free_chips { wait = 2 }
in_client "Hall.PublicProxy.RequestFreeInfo()"
wait_for_text("FreeChips/Time", "Ready to collect", 5)
expect(field("FreeChips/Claim", "Sprite", "spriteName"), "but_freechips_o")
-- The pop-up slides in once the wait measured from its state has passed.
wait_for "CanGetFreeChips/Offer"
expect(text "CanGetFreeChips/Word", "FREE")
look "free-chips-offer"
-- It belongs to the page: over the page it takes a tap, and a window opened over the page covers it.
tap "FreeChips/Close"
local offer = wait_until(function() return touchable "CanGetFreeChips/Offer" end, "the offer to take a tap", 5)
-- It covers no word of the page, at any shape: neither the notices' headings and lines nor the top players.
for _, shape in ipairs(require("app.shapes").SHAPES) do
  screen(shape[1], shape[2])
  wait(0.5)
  local badge = screen_extent "CanGetFreeChips/Offer"
  for _, words in ipairs { "NoticeBar/Slides/Notice*/Text", "NoticeBar/Slides/Lines", "Ranking/Heading", "Ranking/Place*" } do
    for _, part in ipairs(find_all("MainPage/" .. words)) do
      local extent = screen_extent(part)
      if extent and boxes_meet(badge, extent) then
        error(("at %dx%d the offer %s meets %s %s"):format(shape[1], shape[2], describe(badge), driver.path_of(part),
                                                          describe(extent)))
      end
    end
  end
end
screen(1334, 750)
tap "MainPage/More"
wait_for "MoreMenu/FreeChips"
assert(not touchable "CanGetFreeChips/Offer", "the offer lies over the menu opened after it")
tap "MoreMenu/FreeChips"
wait_for_text("FreeChips/Time", "Ready to collect", 5)
local before = sandbox.account {}.chips
tap "FreeChips/Claim"
wait_for "GetChip"
expect(sandbox.account {}.chips, before + 500000)
wait_for_gone "CanGetFreeChips/Offer"
wait_for_text("FreeChips/Time", "00:05:00")
expect(field("FreeChips/Point1", "Sprite", "spriteName"), "but_freechipspoint_2")
expect(text "FreeChips/Amount", "1,000.00 chips")

-- A refusal is told.
sandbox.free_chips { wait = 0 }
in_client "Hall.PublicProxy.RequestFreeInfo()"
wait_for_text("FreeChips/Time", "Ready to collect", 5)
reply_next("MSGID_GET_FREECHIPS_REQ", "MSGID_GET_FREECHIPS_RES", { iResultId = 10031 })
tap "FreeChips/Claim"
toast "not time yet"
tap "FreeChips/Close"

-- An offer that comes while a window is open lies under that window's veil, which goes on taking every tap.
in_client 'Hall.UIManager.Hide("CanGetFreeChips", true)'
tap "MainPage/Shop"
wait_for "Recharge/Close"
in_client "Hall.PublicProxy.RequestFreeInfo()"
wait_for "CanGetFreeChips/Offer"
wait(1)
assert(not touchable "CanGetFreeChips/Offer", "the offer lies under the shop's veil")
assert(not touchable "MainPage/Friends", "the page lies under the shop's veil")
local claims = #sent "MSGID_GET_FREECHIPS_REQ"
tap_at(offer.x, offer.y)
wait(0.5)
expect(#sent "MSGID_GET_FREECHIPS_REQ", claims)
expect(shown "Recharge", true)
look "free-chips-under-shop"
tap "Recharge/Close"
wait_until(function() return touchable "CanGetFreeChips/Offer" end, "the offer to take a tap", 5)
