return "niuniures"
