#pragma once

// The main window's frame between runs: kept at the end of a run in the user's configuration
// folder ("quorin/window.conf", beside the preferences) and used at the next start when it still
// fits on a screen.

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QWindow;

namespace quorin::host {

struct WindowFrame
{
    QRect geometry;          ///< the window's normal (not maximised) frame, without decorations
    bool maximized = false;
};

/// The frame to open with: the saved one moved and shrunk onto the screen it overlaps most, or
/// fallback when there is none or it overlaps no screen.
[[nodiscard]] QRect fitSavedFrame(const std::optional<QRect>& saved, const QList<QRect>& screens,
                                  const QRect& fallback);

/// The settings file the frame is kept in.
[[nodiscard]] QString windowFrameFilePath();
/// The frame of the last run, if one was saved and reads back whole.
[[nodiscard]] std::optional<WindowFrame> loadWindowFrame(const QString& filePath);
/// Keeps window's frame; a maximised or full-screen window keeps the normal frame saved before.
void saveWindowFrame(const QString& filePath, const QWindow& window);

} // namespace quorin::host
