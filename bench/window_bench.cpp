// How long the window takes to open, beside a bare Qt window on the same platform.
#include "main_window/gears_window.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Construct, show and paint once, then close: what a start costs up to the first frame.
template <typename MakeWindow> void openAndPaint(benchmark::State &state, MakeWindow makeWindow)
{
    for (auto _ : state) {
        auto window = makeWindow();
        window->show();
        window->repaint();
        benchmark::DoNotOptimize(window.get());
    }
}

void BM_WindowStart(benchmark::State &state)
{
    const QTemporaryDir store;
    const QString path = store.filePath(QStringLiteral("gearset.sqlite"));
    // The file is made once, as on the first start; the runs then open it as every later one.
    main_window::GearsWindow(path).show();
    openAndPaint(state, [&path] { return std::make_unique<main_window::GearsWindow>(path); });
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond);

// As it opens maximised on a 1920 x 1080 screen, where every control is placed once more at the
// zoom that fills it.
void BM_WindowStartFullScreen(benchmark::State &state)
{
    const QTemporaryDir store;
    const QString path = store.filePath(QStringLiteral("gearset.sqlite"));
    main_window::GearsWindow(path).show();
    openAndPaint(state, [&path] {
        auto window = std::make_unique<main_window::GearsWindow>(path);
        window->resize(1920, 1080);
        return window;
    });
}
BENCHMARK(BM_WindowStartFullScreen)->Unit(benchmark::kMillisecond);

void BM_BareWindowStart(benchmark::State &state)
{
    openAndPaint(state, [] {
        auto window = std::make_unique<QWidget>();
        new QLabel(QStringLiteral("Gearcalc"), window.get());
        return window;
    });
}
BENCHMARK(BM_BareWindowStart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
