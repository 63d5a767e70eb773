#!/usr/bin/env bash
# tools/bench/startup.sh [RUNS]: the time from launch to the first picture, and the most memory, of a bare SDL window
# and of the game's home screen, with the processor time used, each started RUNS times in turn (5 by default),
# with their medians. FLONK_BENCH names another build of flonk-bench to measure, such as one of an older commit.
# Without a display, SDL_VIDEODRIVER=offscreen draws where nobody sees it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
runs=${1:-5}
for ((i = 0; i < runs; i++)); do
    for what in bare game; do
        "${FLONK_BENCH:-build/bin/flonk-bench}" --start "$what" "$(date +%s.%N)"
    done
done | tee /dev/stderr | python3 -c '
import statistics, sys
runs = {}
for line in sys.stdin:
    what, seconds, _, megabytes, _, processor, _ = line.split()
    runs.setdefault(what, []).append((float(seconds), float(megabytes), float(processor)))
median = {what: [statistics.median(column) for column in zip(*values)] for what, values in runs.items()}
for what, (seconds, megabytes, processor) in median.items():
    print(f"median {what}: {seconds:.3f} s, {megabytes:.1f} MB, {processor:.3f} s of processor time")
game, bare = median["game"], median["bare"]
print(f"game - bare: {game[0] - bare[0]:.3f} s, {game[1] - bare[1]:.1f} MB, {game[2] - bare[2]:.3f} s of processor time")
'
