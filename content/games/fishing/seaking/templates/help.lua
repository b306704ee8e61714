require "games.fishing.common.lineage.help" {
  key = "SeaKingHelp", script = "SeaKingHelpWindow", fish_item = "SeaKingFishItem", info_item = "SeaKingInfoItem",
  title = text("The Sea King's guide", "海王指南"), theme = "ocean",
  pages = { { "Normal fish", "普通鱼", "fish", name = "Normal" }, { "Boss fish", "首领鱼", "fish", name = "Bosses" },
            { "Special play", "特殊玩法", "info", name = "Special" }, { "Skills", "技能", "info" } },
}
