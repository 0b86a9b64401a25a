#pragma once

// An xdg-open of the test's own, first on PATH while the object lives: it records every address it
// is asked to open, one a line, and ends with the exit status set (0, as when something opened it;
// 3 or 4, as xdg-open ends when nothing does).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace quorin::test {

class FakeDesktopOpener
{
public:
    FakeDesktopOpener() : record_(bin_.filePath(QStringLiteral("opened.txt"))), oldPath_(qgetenv("PATH"))
    {
        exitWith(0);
        qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + oldPath_);
    }
    ~FakeDesktopOpener() { qputenv("PATH", oldPath_); }
    FakeDesktopOpener(const FakeDesktopOpener&) = delete;
    FakeDesktopOpener& operator=(const FakeDesktopOpener&) = delete;

    [[nodiscard]] bool isValid() const { return bin_.isValid(); }

    /// The status the opener ends with from now on.
    void exitWith(int status) const
    {
        QFile script(bin_.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(record_) + "'\nexit "
                     + QByteArray::number(status) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    /// The addresses it was asked to open, in order.
    [[nodiscard]] QStringList opened() const
    {
        QFile file(record_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir bin_;
    QString record_;
    QByteArray oldPath_;
};

} // namespace quorin::test
