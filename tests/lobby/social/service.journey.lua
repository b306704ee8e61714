-- Questions to customer service, their answers, and the feedback form.
local steps = require "lobby.social.steps"
local toast, look, last, dot = steps.toast, steps.look, steps.last, steps.dot
local QUESTION = "Where did my [ff0000]chips go?"

local function typed(path) return field(path, "InputField", "text") end

local function ask(words, button)
  type_into("Service/Question", words)
  tap("Service/" .. button)
end

sign_in_as_guest()
local me = sandbox.account {}
open_more "Service"
wait_for_text_containing("Service/Contact", "555 0100")
tap "Service/Answers"
wait_for "Replies/Empty"
tap "Replies/Close"

-- A refused tap locks its own button too, and only that.
ask("", "ToHall")
wait_for_text_containing("OperaAlert", "question first")
ask(QUESTION, "ToHall")
ask("九个字九个字九个字", "ToAgent")
toast "ten characters"
expect(sent(1264), {})
wait(5)

reply_next(1264, 1265, { iResultId = 10023 })
ask(QUESTION, "ToHall")
toast "time"
expect(typed "Service/Question", QUESTION)
look "service"
tap "Service/ToAgent"
toast "Sent."
expect(last(1264), { iUserId = me.id, type = 1, stMessage = { szContent = QUESTION } })
expect(typed "Service/Question", "")
dot("Service/Answers/Dot", false)
wait_for "Service/Answers/Dot"
ask("And a second question, which is long enough to need more than one line of the list when it is shown.", "ToHall")
toast "Sent."

tap "Service/Answers"
wait_for_text("Replies/Row/Question", "My question (to my agent):\n" .. QUESTION)
wait_for_text_containing("Replies/Row/Answer", "My agent's answer:\nThank you")
expect(text "Replies/Row#2/Answer", "The hall has not answered yet.")
look "service-answers"
push("gate", 1267, { iResultId = 10000, astMessage = { {} } })
expect(count "Replies/Row", 1)
tap "Replies/Close"
dot("Service/Answers/Dot", false)

-- Feedback stays in its field until the form has been accepted, and closing the panel does not jam its button.
tap "Service/OpenFeedback"
type_into("CustomerServiceWindow/Feedback", QUESTION)
spoil("/feedback", { status = 500, times = 1 })
tap "CustomerServiceWindow/Submit"
toast "could not be sent"
expect(typed "CustomerServiceWindow/Feedback", QUESTION)
look "feedback"
tap "CustomerServiceWindow/Close"
wait(5)
tap "Service/OpenFeedback"
tap "CustomerServiceWindow/Submit"
toast "feedback has been sent"
expect(fetched("/feedback")[2].fields, { usrid = tostring(me.id), content = QUESTION })
expect(typed "CustomerServiceWindow/Feedback", "")
