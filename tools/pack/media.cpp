/*
 * Spreads the plan's drawings and recipes over worker threads, which take the bytes from the cache
 * or make and store them. Failures are gathered by asset and thrown together after the threads
 * have ended, so one run reports them all.
 */
#include "tools/pack/media.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "tools/pack/content_error.h"
#include "tools/pack/rasteriser.h"
#include "tools/pack/storage.h"
#include "tools/pack/synthesiser.h"

namespace hall::pack {
namespace {

// Workers draw indices from one shared counter, so a slow item holds up only its own thread. The
// vector is declared after the counter and destroyed before it, which joins the threads while the
// counter still lives. An exception from work would end the process.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace

size_t MakeMedia(Plan& plan, const Options& options) {
  const Cache cache(options.cache);
  Rasteriser rasteriser(options.figures);
  std::atomic<size_t> made = 0;
  std::vector<std::string> problems(plan.assets.size());

  InParallel(plan.assets.size(), [&](size_t index) {
    PlannedAsset& asset = plan.assets[index];
    if (!asset.drawing && !asset.recipe) return;
    try {
      asset.bytes =
          cache.Get(asset.drawing ? rasteriser.DigestOf(*asset.drawing) : DigestOf(*asset.recipe), [&] {
            ++made;
            return asset.drawing ? rasteriser.Draw(*asset.drawing) : Synthesise(*asset.recipe);
          });
    } catch (const std::exception& error) {
      // Each index has a slot of its own, so no lock is needed.
      problems[index] = ContentError(asset.place, error.what()).what();
    }
  });

  std::erase(problems, "");
  problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
  if (!problems.empty()) throw ContentError(problems);
  return made;
}

}  // namespace hall::pack
