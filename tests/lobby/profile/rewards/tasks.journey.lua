-- The day's tasks: their order, claims, the badge they leave, and a refusal.
local steps = require "lobby.profile.ranks.steps"
local wallet = require "lobby.wallet.steps"
local look, last, toast = steps.look, steps.last, steps.toast

sign_in_as_guest()
local me = sandbox.account {}
-- Two rewards wait: the tasks' dot says so from the start.
wait_for("MainPage/Tasks/Point", 5)
tap "MainPage/Tasks"
-- Claimable tasks first, then those in progress, then the claimed; each group by id.
wait_for_text("Task/Task1/Name", "Win 10 rounds of any game")
expect(text "Task/Task2/Name", "Spin the lucky wheel once")
expect(text "Task/Task3/Name", "Play 30 rounds of any game")
expect(text "Task/Task3/Progress", "12/30")
expect(math.abs(field("Task/Task3/Bar", "ProgressBar", "value") - 0.4) < 1e-6, true)
expect(text "Task/Task1/Reward", "2000 chips")
expect(shown "Task/Task1/Claim", true)
expect(shown "Task/Task3/Claim", false)
expect(text "Task/Task6/Done", "Done")
expect(field("Task/Task6/Bar", "ProgressBar", "value"), 1)
look "tasks"
-- The rows' words follow the language.
steps.switch_language(40)
wait_for_text("Task/Task1/Name", "任意游戏获胜10局")
expect(text "Task/Task1/Reward", "2000金币")
expect(text "Task/Task6/Done", "已完成")
look "zh-tasks"
steps.switch_language(10)
wait_for_text("Task/Task1/Name", "Win 10 rounds of any game")

-- A claim shows the reward, and the balance follows it; the badge stays while another task waits.
expect(in_client "return Hall.RedPointUtil.taskPoint", 1)
tap "Task/Task1/Claim"
wait_for "GetChip"
expect(last "MSGID_GETTASKAWARD_REQ", { iUserID = me.id, itaskID = 1 })
wait_for_text("Task/Task1/Done", "Done")
expect(shown "Task/Task1/Claim", false)
expect(sandbox.account {}.chips, me.chips + 2000 * 1000)
expect(in_client "return Hall.RedPointUtil.taskPoint", 1)
wait_for_gone "GetChip"
wait_for_text("MainPage/Chips/Value", wallet.shown_chips(me.chips + 2000 * 1000), 5)

-- A refusal is told, and changes nothing.
reply_next("MSGID_GETTASKAWARD_REQ", "MSGID_GETTASKAWARD_RES", { iResultId = 10001, itaskID = 5 })
tap "Task/Task2/Claim"
toast "did not work"
expect(shown "Task/Task2/Claim", true)
expect(in_client "return Hall.RedPointUtil.taskPoint", 1)

tap "Task/Task2/Claim"
wait_for "GetChip"
wait_for_text("Task/Task2/Done", "Done")
expect(in_client "return Hall.RedPointUtil.taskPoint", 0)
tap "Task/Close"
wait_for_gone "Task/Task1"
-- Nothing waits any longer: the dot is gone, and the balance holds both rewards.
wait_for_gone("MainPage/Tasks/Point", 5)
wallet.main_page_agrees()
