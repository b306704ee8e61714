-- Banking: the queue's panel, the player queued and then banker for two rounds with the banker's balance,
-- a step down refused while bets are open, and the table's own banker back after it.
local steps = require "games.cards.niuniu.steps"

steps.enter {}
tap "Niuniu/OpenQueue"
wait_for "Niuniu/Queue/Card/Body/Join"
wait(0.6)
-- The chips to bank are whole chips without grouping, and a fraction as far as it goes.
expect(text "Niuniu/Queue/Card/Body/Limit", "2000")
shot "cards/niuniu/queue"
push("BaiRenNiuNiu", "MSGID_NIUNIU_GET_ZHUANG_LIST_PLAYER", { ZhuangChipLimit = 2500500 })
wait_for_text("Niuniu/Queue/Card/Body/Limit", "2500.5", 2)
tap "Niuniu/Queue/Card/Body/Join"
expect(wait_for_sent "MSGID_NIUNIU_SIT_DOWN", { Index = 0 })
wait_for_text_containing("OperaAlert", "queue")
wait_for("Niuniu/Queue/Card/Body/Leave", 5)
wait_for_text("Niuniu/Queue/Card/Body/Lines/Line/Name", sandbox.account {}.name, 5)
tap "Niuniu/Queue/Card/Close"

-- The next round's start gives the player the banker's seat.
local me = sandbox.account {}
wait_for_text("Niuniu/Banker/Name", me.name, 40)
wait_for("Niuniu/StepDown", 5)
wait_for_text("Niuniu/Banker/Rounds/Label", "1/10", 5)
steps.wait_for_betting()
shot "cards/niuniu/banking"

-- Bets are refused to the banker; the step down waits for the round's end.
tap "Niuniu/StepDown"
wait_for_text_containing("OperaAlert", "after this round")
steps.wait_for_balance()
shot "cards/niuniu/banker-balance"
steps.expect_wallet()

steps.wait_for_betting()
wait_for_text("Niuniu/Banker/Rounds/Label", "2/10", 5)
steps.wait_for_balance()
steps.expect_wallet()
-- The balance takes every tap until it closes.
expect(touchable "Niuniu/StepDown", nil)
tap "Niuniu/Balance/Close"
tap "Niuniu/StepDown"
wait_for_text("Niuniu/Banker/Name", "牛大人", 10)
wait_for("Niuniu/OpenQueue", 5)
shot "cards/niuniu/stepped-down"
steps.expect_wallet()
