-- The safe box: a password first, then chips in and out, the remembered password, and the history.
local steps = require "lobby.wallet.steps"
local toast, look, last = steps.toast, steps.look, steps.last

sign_in_as_guest()
sandbox.account { chips = 5500, bank = 0 }
steps.refresh()
wait_for_text("MainPage/Chips/Value", "5.50")
tap "MainPage/SafeBox"
wait_for "BankWindow/SetPassword"
look "safe-box-password"

-- The password rule, one refusal after another.
local function try(password, repeated, words)
  type_into("BankWindow/NewPassword", password)
  type_into("BankWindow/Repeat", repeated)
  tap "BankWindow/SetPW"
  toast(words)
end
try("", "", "enter a password")
try("abc123", "", "repeat the password")
try("abc123", "abc124", "not the same")
try("123456", "123456", "letters and digits")
try("abcdefghi", "abcdefghi", "letters and digits")
type_into("BankWindow/NewPassword", "abc")
wait_for "BankWindow/Weak"
type_into("BankWindow/NewPassword", "abc123")
wait_for_gone "BankWindow/Weak"
type_into("BankWindow/Repeat", "abc123")
tap "BankWindow/SetPW"
toast "password is set"
wait_for "BankWindow/Bank/Amounts/Deposit"
expect(sandbox.safe_box {}, { password = "abc123" })

-- 5500 wire units on hand: six chips are too many, Max gives five, and five go in.
wait_for_text("BankWindow/OnHand/Value", "5.50")
-- The field starts at 0, which a typed amount takes the place of, and the slider follows what is typed.
expect(field("BankWindow/Deposit", "InputField", "text"), "0")
tap "BankWindow/Deposit"
driver.type "3"
frames(1)
expect(text "BankWindow/Deposit/Label", "3")
expect(math.abs(field("BankWindow/Share", "Slider", "value") - 3000 / 5500) < 0.001, true)
-- The slider moves under a finger, and the field with it.
drag("BankWindow/Share", -400, 0)
expect({ field("BankWindow/Share", "Slider", "value"), text "BankWindow/Deposit/Label" }, { 0, "0" })
type_into("BankWindow/Deposit", "6")
tap "BankWindow/Confirm"
toast "Not enough chips. Please top up."
tap "BankWindow/Max"
expect(text "BankWindow/Deposit/Label", "5")
tap "BankWindow/Confirm"
expect(wait_for_sent "MSGID_SAVING_CHIPS", { Chips = 5000 })
toast "Stored in the safe box: 5"
wait_for_text("BankWindow/Stored/Value", "5.00")
wait_for_text("BankWindow/OnHand/Value", "0.50")
expect(sandbox.account {}, { chips = 500, bank = 5000 })

-- A wrong password is refused and asked for again; the right one is then remembered.
tap "BankWindow/DrawTab"
wait_for "BankWindow/Draw"
type_into("BankWindow/Draw", "9")
tap "BankWindow/Confirm"
toast "does not hold that much"
type_into("BankWindow/Draw", "2")
tap "BankWindow/Confirm"
toast "enter a password"
type_into("BankWindow/Password", "wrong1")
tap "BankWindow/Confirm"
toast "could not be taken out"
wait_for "BankWindow/Password"
type_into("BankWindow/Password", "abc123")
type_into("BankWindow/Draw", "2")
tap "BankWindow/Confirm"
toast "Taken out of the safe box: 2"
wait_for_text("BankWindow/Stored/Value", "3.00")
wait_for_gone "BankWindow/Password"
wait_for "BankWindow/Remembered"
look "safe-box-draw"
type_into("BankWindow/Draw", "1")
tap "BankWindow/Confirm"
expect(last "MSGID_LOADING_CHIPS", { Password = "abc123", Chips = 1000 })
toast "Taken out of the safe box: 1"

-- The history, oldest first, in wire units.
tap "BankWindow/RecordTab"
wait_for "BankWindow/History"
expect(text "BankWindow/Record1/txt_type", "Deposit")
expect(text "BankWindow/Record1/txt_Num", "5.00")
expect(text "BankWindow/Record2/txt_beforeNum", "5.00")
expect(text "BankWindow/Record2/txt_afterNum", "3.00")
expect(text "BankWindow/History/Pager/Page", "1")
assert(not shown "BankWindow/Record4")
look "safe-box-records"
-- Its stars twinkle beside its title, clear of its words and of its close button.
sparks_cover_no_words("BankWindow/Glow", "BankWindow")
steps.sparks_clear_of("BankWindow", "Glow", "Close")

-- A gate that sends the short record only when asked: the client asks once after each move, and the figures
-- come well before the waiting screen's time-out.
sandbox.safe_box { pushes = false }
local asked = #sent "MSGID_NEWSHORTDATA_REQ"
tap "BankWindow/DepositTab"
type_into("BankWindow/Deposit", "1")
tap "BankWindow/Confirm"
toast "Stored in the safe box: 1"
wait_for_text("BankWindow/Stored/Value", "3.00", 1)
wait_for_text("BankWindow/OnHand/Value", "2.50", 1)
tap "BankWindow/DrawTab"
type_into("BankWindow/Draw", "1")
tap "BankWindow/Confirm"
toast "Taken out of the safe box: 1"
wait_for_text("BankWindow/Stored/Value", "2.00", 1)
wait_for_text("BankWindow/OnHand/Value", "3.50", 1)
expect({ #sent "MSGID_NEWSHORTDATA_REQ" - asked, shown "Waitting" }, { 2, false })
sandbox.safe_box { pushes = true }

tap "BankWindow/Close"
wait_for_gone "BankWindow"
steps.main_page_agrees()

-- The history lasts over a restart, and belongs to this player alone.
restart()
sign_in_as_guest()
tap "MainPage/SafeBox"
tap "BankWindow/RecordTab"
wait_for_text("BankWindow/Record5/txt_Num", "1.00")

-- A damaged file is said so in the log, and the window opens with no history.
local file = ("%s/BankRecord#%d.json"):format(in_client "return Hall.GlobalVariable.PersistentDataPath", sandbox.account {}.id)
local function write(text)
  local out = assert(io.open(file, "w"))
  out:write(text)
  out:close()
end
tap "BankWindow/Close"
write "{ not a history"
restart()
allow_fault "damaged"
sign_in_as_guest()
wait_for_log "damaged"
tap "MainPage/SafeBox"
tap "BankWindow/RecordTab"
wait_for_text("BankWindow/History/Pager/Page", "No records")

-- Fifty records are kept: the oldest goes when one more comes.
local records = {}
for index = 1, 50 do
  records[index] = ('{"id":0,"time":"old %d","type":0,"num":%d,"beforeNum":0,"afterNum":%d}'):format(index, index, index)
end
write('{"dataList":[' .. table.concat(records, ",") .. "]}")
tap "BankWindow/Close"
restart()
sign_in_as_guest()
tap "MainPage/SafeBox"
tap "BankWindow/RecordTab"
wait_for_text("BankWindow/History/Pager/Page", "1/5")
expect(text "BankWindow/Record1/txt_time", "old 1")
tap "BankWindow/DepositTab"
type_into("BankWindow/Deposit", "1")
tap "BankWindow/Confirm"
toast "Stored in the safe box: 1"
tap "BankWindow/RecordTab"
expect(text "BankWindow/Record1/txt_time", "old 2")
for _ = 1, 4 do tap "BankWindow/History/Pager/Next" end
expect(text "BankWindow/History/Pager/Page", "5/5")
expect(text "BankWindow/Record10/txt_Num", "1.00")
local saved = assert(io.open(file)):read "*a"
local _, count = saved:gsub('"time"', "")
expect(count, 50)

-- Signing out forgets the histories and the remembered passwords.
tap "BankWindow/DrawTab"
type_into("BankWindow/Draw", "1")
type_into("BankWindow/Password", "abc123")
tap "BankWindow/Confirm"
toast "Taken out of the safe box: 1"
expect(in_client "return Hall.GlobalVariable.BankWord", "abc123")
tap "BankWindow/Close"
steps.kick()
expect(in_client "return #Hall.GlobalVariable.bankRecordData.dataList", 0)
expect(in_client "return Hall.GlobalVariable.BankWord", "")
