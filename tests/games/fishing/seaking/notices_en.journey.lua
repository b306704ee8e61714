-- The table's announcements together, in English.
require "games.fishing.seaking.notices" ({ hold = "Hold your fire for a moment!" }, "en")
