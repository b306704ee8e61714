-- The slot address downloads the bundles of all its machines at once; those of machines still to come
-- hold only their badge for now.
for _, name in ipairs { "wszbslotsres", "csdslotsres", "shzslotsres" } do
  bundle(name)
  picture("slot_bundle_badge", { size = 64, svg.circle { radius = 30, fill = kit.gradient "gold" } })
end
