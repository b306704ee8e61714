-- The gem-drop game in Chinese: the buttons' pictures and the words of the window, the help pages.
local steps = require "games.arcade.lhdb.steps"

language(40)
steps.enter(20000)
shot "lhdb/chinese"
steps.play(steps.CASCADE)
tap "LhdbWindow/Help"
wait_for "HelpPanel/Page1"
shot "lhdb/help"
tap "HelpPanel/Next"
tap "HelpPanel/Next"
expect(shown "HelpPanel/Page3", true)
expect(steps.usable "HelpPanel/Next", false)
expect(steps.usable "HelpPanel/Previous", true)
shot "lhdb/help-last"
tap "HelpPanel/Previous"
tap "HelpPanel/Previous"
expect(shown "HelpPanel/Page1", true)
expect(steps.usable "HelpPanel/Previous", false)
tap "HelpPanel/Close"
wait_for_gone "HelpPanel"
