#pragma once

// The summary a CSV import shows before anything is added, and the dialog that shows it. The app's
// dialog is drawn in QML (CsvSummaryDialog.qml); tests answer it from a script.

#include "core/importer/import_report.h"

#include <QCoroTask>
#include <QString>
#include <QVariantList>

namespace quorin {

class NavigationService;

struct CsvImportSummary
{
    /// The picked file's name.
    QString fileName;
    int validCount = 0;
    int errorCount = 0;
    /// The first errors in row order, at most shownErrorLimit.
    QList<RowError> shownErrors;

    /// The summary lists no more errors than this, whatever their number.
    static constexpr int shownErrorLimit = 20;

    [[nodiscard]] static CsvImportSummary of(const QString& fileName, const ImportReport& report);
    [[nodiscard]] int rowCount() const { return validCount + errorCount; }
    /// "t rows · v valid · e errors", each count in its language's plural form.
    [[nodiscard]] QString countsText() const;
};

class CsvImportSummaryDialog
{
public:
    virtual ~CsvImportSummaryDialog() = default;
    /// True only when the user pressed Import (offered only while there are valid rows).
    virtual QCoro::Task<bool> confirmImport(CsvImportSummary summary) = 0;
};

/// The summary as a dialog over the navigation's page layer.
class NavigationCsvImportSummaryDialog : public CsvImportSummaryDialog
{
public:
    explicit NavigationCsvImportSummaryDialog(NavigationService& navigation) : navigation_(navigation) {}
    QCoro::Task<bool> confirmImport(CsvImportSummary summary) override;

    /// The errors as the dialog lists them: "row: message".
    [[nodiscard]] static QStringList errorLines(const CsvImportSummary& summary);

private:
    NavigationService& navigation_;
};

} // namespace quorin
