#pragma once

// The method channel drops a reply to a call that has had its reply: the caller never sees it, so
// the channel logs it, and this records what it logs.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quorin::test {

/// The dropped replies logged on the UI thread while it lives.
class DroppedReplies
{
public:
    DroppedReplies() : previous_(qInstallMessageHandler(&record)) { logged().clear(); }
    ~DroppedReplies() { qInstallMessageHandler(previous_); }
    DroppedReplies(const DroppedReplies&) = delete;
    DroppedReplies& operator=(const DroppedReplies&) = delete;

    [[nodiscard]] static QStringList& logged()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg && message.startsWith(u"MethodResult:"))
            logged().append(message);
    }
    QtMessageHandler previous_;
};

} // namespace quorin::test
