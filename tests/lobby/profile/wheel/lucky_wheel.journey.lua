-- The lucky wheel: each wheel stops with the gate's slot under its pointer, the locks and refusals, the
-- records, and the offline simulator.
local steps = require "lobby.profile.ranks.steps"
local look, last, toast = steps.look, steps.last, steps.toast
local W = "RotatePlateWindow/"

local function angle(plate)
  local z = find(W .. plate .. "/Pointer").localEulerAngles[3]
  return (z % 360 + 360) % 360
end

local function spin(plate, slot, result)
  result.isSuccess, result.iRewardId = 1, slot
  result.iRewardCount, result.iTime, result.iChip = result.iCurRewardCount, 1781524800, 123456000
  reply_next("MSGID_TURNTABLE_REQ", "MSGID_TURNTABLE_RES", result)
  tap(W .. plate .. "/Start")
  wait(3.3)
  expect(math.abs(angle(plate) - (360 - 45 * slot) % 360) < 0.01, true)
  -- The lamp over the slot stays lit, and only it.
  expect(shown(W .. plate .. "/" .. slot .. "/Lit"), true)
  expect(#find_all(W .. plate .. "/Lit"), 1)
end

sign_in_as_guest()
local me = sandbox.account {}
tap "MainPage/Wheel"
wait_for_text(W .. "baiYinRotatePlate/0/Label", "1")
expect(text(W .. "baiYinRotatePlate/2/Lable1"), "No prize")
expect(text(W .. "baiYinRotatePlate/4/Lable1"), "Extra spins ×1")
wait_for_text(W .. "Free/Time", "Ready")
expect(text(W .. "Chips/Amount"), "100,000.00")
-- Everybody's wins write an amount as the own records do: "250K".
wait_until(function() return text(W .. "Notice1/Line") ~= "" end, "everybody's wins")
expect(text(W .. "Notice1/Line"):match "won %d+K on the" ~= nil, true)
look "lucky-wheel"

-- Silver: a free spin on slot 3, which pays chips.
spin("baiYinRotatePlate", 3, { RotateType = 0, iRewardType = 1, iCurRewardCount = "5", freeCount = 1,
                               turnFreeCount = 600 })
wait_for_text(W .. "RewardsShow/Label", "x5")
expect(field(W .. "RewardsShow/Icon", "Sprite", "spriteName"), field(W .. "baiYinRotatePlate/3/Icon", "Sprite", "spriteName"))
expect(last "MSGID_TURNTABLE_REQ", { isFree = 1, iTurnType = 0 })
expect(text(W .. "Chips/Amount"), "123,456.00")
expect(text(W .. "OwnRecords/Record1/Amount"), "5K")
wait_for_text_containing(W .. "Free/Time", "00:09:5")
look "lucky-wheel-silver"
tap(W .. "Collect")
-- The countdown runs: the silver wheel waits.
tap(W .. "baiYinRotatePlate/Start")
toast "Wait for the countdown"

-- Gold: a chip win shows the gold slot's own picture.
tap(W .. "Gold")
wait_for(W .. "HuangjinRotatePlate")
spin("HuangjinRotatePlate", 5, { RotateType = 1, iRewardType = 1, iCurRewardCount = "100" })
wait_for_text(W .. "RewardsShow/Label", "x100")
expect(field(W .. "RewardsShow/Icon", "Sprite", "spriteName"), field(W .. "HuangjinRotatePlate/5/Icon", "Sprite", "spriteName"))
expect(last "MSGID_TURNTABLE_REQ", { isFree = 0, iTurnType = 1 })
local still = find(W .. "RewardsShow/Anim").localEulerAngles[3]
wait(1)
expect(find(W .. "RewardsShow/Anim").localEulerAngles[3], still)
tap(W .. "Collect")

-- Diamond: the hammer, and the tabs and buttons wait while it turns.
tap(W .. "Diamond")
reply_next("MSGID_TURNTABLE_REQ", "MSGID_TURNTABLE_RES", { isSuccess = 1, RotateType = 2, iRewardId = 6,
  iRewardType = 2, iRewardCount = "5", iCurRewardCount = "5", iTime = 1781524900, iChip = 100000000 })
tap(W .. "zuanShiRotatePlate/Start")
wait(0.5)
tap(W .. "zuanShiRotatePlate/Start")
tap(W .. "Gold")
toast "The wheel is turning"
wait(3)
expect(#sent "MSGID_TURNTABLE_REQ", 3)
expect(math.abs(angle "zuanShiRotatePlate" - (360 - 45 * 6)) < 0.01, true)
wait_for_text(W .. "RewardsShow/Label", "x5")
look "lucky-wheel-diamond"
-- Behind a diamond prize the rays turn.
local function rays() return find(W .. "RewardsShow/Anim").localEulerAngles[3] end
local before = rays()
wait(2.5)
expect(math.abs(rays() - before) > 45, true)
tap(W .. "Collect")

-- A spin that did not happen is told, and the wheel may be spun again.
reply_next("MSGID_TURNTABLE_REQ", "MSGID_TURNTABLE_RES", { isSuccess = 0, RotateType = 2, iRewardId = 0,
  iRewardType = 1, iRewardCount = "0", iCurRewardCount = "0", iTime = 0, iChip = 0 })
tap(W .. "zuanShiRotatePlate/Start")
toast "did not work"
spin("zuanShiRotatePlate", 4, { RotateType = 2, iRewardType = 3, iCurRewardCount = "2" })
wait_for_text(W .. "RewardsShow/Label1", "Extra spins ×2")

-- Too few chips for a paid wheel: told, and nothing is sent.
sandbox.account { chips = 99999 }
in_client "Hall.PublicProxy.sendShortDataReq()"
wait(0.5)
local asked = #sent "MSGID_TURNTABLE_REQ"
tap(W .. "zuanShiRotatePlate/Start")
toast "Not enough chips. Please top up."
expect(#sent "MSGID_TURNTABLE_REQ", asked)

-- The big wins' tab; the chosen tab shows its own face, the other the cover that offers it.
local function chosen() return { own = not shown(W .. "Own/enable"), big = not shown(W .. "Big/enable") } end
expect(chosen(), { own = true, big = false })
tap(W .. "Big")
wait_for(W .. "BigRecords/Record1")
-- The newest is one that the lobby made up, on a wheel of its choosing.
local WHEELS = { ["Silver wheel"] = true, ["Gold wheel"] = true, ["Diamond wheel"] = true }
expect(WHEELS[text(W .. "BigRecords/Record1/Wheel")], true)
expect(chosen(), { own = false, big = true })
look "lucky-wheel-big-wins"
tap(W .. "Own")
expect(chosen(), { own = true, big = false })

-- With today's free spins used up, the badge says so; in Chinese, the wheel's own words are Chinese.
tap(W .. "Close")
wait_for_gone(W .. "Free")
sandbox.lucky_wheel { free = 0 }
steps.switch_language(40)
tap "MainPage/Wheel"
wait_for_text(W .. "Free/Time", "今日已领完")
expect(not touchable(W .. "baiYinRotatePlate/Start"), true)
expect(text(W .. "baiYinRotatePlate/2/Lable1"), "谢谢惠顾")
expect(text(W .. "baiYinRotatePlate/4/Lable1"), "再来1次")
tap(W .. "Big")
wait_for_text(W .. "BigRecords/Record1/Wheel", "钻石转盘")
look "zh-lucky-wheel"
tap(W .. "Close")
wait_for_gone(W .. "Free")
steps.switch_language(10)

-- Offline, the simulator answers in the gate's place.
in_client [[Simulator = Hall.Object.Create("Simulator"):AddComponent("RotatePlateTest")
  Simulator.freeCount = 1
  Hall.GlobalVariable.RotatePlateTestCode = true]]
asked = #sent "MSGID_TURNTABLE_GETFREECOUNT"
tap "MainPage/Wheel"
wait_for_text(W .. "Free/Time", "Ready")
expect(#sent "MSGID_TURNTABLE_GETFREECOUNT", asked)
tap(W .. "baiYinRotatePlate/Start")
toast "did not work"
in_client "Hall.GlobalVariable.RotatePlateTestCode = false"
tap(W .. "Close")
