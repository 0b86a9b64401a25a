#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quorin {

/// The typed confirmation of the factory reset.
class ResetWord : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Whether the typed text confirms the word: white space around it is ignored, letter case is
    /// not, and both are compared in Unicode normal form C (a word typed with combining accents
    /// counts like the precomposed one).
    Q_INVOKABLE static bool matches(const QString& typed, const QString& word);
};

} // namespace quorin
