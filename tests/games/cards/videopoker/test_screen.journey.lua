-- The doubling chain's test screen: a player who never goes on collects at the first level only.
start_bare()
preview "vpres:VPTestScreen"
wait_for_text("VPTest/continueLabel/Value", "40%")
for _ = 1, 9 do tap "VPTest/ConDrc" end
wait_for_text("VPTest/continueLabel/Value", "0%")
tap "VPTest/Inc"
wait_for_text("VPTest/possiblityLabel/Value", "1%")
tap "VPTest/Play"
wait_until(function() return text "VPTest/playerTotalLabel/Value" ~= "" end, "the run", 30)
for level = 2, 7 do expect(text("VPTest/star" .. level .. "Label/Value"), "0") end
local first = tonumber(text "VPTest/star1Label/Value")
expect(first > 520000 and first < 540000, true, "about 53% of the plays collected at the first level")
shot "videopoker/test-screen"
