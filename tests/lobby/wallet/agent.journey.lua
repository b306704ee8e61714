-- The agent system: becoming an agent and the invitation code, the players below and a share for one of them,
-- the days of flow, and a commission cash-out within nine tenths of what is available.
local steps = require "lobby.wallet.steps"
local toast, look, last = steps.toast, steps.look, steps.last

local function tab(number) tap(("UnlimitWindow/Tab%d/Button"):format(number)) end
local function number(path) return tonumber((text(path):gsub(",", ""))) end

sign_in_as_guest()
local me = sandbox.account {}
tap "MainPage/Agent"
expect(wait_for_sent "MSGID_REQUEST_UNLIMITELIST_REQ", {})

-- A player becomes an agent, and the code leads to the registration page with the player's id.
tab(1)
wait_for_text("UnlimitWindow/txt_myid", tostring(me.id))
tap "UnlimitWindow/Trader"
wait_for "UnlimitWindow/Code/QRCode"
wait_for_gone "UnlimitWindow/Trader"
frames(3)
local folder = in_client "return Hall.GlobalVariable.PersistentDataPath"
local scan = io.popen(("zbarimg --quiet --raw '%s/UnlimitMaCode%d.jpg' 2>/dev/null"):format(folder, me.id))
local decoded = scan:read "*a"
scan:close()
expect(decoded:match "^(.-)%s*$", in_client "return Hall.GlobalVariable.webRegisterUrl" .. me.id)
look "agent-promotion"

-- The players below, the larger team flow first; a share above the agent's own is refused.
tab(2)
wait_for "UnlimitWindow/Player1/Id"
assert(number "UnlimitWindow/Player1/Team" >= number "UnlimitWindow/Player2/Team", "not by team flow")
expect(text "UnlimitWindow/Player1/Kind/Word", "Player")
-- Every heading at one size: none is shrunk to fit its column.
for index, heading in ipairs(find_all "UnlimitWindow/MyPlayers/Heading*") do
  expect({ index, field(heading, "Label", "printedSize")[2] },
         { index, field("UnlimitWindow/MyPlayers/Heading1", "Label", "printedSize")[2] })
end
look "agent-players"
local pager = screen_extent "UnlimitWindow/MyPlayers/Pager"
local child = text "UnlimitWindow/Player2/Id"
type_into("UnlimitWindow/Search", "12345")
tap "UnlimitWindow/Find"
toast "No player below you"
type_into("UnlimitWindow/Search", child)
tap "UnlimitWindow/Find"
wait_for_text("Found/FoundPlayer/Id", child)
tap "Found/OK"
tap "UnlimitWindow/Player2/Kind"
wait_for_text("ShareDialog/ChildId", child)
type_into("ShareDialog/Share", "50")
tap "ShareDialog/Set"
toast "above your own"
type_into("ShareDialog/Share", "20")
tap "ShareDialog/Set"
expect(wait_for_sent "MSGID_REQUEST_UNLIMITSETAWARD_REQ", { rewardpercent = 20 })
toast "share is set"
wait_for_gone "ShareDialog"

-- The days, newest first, and the commission of each.
tab(3)
wait_for "UnlimitWindow/Performance/Day1"
expect(text "UnlimitWindow/Performance/Pager/Page", "1/2")
-- The pager keeps still as the tabs change.
expect(screen_extent "UnlimitWindow/Performance/Pager", pager)
tab(4)
wait_for_text("UnlimitWindow/Commission/Day1/State", "Pending")
expect(text "UnlimitWindow/Commission/Day2/State", "Paid")
look "agent-commission"

-- Nine tenths of 12,000 chips may be cashed out, and no more.
tab(5)
wait_for_text("UnlimitWindow/txt_canexchahge", "12,000")
tap "UnlimitWindow/Apply"
wait_for_text("CashOutDialog/Available", "12,000")
tap "CashOutDialog/Card"
toast "not open yet"
type_into("CashOutDialog/Amount", "10801")
tap "CashOutDialog/Exchange"
toast "90%"
type_into("CashOutDialog/Amount", "10800")
tap "CashOutDialog/Exchange"
expect(wait_for_sent "MSGID_REQUEST_UNLIMITEEXCHANGE_REQ", { moneyNum = 10800 * 1000, exchangeType = 3 })
toast "on its way"
wait_for_text("UnlimitWindow/txt_canexchahge", "1,200")
expect(text "UnlimitWindow/txt_hasexchange", "10,800")
wait_for_text("UnlimitWindow/CashOut1/Money", "10,800")
expect(text "UnlimitWindow/CashOut1/Account", tostring(me.id))
expect(sandbox.account {}.chips, me.chips + 10800 * 1000)
look "agent-cash-outs"
expect(screen_extent "UnlimitWindow/CashOuts/Pager", pager)
sparks_cover_no_words("UnlimitWindow/Glow", "UnlimitWindow")
steps.sparks_clear_of("UnlimitWindow", "Glow", "Close")
tap "UnlimitWindow/Close"
steps.main_page_agrees()
