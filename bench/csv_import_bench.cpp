// CSV import of 10,000 memo rows, as UTF-8 and as code page 949 (Korean titles and notes, every
// row with an event date): CsvMemoImporter::parse, the work the import does on its worker.

#include "bench_main.h"
#include "core/importer/csv_memo_importer.h"

#include <benchmark/benchmark.h>

#include <iconv.h>

#include <stdexcept>

using namespace quorin;

namespace {

constexpr int rowCount = 10'000;

QByteArray utf8Rows()
{
    // A header line, then rowCount rows; each note is quoted because it contains a comma.
    QString text = QStringLiteral("제목,내용,비밀번호,날짜(월/일),연도,생일/반복/만기,양력/음력\n");
    for (int i = 0; i < rowCount; ++i) {
        // Row i = 13 gets date 2/14 (13 % 12 + 1, 13 % 28 + 1) and year 1923 (19 followed by 13 %
        // 90 + 10), and, being odd, the first of the two calendar words.
        text += QStringLiteral("은행 계정 %1,\"인터넷 뱅킹 메모 %1, 보안카드 보관\",pw-%1-Xy!,%2/%3,19%4,생일,%5\n")
                    .arg(i)
                    .arg(i % 12 + 1)
                    .arg(i % 28 + 1)
                    .arg(i % 90 + 10)
                    .arg(i % 2 ? QStringLiteral("음력") : QStringLiteral("양력"));
    }
    return text.toUtf8();
}

QByteArray toCp949(const QByteArray& utf8)
{
    // iconv_open signals failure with (iconv_t)-1 instead of a null handle.
    iconv_t converter = iconv_open("CP949", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv has no CP949");
    // Twice the UTF-8 size as room; one iconv call converts the whole input, and the buffer is
    // then cut to the bytes actually written.
    QByteArray out(utf8.size() * 2, Qt::Uninitialized);
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = utf8.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (done == static_cast<size_t>(-1))
        throw std::runtime_error("iconv failed");
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

void parse(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state) {
        // Every iteration parses the same bytes; a report with fewer than rowCount entries marks
        // the run failed.
        const ImportReport report = CsvMemoImporter::parse(bytes);
        if (report.entries.size() != rowCount)
            state.SkipWithError("rows were lost");
        benchmark::DoNotOptimize(report.entries.data());
    }
    state.counters["rows"] = rowCount;
    state.counters["fileKiB"] = double(bytes.size()) / 1024.0;
    // An iteration-invariant rate, so the counter shows rows parsed per second.
    state.counters["rowsPerSecond"] = benchmark::Counter(rowCount, benchmark::Counter::kIsIterationInvariantRate);
}

void importUtf8(benchmark::State& state)
{
    parse(state, utf8Rows());
}

void importCp949(benchmark::State& state)
{
    parse(state, toCp949(utf8Rows()));
}

} // namespace

BENCHMARK(importUtf8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(importCp949)->Unit(benchmark::kMillisecond)->UseRealTime();
