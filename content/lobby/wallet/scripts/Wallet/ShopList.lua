-- Where the open shop takes its list of packs: the shop sets `fill` while it is shown.
return { fill = nil }
