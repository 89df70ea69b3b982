/*
 * Runs the registered benchmarks in one QApplication on the offscreen platform, with its platform
 * log quieted.
 */
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // Set before the QApplication below is built, since the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
