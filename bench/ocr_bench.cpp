// Text recognition of a 300 dpi A4 page (2480 x 3508 pixels, 40 lines of English and Korean text
// drawn here), through the host's channel handler as the app calls it, with the process's peak
// memory while it runs.
//
// peakMiB: the peak resident memory during one recognition (VmHWM, reset before each run), less
// what the process held before it; lines: the lines recognised.

#include "bench_main.h"
#include "core/platform/method_channel.h"
#include "ocr_handler.h"
#include "openmp_thread_limit.h"

#include <QBuffer>
#include <QCoroTask>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace quorin;

namespace {

QByteArray pagePng;

double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

void resetPeak()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

/// Draws the page: fonts need a GUI application, which ends before the benchmark's own starts.
std::optional<int> beforeApplication(int argc, char** argv)
{
    host::limitOpenMpThreads(argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication gui(argc, argv);
    QImage page(2480, 3508, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("Noto Sans CJK KR"));
    font.setPixelSize(50); // 12 pt at 300 dpi
    painter.setFont(font);
    for (int line = 0; line < 40; ++line) {
        const QString text = line % 3 == 2 ? QStringLiteral("%1. 백업은 매일 자정 이후 첫 잠금 해제 때 만들어집니다").arg(line + 1)
                                           : QStringLiteral("%1. The quick brown fox jumps over the lazy dog, 0123456789").arg(line + 1);
        painter.drawText(200, 250 + 80 * line, text);
    }
    painter.end();
    QBuffer buffer(&pagePng);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "PNG");
    return std::nullopt;
}

bool setUp()
{
    host::OcrHandler::install();
    return !pagePng.isEmpty();
}

const bench::RegisterMainSteps steps({.beforeApplication = &beforeApplication, .setUp = &setUp});

void recognizeA4Page(benchmark::State& state)
{
    const MethodChannel channel(QString::fromLatin1(host::OcrHandler::channelName));
    double peak = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        resetPeak();
        const double before = statusMiB("VmRSS");
        QString text;
        try {
            text = QCoro::waitFor(channel.invokeMethod(QStringLiteral("recognize"), pagePng)).toString();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        peak = std::max(peak, statusMiB("VmHWM") - before);
        lines = text.split(u'\n', Qt::SkipEmptyParts).size();
    }
    state.counters["peakMiB"] = peak;
    state.counters["lines"] = double(lines);
    state.counters["pngKiB"] = double(pagePng.size()) / 1024.0;
}

} // namespace

BENCHMARK(recognizeA4Page)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
