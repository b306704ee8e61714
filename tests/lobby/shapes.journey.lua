-- The lobby's windows whose words and figures say what a player pays and gets, in both languages, on the
-- squarest and the widest screen: the world chat's price, the safe box's typed amount and its slider, the gain
-- pop-up's figures in one form, and the lucky wheel's winners.
local ranks = require "lobby.profile.ranks.steps"
local wallet = require "lobby.wallet.steps"

local WORDS = {
  [10] = { chat = "10 chips a line", free = "Ready" },
  [40] = { chat = "每条10筹码", free = "可领取" },
}

sign_in_as_guest()
wallet.first_safe_box_password()
for _, number in ipairs { 10, 40 } do
  ranks.switch_language(number)
  local words, tongue = WORDS[number], number == 10 and "en" or "zh"
  for _, size in ipairs { { 1024, 768, "4x3" }, { 1600, 720, "20x9" } } do
    screen(size[1], size[2])
    wait(0.5)
    local function look(name) shot(("lobby/%s-%s-%s"):format(name, tongue, size[3])) end

    tap "MainPage/WorldChat"
    wait_for_text_containing("chatWorld/Input", words.chat)
    wait(0.4)
    look "world-chat"
    tap "chatWorld/Close"
    wait_for_gone "chatWorld/Input"

    tap "MainPage/SafeBox"
    wait_for "BankWindow/Bank/Amounts/Deposit"
    tap "BankWindow/Deposit"
    driver.type "25000"
    frames(1)
    wait(0.4)
    look "safe-box"
    tap "BankWindow/Close"
    wait_for_gone "BankWindow"

    in_client [[local gain = Hall.getChips()
      gain.chipsType, gain.Basechips, gain.Extrachips, gain.Viplevel = "get", 1200000, 36000, 3
      Hall.UIManager.Show("GetChip", gain)]]
    wait(0.3)
    look "gain"
    wait_for_gone("GetChip", 3)

    tap "MainPage/Wheel"
    wait_for_text("RotatePlateWindow/Free/Time", words.free)
    wait_until(function() return text "RotatePlateWindow/Notice1/Line" ~= "" end, "everybody's wins")
    wait(0.4)
    look "lucky-wheel"
    tap "RotatePlateWindow/Close"
    wait_for_gone "RotatePlateWindow/Free"
  end
  screen(1334, 750)
end
