/*
 * Reads the sample CSV from the Qt resources and returns its bytes; a missing resource ends the
 * process.
 */
#include "core/importer/sample_csv.h"

#include <QFile>

namespace quorin {

QByteArray SampleCsv::bytes()
{
    QFile asset(QStringLiteral(":/assets/quorin-sample.csv"));
    if (!asset.open(QIODevice::ReadOnly))
        qFatal("The sample CSV is missing from the resources");
    return asset.readAll();
}

} // namespace quorin
