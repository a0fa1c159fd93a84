// How long the engine's operations take on a display that draws nothing.

#include <benchmark/benchmark.h>

#include <random>

#include "engine/area_fill.h"
#include "engine/border_trace.h"
#include "engine/clsDelver.h"
#include "tests/support/fake_display.h"
#include "tests/support/fake_platform.h"
#include "tests/support/field_script.h"

namespace {

// A game on a display that records nothing; sized as asked, the new game still to come.
struct QuietGame {
    QuietGame()
    {
        display.recording = false;
        game.frmDisplay(display);
    }
    QuietGame(std::int16_t rows, std::int16_t columns, std::uint8_t mines) : QuietGame()
    {
        bool custom = false;
        game.SetMineFieldDimension(rows, columns, mines, custom);
    }
    fakes::FakeDisplay display;
    clsDelver game;
};

// The hit tests write the square back into their arguments, so each call gets its own copies.
using HitTest = void (clsDelver::*)(std::int16_t&, float&, float&);
void hit(clsDelver& game, HitTest test, std::int16_t button, float x, float y)
{
    (game.*test)(button, x, y);
}

// A new game: the window cleared, the mines laid from the clock-seeded source, the status line written.
void NewGameWithLaying(benchmark::State& state)
{
    QuietGame quiet(static_cast<std::int16_t>(state.range(0)), static_cast<std::int16_t>(state.range(1)), 99);
    for (auto _ : state) {
        quiet.game.NewGame();
        benchmark::DoNotOptimize(quiet.game.field().data());
    }
}
BENCHMARK(NewGameWithLaying)->Args({16, 30})->Args({24, 36})->Name("LayMines (NewGame) rows/columns");

// The area opening itself, as the release calls it: the border trace, then the fill.
void OpenEmptyAreaOneMine(benchmark::State& state)
{
    fakes::FakeDisplay display;
    display.recording = false;
    fakes::FieldRows text(24, std::string(36, '.'));
    text[10][10] = '*';
    SquareGrid field = fakes::codesOf(text);
    const SquareGrid marks = fakes::noMarks(24, 36);
    for (auto _ : state) {
        fillArea(display, TraceAreaBorder(field, 35, 0), field, marks);
    }
}
BENCHMARK(OpenEmptyAreaOneMine)->Name("OpenEmptyArea 24x36, one mine");

// A whole release through the game: 24 x 36 with its ten mines packed into the bottom right corner.
void ReleaseOnTheLargestArea(benchmark::State& state)
{
    fakes::FakePlatform platform;
    QuietGame quiet;
    fakes::FieldRows text(24, std::string(36, '.'));
    text[22].replace(31, 5, "*****");
    text[23].replace(31, 5, "*****");
    fakes::layField(quiet.game, platform.random, text);
    for (auto _ : state) {
        hit(quiet.game, &clsDelver::BeginHitTest, 1, 8.0f, 8.0f);
        hit(quiet.game, &clsDelver::EndHitTest, 1, 8.0f, 8.0f);
    }
}
BENCHMARK(ReleaseOnTheLargestArea)->Name("press + release opening 24x36 area");

// The pointer moving inside the square that already shows the pressed look.
void TrackOnTheSameSquare(benchmark::State& state)
{
    QuietGame quiet(24, 36, 99);
    quiet.game.NewGame();
    hit(quiet.game, &clsDelver::BeginHitTest, 1, 100.0f, 100.0f);
    for (auto _ : state) {
        hit(quiet.game, &clsDelver::TrackHitTest, 1, 100.0f, 101.0f);
    }
}
BENCHMARK(TrackOnTheSameSquare)->Name("TrackHitTest same square");

// A pointer sweeping across the field square by square, the look following it.
void TrackAcrossSquares(benchmark::State& state)
{
    QuietGame quiet(24, 36, 99);
    quiet.game.NewGame();
    hit(quiet.game, &clsDelver::BeginHitTest, 1, 8.0f, 8.0f);
    float pixel = 0.0f;
    for (auto _ : state) {
        pixel = pixel >= 575.0f ? 0.0f : pixel + 16.0f;
        hit(quiet.game, &clsDelver::TrackHitTest, 1, pixel, pixel / 2.0f);
    }
}
BENCHMARK(TrackAcrossSquares)->Name("TrackHitTest moving square to square");

// Random left clicks on covered squares and right clicks on mines, from a new Expert game to a
// win or a loss (answered Yes); one iteration is one whole game.
void WholeRandomGame(benchmark::State& state)
{
    QuietGame quiet(16, 30, 100);
    clsDelver& game = quiet.game;
    std::mt19937 random(5);
    long operations = 0;
    for (auto _ : state) {
        game.NewGame();
        const auto& mines = game.mineList();
        bool over = false;
        while (!over) {
            const bool flag = random() % 4 == 0;
            int row, column;
            if (flag) {
                const auto& mine = mines[random() % mines.size()];
                row = mine[0];
                column = mine[1];
            } else {
                row = static_cast<int>(random() % 16);
                column = static_cast<int>(random() % 30);
            }
            const std::int16_t button = flag ? 2 : 1;
            const float x = static_cast<float>(column * 16 + 5), y = static_cast<float>(row * 16 + 5);
            for (const HitTest test : {&clsDelver::BeginHitTest, &clsDelver::TrackHitTest, &clsDelver::EndHitTest}) {
                hit(game, test, button, x, y);
            }
            operations += 3;
            // A loss answered Yes starts the next game at once, a win sets the next one due.
            over = game.mblnNewGame || game.pressedX() < 0;
        }
    }
    state.counters["operations/game"] =
        benchmark::Counter(static_cast<double>(operations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeRandomGame)->Name("whole random Expert game");

}  // namespace
