// The PDF preview's work on a 20-page A4 document of text (written here with QPdfWriter): reading
// its page outline, rendering the first page at a 1200-pixel preview width, and the first page as
// PNG at twice its size for text recognition.
//
// pixels: the rendered picture's pixel count; pngKiB: the recognition picture's size.

#include "bench_main.h"
#include "features/attachments/pdf_pages.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

using namespace quorin;

namespace {

QByteArray document;

/// Fonts need a GUI application, which ends before the benchmark's own starts.
std::optional<int> beforeApplication(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication gui(argc, argv);
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    QFont font(QStringLiteral("Noto Sans CJK KR"));
    font.setPixelSize(40);
    painter.setFont(font);
    for (int page = 0; page < 20; ++page) {
        if (page > 0)
            writer.newPage();
        for (int line = 0; line < 50; ++line)
            painter.drawText(150, 200 + 60 * line,
                             QStringLiteral("Page %1, line %2: the quick brown fox jumps over the lazy dog 0123456789")
                                 .arg(page + 1)
                                 .arg(line + 1));
    }
    painter.end();
    return std::nullopt;
}

bool setUp()
{
    return PdfPages::outline(document).has_value();
}

const bench::RegisterMainSteps steps({.beforeApplication = &beforeApplication, .setUp = &setUp});

void outlineOf20Pages(benchmark::State& state)
{
    qsizetype pages = 0;
    for (auto _ : state)
        pages = PdfPages::outline(document)->pageSizes.size();
    state.counters["pages"] = double(pages);
    state.counters["pdfKiB"] = double(document.size()) / 1024.0;
}

void firstPageAtPreviewWidth(benchmark::State& state)
{
    qint64 pixels = 0;
    for (auto _ : state) {
        const QImage image = PdfPages::renderPage(document, 0, 1200);
        pixels = qint64(image.width()) * image.height();
    }
    state.counters["pixels"] = double(pixels);
}

void firstPageForRecognition(benchmark::State& state)
{
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = PdfPages::firstPagePng(document).value_or(QByteArray()).size();
    state.counters["pngKiB"] = double(bytes) / 1024.0;
}

} // namespace

BENCHMARK(outlineOf20Pages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(firstPageAtPreviewWidth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(firstPageForRecognition)->Unit(benchmark::kMillisecond)->UseRealTime();
