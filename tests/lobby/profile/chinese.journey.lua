-- The profile in Simplified Chinese, for the pictures: the captions that code sets follow the language.
local steps = require "lobby.profile.steps"

language(40)
sign_in_with_account()
steps.open_own()
expect(text "PlayerInfo/Security/SetSafeCode/Label", "设置")
expect(text "PlayerInfo/Sign/Placeholder", "个性签名")
steps.look "zh-player-info"
tap "PlayerInfo/Main/Edit"
wait(0.5)
steps.look "zh-edit"

-- The bag's items are named in Chinese.
tap "PlayerInfo/EditPanel/Return"
wait(0.5)
tap "PlayerInfo/Security/Bag"
wait_for_text("PlayerInfo/BagPanel/2/Name", "普通小车")
steps.look "zh-bag"
tap "PlayerInfo/BagPanel/2/UseBtn"
steps.toast "使用成功"
tap "PlayerInfo/BagPanel/Back"
wait_for "PlayerInfo/Security/Overview"
