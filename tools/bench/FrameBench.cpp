#include <chrono>
#include <ctime>
#include <set>

#include <SDL_render.h>
#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

#include "bench/BenchBoard.h"
#include "driver/BoardCommands.h"
#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"

namespace flonk {
namespace {

// The processor time of this thread alone, which other programs' turns on a busy machine leave out.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void ZapBottomRows(Board& board, int rowCount) {
    CellList cells;
    for (int row = 0; row < rowCount; ++row)
        for (int col = 0; col < board.GetBoardCols(); ++col)
            cells.push_back({col, row});
    board.ZapSpotItemList(cells, [&board] { board.SetNeedCascade(); });
}

// Keeps the largest board bursting, falling and refilling. True when it set off another burst.
bool Cascade(Board& board) {
    const bool bursts = !board.IsDoingStuff();
    if (bursts)
        ZapBottomRows(board, 3);
    Engine::Current().RunFrame();
    return bursts;
}

// Logic and painting, up to where SDL takes over. Must stay under 1 ms. The argument names the layout.
void CascadeFrame(benchmark::State& state) {
    const BenchLayout layout = LayoutOf(state.range(0));
    state.SetLabel(NameOf(layout));
    const Ref<Board> board = OpenBenchBoard(12, 1, layout);
    Engine& engine = Engine::Current();
    engine.GetRenderer().Paint(); // loads the pictures
    double bursts = 0;
    for (auto _ : state) {
        bursts += Cascade(*board);
        benchmark::DoNotOptimize(&engine.GetRenderer().Paint());
    }
    // Game seconds from one burst to the next: a board that never came to rest would show none.
    state.counters["burstSeconds"] = static_cast<double>(state.iterations()) * Engine::headlessFrameSeconds / bursts;
}

// A frame that first draws every picture and glyph of the board, as the first frame of a level does, and as a frame of
// play would that shows a piece for the first time. The argument names the layout.
void FrameLoadingThePictures(benchmark::State& state) {
    const BenchLayout layout = LayoutOf(state.range(0));
    state.SetLabel(NameOf(layout));
    OpenBenchBoard(12, 1, layout);
    Renderer& renderer = Engine::Current().GetRenderer();
    for (auto _ : state) {
        state.PauseTiming();
        renderer.ForgetTextures();
        state.ResumeTiming();
        renderer.Paint();
    }
}

// A level's opening: the scene built and its first frame drawn, with nothing in the atlas before. The first argument
// names the layout; the second is 1 when the level reads ahead what it can show in play.
void LevelOpens(benchmark::State& state) {
    const BenchLayout layout = LayoutOf(state.range(0));
    state.SetLabel(fmt::format("{}, {}", NameOf(layout), state.range(1) ? "reading ahead" : "reading when drawn"));
    Renderer& renderer = Engine::Current().GetRenderer();
    renderer.ReadAhead(state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        renderer.ForgetTextures();
        state.ResumeTiming();
        OpenBenchScene(12, 1, layout);
        renderer.Paint();
    }
    state.counters["atlasMB"] = renderer.AtlasBytes() / 1e6;
    renderer.ReadAhead(true);
}

// The frames of play after the opening, each drawn, on a board that bursts and refills and makes zap items of its
// own: `worstMs` is the longest of them, where a piece shown for the first time would wait for its pictures, and
// `worstProcessorMs` the one that took the most of this thread's processor time. What was read in play is written
// out by name. The arguments are those of LevelOpens.
void PlayAfterOpening(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const BenchLayout layout = LayoutOf(state.range(0));
    state.SetLabel(fmt::format("{}, {}", NameOf(layout), state.range(1) ? "reading ahead" : "reading when drawn"));
    Renderer& renderer = Engine::Current().GetRenderer();
    renderer.ReadAhead(state.range(1) != 0);
    double worst = 0, worstProcessor = 0;
    int worstFrame = 0;
    unsigned drawnInPlay = 0, refinedInPlay = 0;
    std::set<std::string> readInPlay;
    for (auto _ : state) {
        state.PauseTiming();
        renderer.ForgetTextures();
        OpenBenchScene(12, 1, layout);
        renderer.Paint();
        const Ref<Board> board = BoardDriver::FindBoard();
        const unsigned drawnAtOpening = renderer.PictureCounts().drawn;
        const unsigned refinedAtOpening = renderer.PictureCounts().refined;
        const std::vector<Sprite> readAtOpening = renderer.PicturesRead();
        state.ResumeTiming();
        for (int frame = 0; frame < 600; ++frame) {
            const auto start = Clock::now();
            const double processorStart = ThreadSeconds();
            Cascade(*board);
            renderer.Paint();
            worstProcessor = std::max(worstProcessor, ThreadSeconds() - processorStart);
            if (const double taken = std::chrono::duration<double>(Clock::now() - start).count(); taken > worst) {
                worst = taken;
                worstFrame = frame;
            }
        }
        for (const Sprite sprite : renderer.PicturesRead())
            if (std::ranges::find(readAtOpening, sprite) == readAtOpening.end())
                readInPlay.insert(sprite.Name());
        drawnInPlay += renderer.PictureCounts().drawn - drawnAtOpening;
        refinedInPlay += renderer.PictureCounts().refined - refinedAtOpening;
    }
    state.counters["worstMs"] = 1000 * worst;
    state.counters["worstProcessorMs"] = 1000 * worstProcessor;
    state.counters["worstFrame"] = worstFrame;
    state.counters["refinedInPlay"] = static_cast<double>(refinedInPlay) / static_cast<double>(state.iterations());
    state.counters["drawnInPlay"] = static_cast<double>(drawnInPlay) / static_cast<double>(state.iterations());
    if (!readInPlay.empty())
        fmt::print(stderr, "PlayAfterOpening, {}: read in play {}\n", NameOf(layout), fmt::join(readInPlay, " "));
    renderer.ReadAhead(true);
}

// A screen-sized picture to draw on, as the headless surface is tiny, and a way to wait until the device is done.
class Canvas {
public:
    explicit Canvas(SDL_Renderer* device)
        : device(device),
          target(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                   static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y))) {
        SDL_SetRenderTarget(device, target);
    }
    ~Canvas() {
        SDL_SetRenderTarget(device, nullptr);
        SDL_DestroyTexture(target);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void Finish() {
        Uint32 pixel;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    SDL_Renderer* device;
    SDL_Texture* target;
};

// The least a loop can do to show the same quads: SDL alone, clearing and drawing each batch as it is.
void DrawBare(Renderer& renderer, const DrawList& list) {
    SDL_Renderer* device = renderer.Device();
    SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
    SDL_RenderClear(device);
    for (const DrawList::Batch& batch : list.batches) {
        SDL_Texture* texture = renderer.PageTexture(batch.page);
        SDL_SetTextureBlendMode(texture, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(device, texture, reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]),
                           batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount);
    }
    SDL_RenderPresent(device);
}

// A whole cascade frame, drawn, against a bare SDL loop that draws the very quads of that frame, in turns, so that
// both meet the same load on the machine. "ratio" must stay at 1.5 or under. With the argument 1 each side's time runs
// until the device has drawn its picture; with 0 it stops once the triangles are handed over, as with a graphics card
// that draws while the next frame is made.
void CascadeFrameAgainstBareSdl(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Ref<Board> board = OpenBenchBoard(12, 1);
    Renderer& renderer = Engine::Current().GetRenderer();
    Canvas canvas(renderer.Device());
    const bool waits = state.range(0) != 0;
    renderer.Paint(); // loads the pictures

    std::chrono::duration<double> game{}, bare{}, logic{}, painting{};
    const DrawList* frame = nullptr;
    for (auto _ : state) {
        auto start = Clock::now();
        Cascade(*board);
        const auto logicEnd = Clock::now();
        frame = &renderer.Paint();
        const auto paintEnd = Clock::now();
        renderer.Submit();
        renderer.Present();
        if (waits)
            canvas.Finish();
        const std::chrono::duration<double> gameFrame = Clock::now() - start;
        logic += logicEnd - start;
        painting += paintEnd - logicEnd;
        canvas.Finish();

        // The renderer keeps its list until the next paint, so the bare loop draws it as it is.
        start = Clock::now();
        DrawBare(renderer, *frame);
        if (waits)
            canvas.Finish();
        bare += Clock::now() - start;
        canvas.Finish();

        game += gameFrame;
        state.SetIterationTime(gameFrame.count());
    }
    const auto perFrame = [&](std::chrono::duration<double> total) {
        return 1000 * total.count() / static_cast<double>(state.iterations());
    };
    state.counters["bareMs"] = perFrame(bare);
    state.counters["logicMs"] = perFrame(logic);
    state.counters["paintMs"] = perFrame(painting);
    state.counters["quads"] = frame ? static_cast<double>(frame->indices.size()) / 6 : 0;
    state.counters["ratio"] = game / bare;
}

BENCHMARK(CascadeFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameLoadingThePictures)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelOpens)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(PlayAfterOpening)->ArgsProduct({{1, 2}, {0, 1}})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CascadeFrameAgainstBareSdl)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flonk
