-- Shows the whole kit at three screen shapes, and works each kind of control at every one of them.
start_bare()

local function work_the_form()
  type_into("Dialog/Account", "[ff0000]Ann 安")
  expect(texts "Dialog/Account", { "[ff0000]Ann 安" }, "what is typed, without the placeholder")
  tap "Dialog/Music"
  expect(shown "Dialog/Music/On", true)
  tap "Dialog/Radio#2"
  expect({ field("Dialog/Radio#1", "Toggle", "isOn"), field("Dialog/Radio#2", "Toggle", "isOn") }, { false, true })
  drag("Dialog/Slider/Thumb", 600, 0)
  expect(field("Dialog/Slider", "Slider", "value"), 1)
  expect(touchable "Dialog/=Collected", nil, "a disabled button")
  type_into("Dialog/Message", "Good luck at the tables, everyone. 祝大家好运！")
end

local function show_the_dialog(picture)
  preview "kitres:KitDialog"
  work_the_form()
  picture "form"
  tap "Dialog/=Records"
  expect({ shown "Dialog/Form", shown "Dialog/Records" }, { false, true })
  picture "records"
  expect(touchable "Records/ListRow#8/Button", nil, "a row that is scrolled away")
  scroll_to "Records/ListRow#8/Button"
  tap "Dialog/=Rules"
  picture "rules"
  tap "Dialog/Close"
end

local function show_the_screen(picture, width, height)
  preview "kitres:KitScreen"
  wait(1)
  local shop = assert(touchable "BottomBar/=Shop")
  assert(shop.x > 0.85 * width and shop.y < 0.1 * height, "the bottom bar's end lies in the screen's corner")
  picture "screen"
end

for _, size in ipairs { { 1334, 750 }, { 1024, 768 }, { 1600, 720 } } do
  local width, height = table.unpack(size)
  local function picture(name) shot(("kit/%s-%dx%d"):format(name, width, height)) end
  screen(width, height)
  show_the_screen(picture, width, height)
  show_the_dialog(picture)
  for _, sheet in ipairs { "Table", "Art", "Effects" } do
    preview("kitres:Kit" .. sheet)
    wait(1.2)
    picture(sheet:lower())
  end
end
