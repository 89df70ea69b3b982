#include "support/harness.h"
#include "surface/bmpfile.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Saving, loading and importing a full-HD drawing, as the user's Enter in each prompt does:
// the settings, the twelve pattern sections and the whole picture.
struct FullHdDrawing
{
    FullHdDrawing() : h(1920, 1080)
    {
        h.begin();
        h.run();
        h.surface.setPersistent(true);
        for (int k = 0; k < 200; ++k) // stripes of every palette colour
            h.surface.fillbox(k * 9, 0, k * 9 + 8, 1079, h.f.color(k % 16 + 1));
        save(QStringLiteral("hd"));
    }
    void save(const QString& name)
    {
        h.f.clicklock = 0;
        h.ui.sdrawing.trigger();
        h.ui.text1.setText(name);
        h.ui.text1.keyDownEvent(13, 0);
    }
    void enter(MenuItem& command, TextBox& box, const QString& name)
    {
        h.f.clicklock = 0;
        command.trigger();
        box.setText(name);
        box.keyDownEvent(13, 0);
    }
    Harness h;
};

void saveDrawing(benchmark::State& state)
{
    FullHdDrawing d;
    for (auto _ : state)
        d.save(QStringLiteral("hd"));
}
BENCHMARK(saveDrawing)->Unit(benchmark::kMillisecond);

void loadDrawing(benchmark::State& state)
{
    FullHdDrawing d;
    for (auto _ : state)
        d.enter(d.h.ui.ldrawing, d.h.ui.Text4, QStringLiteral("hd"));
    if (!d.h.platform.messages.isEmpty())
        state.SkipWithError("the drawing did not load");
}
BENCHMARK(loadDrawing)->Unit(benchmark::kMillisecond);

void importBitmap(benchmark::State& state)
{
    FullHdDrawing d;
    for (auto _ : state)
        d.enter(d.h.ui.importdrawing, d.h.ui.Text8, QStringLiteral("hd"));
}
BENCHMARK(importBitmap)->Unit(benchmark::kMillisecond);

// The picture check and decoding alone, from memory.
void decodeBitmap(benchmark::State& state)
{
    FullHdDrawing d;
    QFile file(d.h.path(QStringLiteral("hd.bmp")));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(Bmp::decode(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(decodeBitmap)->Unit(benchmark::kMillisecond);

} // namespace
