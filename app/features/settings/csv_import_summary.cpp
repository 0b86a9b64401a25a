/*
 * Turns an import report into the summary shown before anything is added, and shows that summary
 * as a QML popup over the navigation's page layer. `of` counts the report's entries and errors and
 * keeps only the first errors. `countsText` and `errorLines` turn the summary into the dialog's
 * texts. `confirmImport` first checks that the dialog's component can load, then awaits the popup
 * and gives back whether the user confirmed.
 */
#include "features/settings/csv_import_summary.h"

#include "widgets/dialog_host.h"
#include "widgets/navigation_service.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace quorin {

CsvImportSummary CsvImportSummary::of(const QString& fileName, const ImportReport& report)
{
    CsvImportSummary summary;
    summary.fileName = fileName;
    summary.validCount = static_cast<int>(report.entries.size());
    summary.errorCount = static_cast<int>(report.errors.size());
    // mid keeps the whole list when it is shorter than the limit: 3 errors keep all 3, while 45
    // keep the first 20 and errorCount still says 45.
    summary.shownErrors = report.errors.mid(0, shownErrorLimit);
    return summary;
}

QString CsvImportSummary::countsText() const
{
    //% "%n rows"
    const QString rows = qtTrId("settings.csvRowCount", rowCount());
    //% "%n valid"
    const QString valid = qtTrId("settings.csvValidCount", validCount);
    //% "%n errors"
    const QString errors = qtTrId("settings.csvErrorCount", errorCount);
    //% "%1 · %2 · %3"
    return qtTrId("settings.csvCountsLine").arg(rows, valid, errors);
}

QStringList NavigationCsvImportSummaryDialog::errorLines(const CsvImportSummary& summary)
{
    QStringList lines;
    // Row 7 with the message "bad date" becomes "7: bad date".
    for (const RowError& error : summary.shownErrors)
        lines.append(QString::number(error.row) + QStringLiteral(": ") + error.message);
    return lines;
}

QCoro::Task<bool> NavigationCsvImportSummaryDialog::confirmImport(CsvImportSummary summary)
{
    const QUrl url(QStringLiteral("qrc:/qt/qml/Quorin/features/settings/CsvSummaryDialog.qml"));
    QQuickItem* layer = navigation_.pageLayer();
    QQmlEngine* engine = layer ? qmlEngine(layer) : nullptr;
    if (!engine)
        throw DialogUnavailableException(QStringLiteral("CsvSummaryDialog.qml: no window to show it in"));
    {
        // Built once beforehand, so that a missing engine or a broken QML file throws
        // DialogUnavailableException instead of awaiting a popup that cannot appear.
        QQmlComponent component(engine, url);
        if (!component.isReady())
            throw DialogUnavailableException(QStringLiteral("CsvSummaryDialog.qml: ") + component.errorString());
    }
    const QVariantMap properties{
        {QStringLiteral("navigation"), QVariant::fromValue<QObject*>(&navigation_)},
        {QStringLiteral("fileName"), summary.fileName},
        {QStringLiteral("validCount"), summary.validCount},
        {QStringLiteral("errorCount"), summary.errorCount},
        {QStringLiteral("countsText"), summary.countsText()},
        {QStringLiteral("errorLines"), errorLines(summary)},
    };
    const QVariant answer = co_await navigation_.showPopup(url, properties);
    // An answer that is not a valid value counts as not confirmed.
    co_return answer.isValid() && answer.toBool();
}

} // namespace quorin
