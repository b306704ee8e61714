-- Working the sandbox. A `server` is "login", "gate" or a game's mode name; an `id` is a number or a name of MsgID;
-- a message is a table of its members.

-- sandbox.NAME{...} works the control that the sandbox or one of its features offers under that name.
sandbox = setmetatable({}, {
  __index = function(_, name)
    return function(arguments) return driver.control(name, arguments) end
  end,
})

-- Sends a message now to every client of the server.
function push(server, id, message)
  driver.push(server, id, message or {})
  frames(1)
end

-- Answers the next such request with this message, in place of the sandbox's own handler.
function reply_next(request_id, reply_id, message) driver.reply_next(request_id, reply_id, message or {}) end

-- Leaves the next `times` such requests unanswered: one by default, all of them with -1.
function drop_next(request_id, times) driver.drop_next(request_id, times or 1) end

-- Sends every reply of the server (every server's without one) twice, the copy a frame after the reply, until
-- answer_normally. Pushes go once.
function answer_twice(server) driver.answer_twice(server) end

-- Sends every message that the server (every server without one) sends unasked twice, the copy a frame after
-- it, until answer_normally: a push, a settlement, a catch, a round's result, and what the journey pushes.
-- Replies go once.
function push_twice(server) driver.push_twice(server) end

-- The faults below befall the server's next message with the id, a reply or a push; with `of.answers` (an id)
-- only a reply to that request, with `of.pushed` only a message sent unasked.
local function befall(kind, server, id, of, how)
  how = how or {}
  of = of or {}
  how.answers, how.pushed = of.answers, of.pushed
  driver.befall(kind, server, id, how)
end

-- The message goes nowhere, and nothing else happens: no cut, no word.
function lose_next(server, id, of) befall("lose", server, id, of) end

-- The message goes out as `body` in its place (a table of members, or a text sent as the raw body, such as a
-- hostile_body), and the server's own is lost.
function spoil_next(server, id, body, of) befall("replace", server, id, of, { body = body }) end

-- The message is held back and told later: once the server has sent its client a message of another id, or
-- `seconds` (5 by default) later, whichever comes first.
function hold_next(server, id, seconds, of) befall("hold", server, id, of, { seconds = seconds or 5 }) end

-- The server closes the connection the moment the message is on it, and it is not sent; without `of`, the
-- same befalls the next request with the id, which is not served.
function cut_at(server, id, of) befall("cut", server, id, of) end

-- How many of the faults above no message has met yet.
function faults_left() return driver.faults_left() end

-- The messages that servers meant to send since the first `from` of them (0: all), oldest first, each as
-- {server=, id=, answers=}, `answers` the id of the request it replied to; the heartbeat's echo is left out.
function told_by_servers(from) return driver.told_by_servers(from or 0) end

-- Forgets the replies, drops and faults that have not been used up, and answers and pushes once again; a message
-- held back is still told.
function answer_normally() driver.answer_normally() end

-- Closes the server's connections from its end.
function cut(server) driver.cut(server) end

function refuse(server) driver.refuse(server, true) end
function accept(server) driver.refuse(server, false) end

-- The messages with this id that have reached a server, oldest first.
function sent(id) return driver.sent(id) end

local awaited = {}

-- Returns the oldest message with this id that no earlier call has returned.
function wait_for_sent(id, seconds)
  local index = (awaited[id] or 0) + 1
  wait_until(function() return driver.sent_count(id) >= index end, "the client to send " .. id, seconds)
  awaited[id] = index
  return sent(id)[index]
end

-- Spoils the answers to web paths that contain `path`: how = {status=, body=, corrupt=true, cut=true, times=,
-- cut_asset=NAME}; the last rewrites a bundle whole, with that asset's bytes cut in half.
function spoil(path, how) driver.spoil(path, how) end
function mend() driver.mend() end

-- The web requests so far whose path contains `part`, each as {method=, path=, body=, fields=}.
function fetched(part) return driver.fetched(part or "") end

-- The ids that the client listens to now on its connection to the server, as numbers.
function handled(server) return driver.handled(server) end

-- The number of a name of MsgID, and the name of a number.
function id_number(id) return driver.id_number(id) end
function id_name(id) return driver.id_name(id) end

-- How many messages of the name of MsgID the client's log says it has received from a server.
function told(id)
  local count = 0
  for _, line in ipairs(logged("协议号：" .. id_number(id) .. "，")) do
    if line:find("收到服务器信息", 1, true) then count = count + 1 end
  end
  return count
end

function connected(server) return driver.connected(server) end

-- The mode names of the games that the sandbox serves, such as "CatchFish".
function games() return driver.games() end

-- A body that a server meaning harm might send under the id: `kind` is "none", "empty" (the message with nothing
-- set), "members" (each at the end of its range: long or broken texts, empty or long lists) or "garbage" (bytes
-- that decode to nothing). The same seed gives the same body.
function hostile_body(server, id, kind, seed) return driver.hostile_body(server, id, kind, seed or 1) end

-- The ids of every request that has reached a server.
function sent_ids() return driver.sent_ids() end

-- The tokens of the sandbox's accounts, which prove who a player is.
function tokens() return driver.tokens() end

-- Every file in the client's data folder, each as {path=, bytes=}.
function data_files() return driver.data_files() end
