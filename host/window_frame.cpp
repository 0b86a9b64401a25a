/*
 * Keeps the main window's frame in an INI file between runs and fits a saved frame onto the
 * current screens. fitSavedFrame takes the screens as a list, so it depends on no real display.
 */
#include "window_frame.h"

#include <QSettings>
#include <QStandardPaths>
#include <QWindow>

namespace quorin::host {

namespace {

const QString geometryKey = QStringLiteral("window/geometry");
const QString maximizedKey = QStringLiteral("window/maximized");

} // namespace

QRect fitSavedFrame(const std::optional<QRect>& saved, const QList<QRect>& screens, const QRect& fallback)
{
    if (!saved || !saved->isValid())
        return fallback;
    // A screen that was unplugged, or a resolution that shrank, must not leave the window out of reach.
    QRect best;
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect overlap = screen.intersected(*saved);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (!overlap.isEmpty() && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (bestArea == 0)
        return fallback;
    // Example: a frame saved at 100,50 with size 1600x900, on a 1280x1024 screen at 0,0, shrinks
    // to 1280x900. Its left is clamped between 0 and 0, and its top of 50 stays within 0 to 124,
    // giving 0,50 1280x900.
    QRect frame(saved->topLeft(), saved->size().boundedTo(best.size()));
    frame.moveLeft(qBound(best.left(), frame.left(), best.right() - frame.width() + 1));
    frame.moveTop(qBound(best.top(), frame.top(), best.bottom() - frame.height() + 1));
    return frame;
}

QString windowFrameFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/quorin/window.conf");
}

std::optional<WindowFrame> loadWindowFrame(const QString& filePath)
{
    const QSettings settings(filePath, QSettings::IniFormat);
    const QVariant geometry = settings.value(geometryKey);
    // Unreadable settings, or a missing or non-rectangle geometry, yield no frame, so a maximised
    // flag alone is never used.
    if (settings.status() != QSettings::NoError || geometry.typeId() != QMetaType::QRect)
        return std::nullopt;
    return WindowFrame{geometry.toRect(), settings.value(maximizedKey).toBool()};
}

void saveWindowFrame(const QString& filePath, const QWindow& window)
{
    QSettings settings(filePath, QSettings::IniFormat);
    const Qt::WindowStates states = window.windowStates();
    const bool maximized = states.testFlag(Qt::WindowMaximized);
    // A maximised or full-screen window's geometry is not its normal frame, so the one stored
    // before is left in place.
    if (!maximized && !states.testFlag(Qt::WindowFullScreen))
        settings.setValue(geometryKey, window.geometry());
    settings.setValue(maximizedKey, maximized);
    settings.sync();
}

} // namespace quorin::host
