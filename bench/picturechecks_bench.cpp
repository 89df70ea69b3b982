// The look over every pixel of an accepted picture for the maze colours it holds. The Time column
// is the wall time of the look alone.

#include "form/form.h"
#include "support/harness.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr Colour white = 0xFFFFFF;

// A 1600 x 1200 picture of many colours, as a photo has, none of them white; with a speck, one
// white pixel near its far corner, so the look passes every row before it finds a maze colour.
// The maze colours are all white, as they start, or sixteen different colours the picture lacks,
// which each pixel is compared with.
void mazeColourLook(benchmark::State& state)
{
    const bool speck = state.range(0) != 0;
    const int distinct = int(state.range(1));
    Harness h(1600, 1200);
    Form& f = h.f;
    h.beginPalette();
    QImage picture(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) // every row
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, toQRgb((x * 255 / 1599) | (y * 255 / 1199) << 8 | ((x ^ y) & 0x7F) << 16));
    if (speck)
        picture.setPixel(1590, 1190, toQRgb(white));
    h.surface.setPersistent(true);
    h.surface.paste(picture, 0, 0);

    const auto mazeColour = [distinct](int k) { return distinct == 1 ? white : white - k; }; // blue 0xFF: not in it
    for (auto _ : state) {
        for (int k = 1; k <= 16; ++k)
            f.maze(k) = mazeColour(k);
        const auto began = std::chrono::steady_clock::now();
        f.app.moveMazeColoursOffThePicture();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    if (speck != (f.maze(1) != mazeColour(1)))
        state.SkipWithError("the maze colours moved only where the picture holds one");
}
BENCHMARK(mazeColourLook)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 16})
    ->ArgNames({"speck", "mazeColours"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
