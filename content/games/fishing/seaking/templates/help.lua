require "games.fishing.common.lineage.help" {
  key = "SeaKingHelp", script = "SeaKingHelpWindow", fish_item = "SeaKingFishItem", info_item = "SeaKingInfoItem",
  title = text("The Sea King's guide", "海王指南"), theme = "ocean",
  pages = { { "Normal", "普通鱼", "fish" }, { "Bosses", "首领", "fish" }, { "Special", "特殊", "info" },
            { "Skills", "技能", "info" } },
}
