-- The table's announcements together, in Chinese.
language(40)
require "games.fishing.seaking.notices" ({ hold = "现在不能开炮，请稍候！" }, "zh")
