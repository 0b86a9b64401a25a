#pragma once

// Loads the Pretendard font files for the whole application. They are fetched at install time and
// not shipped in the source tree; when none is found the system font stands in.

#include <QFont>
#include <QString>
#include <QStringList>


namespace quorin {

class AppFonts
{
public:
    /// The folders searched, in order: $QUORIN_FONT_DIR, "fonts" beside the program, then
    /// "share/quorin/fonts" one and two folders above the program's.
    [[nodiscard]] static QStringList searchFolders();
    /// The family the theme names.
    [[nodiscard]] static QString family() { return QStringLiteral("Pretendard"); }
    /// The weights the screens use (regular, Material's medium, DemiBold, bold, ExtraBold).
    [[nodiscard]] static QStringList fileNames();
    /// Registers the font from the first folder that holds files of fileNames(): the whole folder
    /// through fontconfig, whose cache spares later starts the parsing; the files of fileNames()
    /// one by one when Qt's font database was filled before. True when "Pretendard" is now
    /// available; false otherwise.
    static bool load();
    /// Same, from one folder.
    static bool loadFrom(const QString& folder);

    /// One face and size a screen sets text in.
    struct Face
    {
        int pixelSize;
        QFont::Weight weight;
    };
    /// Lays out `sample` once in this face of the family, so that the calling thread's font caches
    /// (Qt keeps them per thread) hold its engine: opening a face of a large font and building its
    /// shaping tables takes milliseconds, which a first frame would otherwise wait for.
    static void warmUp(Face face, const QString& sample);
};

} // namespace quorin
