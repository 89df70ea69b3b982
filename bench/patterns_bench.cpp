// Making the random pattern that every new maze gets while random identical patterns are on, on
// a full-HD surface: the snapshot, the canvas, the walk, the file and the picture put back.

#include "app/program.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int surfaceWidth = 1920, surfaceHeight = 1080;

class QuietPlatform : public Platform
{
public:
    void doevents() override {}
    void waitevents() override {}
    void msgbox(const QString&) override {}
    void minimize() override {}
    void maximize() override {}
};

struct ScratchDirectory
{
    ScratchDirectory() : previous(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~ScratchDirectory() { QDir::setCurrent(previous); }
    QTemporaryDir dir;
    QString previous;
};

void BM_RandomIdenticalPatterns(benchmark::State& state)
{
    ScratchDirectory scratch;
    QuietPlatform platform;
    platform.seed(1);
    Program program(platform);
    Form& f = program.form;
    program.surface.resize(surfaceWidth, surfaceHeight);
    f.app.mbsub();
    f.palette.beginpalette();
    f.patterns.resetallpatternfiles();
    program.surface.fillbox(0, 0, surfaceWidth - 1, surfaceHeight - 1, f.color(9));

    for (auto _ : state) {
        f.rndmax = int(state.range(0));
        f.patedit = MoveCode::Left;
        f.patterns.editrandompat();
        f.patedit = MoveCode::Left;
        f.patterns.mkidentical();
        f.patedit = 0;
    }
}

BENCHMARK(BM_RandomIdenticalPatterns)->ArgName("size")->Arg(5)->Arg(99)->Unit(benchmark::kMillisecond);

} // namespace
