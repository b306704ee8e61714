-- Works every shared widget through its kit entry and its script binding, with the real rows, pictures and sounds.
wait_for_start_up()
Hall.DownloadManager.Instance():StartDownload(900000, { "kitres" })
wait_until(function() return Hall.SyncLoadManager.LoadPrefab("kitres", "WidgetLists") end, "the sheets")
preview "kitres:WidgetLists"

local function get(path, component) return wait_for(path):GetComponent(component) end
local function picture_of(path) return field(path, "Sprite", "spriteName") end
local function write(cell, words) cell:Find("Label"):GetComponent("Label").text = words end

local function turn_wheel(view, notches, times)
  for _ = 1, times do
    get(view, "ScrollView"):Scroll(notches)
    frames(8)
  end
  wait(0.5)
end

-- Lists
local records, players = {}, {}
for index = 1, 30 do
  records[index] = "Record " .. index
  players[index] = { szNickName = index == 2 and "[ff0000]A very long name indeed" or "Player " .. index,
                     szFaceIcon = tostring(index % 16 + 1), iChips = (index - 1) * 1234560 }
end
for _, name in ipairs { "LoopList", "Strip" } do
  get(name, "LoopScrollView"):Init(records, function(item, record) write(item.widget.object, record) end)
end
get("StandingList", "LoopScrollView"):Init(players, function(item, player)
  item.widget.object:GetComponent("NiuNoSitItem"):SetItemInfo(player)
end)
get("WrapList/Content", "AScrollWrapper"):BindDataSource(nil, 40, function(cell, index) write(cell, index) end)
wait(1.2)
wait_for_text("StandingList", "1,234.56")
shot "ui/widgets-lists"

drag("LoopList/View", 0, 300)
turn_wheel("LoopList/View", -2, 12)
assert(touchable "LoopList/=Record 30" and count "LoopList/Cell" <= 9)
turn_wheel("WrapList/View", -2, 10)
assert(touchable "WrapList/=39")
shot "ui/widgets-lists-scrolled"
turn_wheel("WrapList/View", 2, 10)
assert(touchable "WrapList/=0")

-- Labels, controls and sprites
preview "kitres:WidgetControls"
get("RichText", "RichTextContent"):setData(Hall.RichTextUtil.analysisMarqueeName(
  "<name param='Mara,3,1500000'> [ffdf7e]won[-]<s>img=ico_title_3,46,26</s>"
  .. "<f=30> 88,000</f><br=8><s>click=[u]Join her[/u],7</s>"))
get("Number", "UINumberChange"):ChangeTo(1234567, 0.5)
get("Plain", "UINumberChange"):SetValue(1234567, "###,###")
get("HintInput", "MyUIInput"):setStartValue("Say something")
local emote = get("Emote", "LoopUISprite")
emote.index = 2
emote:play()
get("Flicker", "FlickerSprite"):play()
wait(1.2)
expect({ text "Number", text "Plain", picture_of "Emote" }, { "1,234.56", "1234.56", "songhua12" })
expect(picture_of "AtlasLoop", "moon_4")
tap "RichText/=Join her"
wait_for_log "当前点击的文本：[u]Join her"
tap_at(1250, 80)
frames(10)
expect(count "TouchSparkles/Touch", 1)
shot "ui/widgets-controls"
type_into("HintInput", "Hello")
expect(texts "HintInput", { "Hello" })

in_client 'Hall.UIManager.Show("SampleMail")'
get("WidgetControls/Back", "ComeBack"):setWin(wait_for "SampleMail")
tap "WidgetControls/Back"
wait_for_gone "SampleMail"
tap "WidgetControls/Back" -- it has no window now

-- The table
preview "kitres:WidgetTable"
get("Dealer", "Dealer"):DealerTalk(900500, 15)
for index, card in ipairs { 1, 25, 53, 99 } do get("TurningCard#" .. index, "Niu_Poker"):SetPokerInfo(card) end
find("TurningCard#3").localEulerAngles = { 0, 140, 0 }

local chips = {}
for index, id in ipairs { 10, 100, 1000, 5000 } do
  chips[index] = get("ChipButton#" .. index, "Chips")
  chips[index]:SetChipsInfoById(id)
end
chips[3]:VpSelectChips()
expect({ shown "ChipButton#3/ChipGlow", shown "ChipButton#3/Square", picture_of "ChipButton#2/Icon" },
       { true, true, "chip_100" })

for index, price in ipairs { 5000, 50000, 1000000 } do
  local chip = Hall.AGameFxMgr.Spawn(Hall.ResourcesLoadManager.Load("Prefab/Chips/FlyChips", true), find "Felt")
  chip:GetComponent("FlyChips"):SetChipsInfo(price, 1, 0)
  chip.localPosition = { (index - 2) * 66, 0, 0 }
  chip:GetComponent("FlyChips"):ShowFangzhuanFX(0)
end
get("ChipStack", "StackChips"):MyChipsFly(175000, 2)
wait_for_text("ChipStack/Total", "175,000")
expect(count "Felt/BrickGlitter", 1)

local sheet, ended = find "WidgetTable", 0
local function hidden(name, component) return sheet:FindDescendant(name):GetComponent(component) end
local function count_end() ended = ended + 1 end
hidden("Public", "CoutDown"):StartCoundDown(13, count_end, "Public_countdown")
hidden("PlainClock", "UGUICountDown"):StartCountDownByTime(10, 3.5, count_end, "Public_countdown")
hidden("Personal", "CoutDown"):StartCoundDown(3, count_end, "Personal_countdown")
hidden("PhaseBadge", "NiuniuTick"):setStateTime("", 9)
hidden("TextTick", "UGUITick"):setStateTime(6)
hidden("DigitTick", "TextureTick"):SetStateTime(8)
get("FlyText", "FlyText"):ShowFlyText(12345000)
wait(1.1)
expect({ picture_of "Public/Tens", picture_of "Public/Units", text "Personal", text "TextTick",
         picture_of "DigitTick/Units" },
       { "text_countdown_1", "text_countdown_2", "2", "5", "7_nor" })
assert(shown "Public/ClockSparks" and shown "Personal/TurnAlarm" and shown "PlainClock/Frame" and shown "Dealer/Bubble")
shot "ui/widgets-table"

get("ChipStack", "StackChips"):ChipsFlyToDealer()
wait(13)
expect(ended, 3)
for _, gone in ipairs { "Public", "PlainClock", "Personal", "PhaseBadge", "TextTick", "DigitTick", "Dealer/Bubble",
                        "ChipStack/Total", "stackchips0" } do
  expect(shown(gone), false, gone)
end
