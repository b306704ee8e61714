-- A long journey's cases dealt into shares, for every journey.
--
-- A journey that names its shares on a line of its own near its top, "-- shares: N", is N tests, NAME/1 to
-- NAME/N, which run side by side; the K-th is run with HALL_SHARE=K/N and plays the K-th share of each table of
-- cases that it hands to `share_of`. The cases are dealt in turn, as cards are, so that every case is played by
-- one share and a run of long cases in the table is spread over the shares. Only the first table that a run hands
-- over is dealt: a journey may deal its machines, and the sweep that it hands its share to then plays every case
-- of those. Run by hand without HALL_SHARE, a journey plays all of its cases; HALL_SHARE=2/3 ./hall drive FILE
-- plays the second of three shares.

-- This run's share, K and N, or nothing where the whole journey plays.
function this_share()
  local setting = os.getenv "HALL_SHARE"
  if not setting or setting == "" then return nil end
  local k, n = setting:match "^(%d+)/(%d+)$"
  k, n = tonumber(k), tonumber(n)
  assert(k and n and k >= 1 and k <= n, ("HALL_SHARE=%s: K/N, with K from 1 to N, is a share"):format(setting))
  return k, n
end

-- The cases of `cases` (a list) that this run plays, in their order; prints which share they are.
local dealt = false
function share_of(cases)
  local k, n = this_share()
  if not k or dealt then return cases end
  dealt = true
  local mine = {}
  for place = k, #cases, n do mine[#mine + 1] = cases[place] end
  print(("share %d of %d: %d of the table's %d"):format(k, n, #mine, #cases))
  return mine
end
