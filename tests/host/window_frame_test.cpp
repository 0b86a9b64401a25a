/*
 * Tests how a saved window frame is placed back onto the screens present and how it survives a
 * save and load through a settings file. fitSavedFrame is checked as a table of saved frames and
 * screen layouts, falling back to a fixed frame; the round trip goes through a real QWindow and a
 * temporary file.
 */
#include "window_frame.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

using quorin::host::fitSavedFrame;
using quorin::host::loadWindowFrame;
using quorin::host::saveWindowFrame;

namespace {

// The frame used whenever a saved one cannot be placed.
const QRect fallback(100, 100, 1180, 800);
const QRect laptop(0, 0, 1920, 1080);
const QRect rightMonitor(1920, 0, 2560, 1440);

struct FitCase
{
    const char* name;
    std::optional<QRect> saved;
    QList<QRect> screens;
    QRect expected;
};

} // namespace

TEST(WindowFrame, savedFrameIsFittedOntoAScreen)
{
    // "past the right edge" moves to 1920 - 800 = 1120 and 1080 - 700 = 380; a frame larger than
    // the screen becomes the screen; one mostly on the second screen (880 of its 1000 px) is moved
    // fully onto it at x 1920.
    const FitCase cases[] = {
        {"nothing saved", std::nullopt, {laptop}, fallback},
        {"an empty frame", QRect(), {laptop}, fallback},
        {"inside the screen", QRect(40, 60, 900, 700), {laptop}, QRect(40, 60, 900, 700)},
        {"on the second screen", QRect(2000, 100, 1200, 900), {laptop, rightMonitor}, QRect(2000, 100, 1200, 900)},
        {"on a screen unplugged since", QRect(2000, 100, 1200, 900), {laptop}, fallback},
        {"past the right edge", QRect(1500, 500, 800, 700), {laptop}, QRect(1120, 380, 800, 700)},
        {"above the top", QRect(-30, -50, 800, 600), {laptop}, QRect(0, 0, 800, 600)},
        {"larger than the screen", QRect(10, 10, 3000, 2000), {laptop}, laptop},
        {"mostly on the second screen", QRect(1800, 0, 1000, 800), {laptop, rightMonitor}, QRect(1920, 0, 1000, 800)},
        {"no screen at all", QRect(40, 60, 900, 700), {}, fallback},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(fitSavedFrame(c.saved, c.screens, fallback), c.expected) << c.name;
}

TEST(WindowFrame, frameSurvivesTheRunAndMaximisingKeepsTheNormalFrame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The quorin subfolder does not exist before the first save.
    const QString file = dir.filePath(QStringLiteral("quorin/window.conf"));
    EXPECT_FALSE(loadWindowFrame(file));

    QWindow window;
    window.setGeometry(30, 40, 900, 700);
    saveWindowFrame(file, window);
    auto loaded = loadWindowFrame(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->geometry, QRect(30, 40, 900, 700));
    EXPECT_FALSE(loaded->maximized);

    window.setGeometry(0, 0, 1920, 1080);
    window.setWindowStates(Qt::WindowMaximized);
    saveWindowFrame(file, window);
    loaded = loadWindowFrame(file);
    ASSERT_TRUE(loaded);
    // While the window is maximised the saved geometry stays the earlier normal frame, and only
    // the maximised flag changes.
    EXPECT_EQ(loaded->geometry, QRect(30, 40, 900, 700));
    EXPECT_TRUE(loaded->maximized);
}

TEST(WindowFrame, unreadableFrameIsIgnored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("window.conf"));
    {
        QSettings settings(file, QSettings::IniFormat);
        // A plain string under the geometry key is not a frame, so loading gives nothing rather
        // than a wrong rectangle.
        settings.setValue(QStringLiteral("window/geometry"), QStringLiteral("not a frame"));
    }
    EXPECT_FALSE(loadWindowFrame(file));
}
