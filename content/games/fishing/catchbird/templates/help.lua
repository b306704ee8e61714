require "games.fishing.common.lineage.help" {
  key = "CatchBirdHelp", script = "CatchBirdHelpWindow", fish_item = "CatchBirdFishItem", info_item = "CatchBirdBuffItem",
  title = text("The birdcatcher's guide", "捕鸟指南"), theme = "teal",
  pages = { { "Normal", "普通鸟", "fish" }, { "Bosses", "首领", "fish" }, { "Special", "特殊", "info" },
            { "Skills", "技能", "info" } },
}
