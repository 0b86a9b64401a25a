#pragma once

// The licence registry for QML: the licence page lists what it collects.

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class LicenseList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Every registered package as {"package", "text"}, read now.
    Q_INVOKABLE [[nodiscard]] QVariantList collect() const;
};

} // namespace quorin
