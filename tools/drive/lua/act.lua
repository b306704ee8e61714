-- Doing what a person does. Points and distances are screen pixels, counted from the bottom left corner.

local REACH = 10 -- seconds that a person waits for something to become touchable
local DRAG_FRAMES = 12
local MOST_STROKES = 30

local fingers = {} -- where each finger is that is down

-- Through the window's own turn of the system's touches into the client's input.
local function send(phase, x, y, finger)
  finger = finger or 0
  start()
  driver.pointer(phase, x, y, finger)
  fingers[finger] = phase ~= "Up" and { x = x, y = y } or nil
end

local function touch(phase, x, y, finger)
  send(phase, x, y, finger)
  frames(1)
end

-- The point at which a touch reaches one of the target's matches, or nil and what is in the way.
function touchable(target)
  local _, why = find(target)
  for _, object in ipairs(find_all(target)) do
    local aim = driver.aim(object)
    if not aim.obstacle then return aim end
    why = why or aim.obstacle
  end
  return nil, why
end

local function reach(target, seconds)
  local name = type(target) == "string" and target or driver.path_of(target)
  return wait_until(function() return touchable(target) end, ("%q to be touchable"):format(name), seconds or REACH)
end

function press_at(x, y, finger) touch("Down", x, y, finger) end

function press(target, seconds)
  local point = reach(target, seconds)
  press_at(point.x, point.y)
end

-- Moves a finger that is down.
function slide(dx, dy, finger)
  local from = assert(fingers[finger or 0], "no finger is down")
  for step = 1, DRAG_FRAMES do
    touch("Move", from.x + dx * step / DRAG_FRAMES, from.y + dy * step / DRAG_FRAMES, finger)
  end
end

function release(finger)
  local at = assert(fingers[finger or 0], "no finger is down")
  touch("Up", at.x, at.y, finger)
end

-- A quick tap, or a click: a frame to come near, then the press and the release before the same frame, as a
-- window often hands them on. The point is taken again as the finger comes down, for what moves meanwhile.
local function click(x, y)
  send("Down", x, y)
  send("Up", x, y)
  frames(1)
end

function tap_at(x, y)
  frames(1)
  click(x, y)
end

-- A tap at once that the person made `frames` frames ago, seeing the screen of then: as a window hands on a
-- tap made while a long frame was under way.
function late_tap(x, y, frames_ago)
  driver.pointer("Down", x, y, 0, frames_ago)
  driver.pointer("Up", x, y, 0, frames_ago)
  frames(1)
end

function tap(target, seconds)
  reach(target, seconds)
  frames(1)
  local point = reach(target, seconds)
  click(point.x, point.y)
end

function hold(target, seconds)
  press(target)
  wait(seconds)
  release()
end

function drag(target, dx, dy)
  press(target)
  slide(dx, dy)
  release()
end

-- Drags the scroll view that holds the target until the target can be touched.
function scroll_to(target)
  for _ = 1, MOST_STROKES do
    local object = wait_for(target)
    if touchable(object) then return end
    local stroke = driver.stroke_towards(object)
    press_at(stroke.from[1], stroke.from[2])
    slide(stroke.by[1], stroke.by[2])
    wait(0.2) -- A finger that rests before it lifts gives the list no momentum.
    release()
    wait(0.5)
  end
  reach(target, 0)
end

-- "Escape" (the back key), "Enter", "Backspace"...
function key(name)
  start()
  driver.key(name, false)
  frames(1)
end

-- Replaces what the input field holds.
function type_into(target, typed)
  tap(target)
  driver.key("A", true)
  driver.key("Backspace", false)
  driver.type(tostring(typed))
  frames(1)
end
