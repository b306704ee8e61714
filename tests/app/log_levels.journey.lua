-- What a start, the lobby and a slot machine with other players write to the log: the ordinary events below the
-- error level, and the sandbox answers every request that the lobby makes on opening.
local slots = require "games.slots.steps"

-- Words of lines that tell of things going as they should.
local ORDINARY = { "start-up is complete", "SetUserShortInfo" }

slots.sit_down(slots.FRUIT)
for _, words in ipairs(ORDINARY) do
  expect(#logged(words) > 0, true, ("a line with %q"):format(words))
  expect(logged(words, "error"), {}, ("error lines with %q"):format(words))
end
expect(logged("does not answer", "warning"), {}, "requests that the sandbox does not answer")
-- The list of the desks that answer questions about a top-up reaches the client.
expect(#logged "协议号：1290" > 0, true, "the top-up desks' list")
