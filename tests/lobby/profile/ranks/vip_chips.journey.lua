-- The VIP gift and the VIP extra reward: an offer, a refusal and a claim of each.
local steps = require "lobby.profile.ranks.steps"
local look, toast = steps.look, steps.toast

sign_in_as_guest()
local me = sandbox.account {}
in_client [[Hall.UIManager.Show("VipGiveChips", 3000)]]
wait_for_text_containing("VipGiveChips/Offer", "3000 chips")
look "vip-gift"
-- Below VIP 1 the gate refuses; the window goes all the same.
tap "VipGiveChips/Collect"
toast "VIP level is too low"
wait_for_gone "VipGiveChips/Offer"

sandbox.account { vip = 3 }
in_client "Hall.PublicProxy.sendShortDataReq()"
tap "MainPage/More"
tap "MoreMenu/VipGiveChips"
tap "VipGiveChips/Collect"
wait_for "GetChip"
wait_for_gone "VipGiveChips/Offer"
expect(sandbox.account {}.chips, me.chips + 3000 * 1000)
wait_for_gone "GetChip"

-- The extra reward is shown in chips, grouped by three.
for amount, shown in pairs { [9999000] = "9,999", [12345000] = "12,345", [1500] = "1.5" } do
  in_client(("Hall.HallData.VipExtraChips = %d"):format(amount))
  in_client [[Hall.UIManager.Show("VipExtraChips")]]
  wait_for_text("VipExtraChips/Amount", shown)
  tap "VipExtraChips/Close"
  wait_for_gone "VipExtraChips/Amount"
end

-- Nothing is waiting yet: refused, and the window stays.
in_client [[Hall.UIManager.Show("VipExtraChips")]]
tap "VipExtraChips/Collect"
toast "cannot collect any more"
expect(shown "VipExtraChips/Amount", true)
tap "VipExtraChips/Close"

sandbox.vip_extra { chips = 25000 * 1000 }
wait_until(function() return in_client "return Hall.HallData.VipExtraChips" == 25000000 end, "the extra reward")
tap "MainPage/More"
tap "MoreMenu/VipExtraChips"
wait_for_text("VipExtraChips/Amount", "25,000")
look "vip-extra"
tap "VipExtraChips/Collect"
wait_for "GetChip"
wait_for_gone "VipExtraChips/Amount"
expect(in_client "return Hall.HallData.VipExtraChips", 0)
