/*
 * Holds a fixed table of named icon outlines on a 24 by 24 grid and turns one of them, on request,
 * into a standalone SVG document. IconGlyphs::svg scans the table for the name and wraps the
 * entry's filled outline and its stroked outline in one svg element. Nothing is cached, so each
 * call builds the bytes again. The table is compile-time data, and no state is kept between calls.
 */
#include "widgets/icon_glyphs.h"

#include <cstring>

namespace quorin {

namespace {

// One icon: its lookup name and up to two path strings in SVG path syntax, either of which may be
// null. Where both are set, the fill is written first and the stroke after it, so a filled variant
// can pair a solid shape with lines painted on top of it.
struct Glyph
{
    // Compared byte for byte with the Latin-1 form of the requested name, so the match is
    // case-sensitive: "lock" finds an entry while "Lock" finds none.
    const char* name;
    // Painted with the even-odd rule, so a closed subpath lying inside another cuts a hole instead
    // of being filled twice. Null for icons drawn only as lines.
    const char* fill;
    // Painted with no fill, 1.8 units wide, with round caps and joins. Null for icons made only of
    // a fill.
    const char* stroke;
};

// Paths on a 24 by 24 grid. Filled variants end in "Filled".
constexpr Glyph glyphs[] = {
    // The product logo's speech bubble (the mark is a text glyph on top of it).
    {"brandBubble", "M6 2 H18 A4 4 0 0 1 22 6 V13 A4 4 0 0 1 18 17 H13.5 L12 20.5 L10.5 17 H6 A4 4 0 0 1 2 13 V6 A4 4 0 0 1 6 2 Z",
     nullptr},
    {"lock", nullptr,
     "M6 11 H18 V20 H6 Z M8.5 11 V8 A3.5 3.5 0 0 1 15.5 8 V11"},
    {"lockFilled", "M5.5 10.5 H18.5 V20.5 H5.5 Z",
     "M8.5 11 V8 A3.5 3.5 0 0 1 15.5 8 V11"},
    {"event", nullptr,
     "M5 6 H19 V20 H5 Z M5 10 H19 M9 3.5 V7 M15 3.5 V7 M13.5 14 H16 V16.5 H13.5 Z"},
    {"eventFilled", "M4.5 9.5 H19.5 V20.5 H4.5 Z M4.5 5.5 H19.5 V8.5 H4.5 Z",
     "M9 3.5 V6 M15 3.5 V6"},
    {"folder", nullptr,
     "M3 6 H10 L12 8 H21 V19 H3 Z"},
    {"folderFilled", "M2.5 5.5 H10.2 L12.2 7.5 H21.5 V19.5 H2.5 Z",
     nullptr},
    {"settings", nullptr,
     "M18.5 12 A6.5 6.5 0 1 1 5.5 12 A6.5 6.5 0 1 1 18.5 12 M14.5 12 A2.5 2.5 0 1 1 9.5 12 A2.5 2.5 0 1 1 14.5 12 M12 2.5 V5.5 M12 18.5 V21.5 M2.5 12 H5.5 M18.5 12 H21.5 M5.3 5.3 L7.4 7.4 M16.6 16.6 L18.7 18.7 M5.3 18.7 L7.4 16.6 M16.6 7.4 L18.7 5.3"},
    {"settingsFilled", "M19 12 A7 7 0 1 1 5 12 A7 7 0 1 1 19 12 Z M14.5 12 A2.5 2.5 0 1 0 9.5 12 A2.5 2.5 0 1 0 14.5 12 Z",
     "M12 2.5 V5.5 M12 18.5 V21.5 M2.5 12 H5.5 M18.5 12 H21.5 M5.3 5.3 L7.4 7.4 M16.6 16.6 L18.7 18.7 M5.3 18.7 L7.4 16.6 M16.6 7.4 L18.7 5.3"},
    {"language", nullptr,
     "M21 12 A9 9 0 1 1 3 12 A9 9 0 1 1 21 12 M12 3 A4 9 0 0 1 12 21 A4 9 0 0 1 12 3 M3 12 H21 M4.6 7.5 H19.4 M4.6 16.5 H19.4"},
    {"eye", nullptr,
     "M2 12 Q12 2.5 22 12 Q12 21.5 2 12 Z M15 12 A3 3 0 1 1 9 12 A3 3 0 1 1 15 12"},
    {"eyeOff", nullptr,
     "M2 12 Q12 2.5 22 12 Q12 21.5 2 12 Z M15 12 A3 3 0 1 1 9 12 A3 3 0 1 1 15 12 M4 4 L20 20"},
    {"fingerprint", nullptr,
     "M5 9.5 A7.5 7.5 0 0 1 19 9.5 M7 19 A14 14 0 0 0 8 12 A4 4 0 0 1 16 12 V13 M12 12 V14 A10 10 0 0 1 10.5 20 M16 16.5 A13 13 0 0 1 15 20.5 M4.5 14.5 V12.5"},
    {"lightbulb", nullptr,
     "M9 18 H15 M10 21 H14 M12 3 A6 6 0 0 1 15.5 13.9 Q15 14.8 15 16 H9 Q9 14.8 8.5 13.9 A6 6 0 0 1 12 3 Z"},
    {"moon", nullptr,
     "M19.5 14.5 A8 8 0 1 1 9.5 4.5 A6.5 6.5 0 0 0 19.5 14.5 Z"},
    {"password", nullptr,
     "M3 8 H21 V16 H3 Z M7 12 V12.1 M10.5 12 V12.1 M14 12 V12.1 M17.5 10.5 V13.5"},
    {"ruleFolder", nullptr,
     "M3 6 H10 L12 8 H21 V19 H3 Z M9 13.5 L11 15.5 L15 11.5"},
    {"shieldCheck", nullptr,
     "M12 3 L19.5 6 V11.5 Q19.5 17.5 12 21 Q4.5 17.5 4.5 11.5 V6 Z M8.5 12 L11 14.5 L15.5 10"},
    {"lockClock", nullptr,
     "M11 20 H5 V11 H14 M7.5 11 V8 A3 3 0 0 1 13.5 8 V11 M22 17 A4.5 4.5 0 1 1 13 17 A4.5 4.5 0 1 1 22 17 M17.5 15 V17 L19 18"},
    {"backup", nullptr,
     "M7 18.5 H17.5 A4 4 0 0 0 17.5 10.5 A5.5 5.5 0 0 0 6.8 11.5 A3.5 3.5 0 0 0 7 18.5 Z M12 16.5 V11.5 M9.8 13.5 L12 11.3 L14.2 13.5"},
    {"folderMove", nullptr,
     "M3 6 H10 L12 8 H21 V19 H3 Z M8 13.5 H15 M12.5 11 L15 13.5 L12.5 16"},
    {"upload", nullptr,
     "M5 19.5 H19 M12 15.5 V5 M8 9 L12 5 L16 9"},
    {"download", nullptr,
     "M5 19.5 H19 M12 4.5 V15 M8 11 L12 15 L16 11"},
    {"deleteForever", nullptr,
     "M5 7 H19 M9.5 7 V4.5 H14.5 V7 M6.5 7 L7.5 20 H16.5 L17.5 7 M10 11.5 L14 15.5 M14 11.5 L10 15.5"},
    {"restore", nullptr,
     "M5.2 8 A8 8 0 1 1 4 12 M2.5 5 L5.2 8 L8.5 6 M12 8 V12 L15 14"},
    {"arrowBack", nullptr,
     "M20 12 H4.5 M10.5 6 L4.5 12 L10.5 18"},
    {"expand", nullptr,
     "M6 9 L12 15 L18 9"},
    {"close", nullptr,
     "M6 6 L18 18 M18 6 L6 18"},
    {"check", nullptr,
     "M5 12.5 L10 17.5 L19 7"},
    {"warning", nullptr,
     "M12 3.5 L21.5 20 H2.5 Z M12 9.5 V14 M12 16.8 V17"},
    {"chevronLeft", nullptr,
     "M14.5 6 L8.5 12 L14.5 18"},
    {"chevronRight", nullptr,
     "M9.5 6 L15.5 12 L9.5 18"},
    // The entry lists: filters, sort, views, search and card badges.
    {"tune", nullptr,
     "M4 7 H13 M17 7 H20 M15 4.5 V9.5 M4 17 H7 M11 17 H20 M9 14.5 V19.5"},
    {"sort", nullptr,
     "M8 19 V5 M4.5 8.5 L8 5 L11.5 8.5 M16 5 V19 M12.5 15.5 L16 19 L19.5 15.5"},
    {"gridView", nullptr,
     "M4 4 H10.5 V10.5 H4 Z M13.5 4 H20 V10.5 H13.5 Z M4 13.5 H10.5 V20 H4 Z M13.5 13.5 H20 V20 H13.5 Z"},
    {"listView", nullptr,
     "M4 6 H20 M4 12 H20 M4 18 H20"},
    {"search", nullptr,
     "M16.5 10.5 A6 6 0 1 1 4.5 10.5 A6 6 0 1 1 16.5 10.5 M15 15 L20.5 20.5"},
    {"searchOff", nullptr,
     "M16.5 10.5 A6 6 0 1 1 4.5 10.5 A6 6 0 1 1 16.5 10.5 M15 15 L20.5 20.5 M3 3 L21 21"},
    {"note", nullptr,
     "M5 4 H19 V14 L14 20 H5 Z M14 20 V14 H19 M8 8.5 H16 M8 12 H13"},
    {"touch", nullptr,
     "M9.5 11 V5.5 A1.5 1.5 0 0 1 12.5 5.5 V12 L17 13 A2 2 0 0 1 18.5 15 L17.5 20.5 H10.5 L6.5 15.5 A1.4 1.4 0 0 1 8.5 13.6 L9.5 14.5"},
    {"add", nullptr,
     "M12 5 V19 M5 12 H19"},
    {"image", nullptr,
     "M4 5 H20 V19 H4 Z M4 16 L9 11 L13 15 L15.5 12.5 L20 17 M16.5 8.5 A1.2 1.2 0 1 1 14.1 8.5 A1.2 1.2 0 1 1 16.5 8.5"},
    // A picture torn across: one that cannot be shown.
    {"brokenImage", nullptr,
     "M4 5 H20 V11 L16.5 13.5 L13 10.5 L9.5 13.5 L4 11 Z M4 15.5 L9.5 17.5 L13 14.5 L16.5 17.5 L20 15 V19 H4 Z "
     "M16.5 7.8 A1 1 0 1 1 14.5 7.8 A1 1 0 1 1 16.5 7.8"},
    {"attachFile", nullptr,
     "M16.5 7 V16 A4.5 4.5 0 0 1 7.5 16 V6.5 A3 3 0 0 1 13.5 6.5 V15.5 A1.5 1.5 0 0 1 10.5 15.5 V8"},
    {"edit", nullptr,
     "M4 20 H8 L19 9 L15 5 L4 16 Z M13 7 L17 11"},
    {"photoLibrary", nullptr,
     "M7 3.5 H20.5 V17 H7 Z M3.5 7 V20.5 H17 M7 14 L11 10 L14 13 L16 11 L20.5 15.5 M16.5 7.5 A1 1 0 1 1 14.5 7.5 A1 1 0 1 1 16.5 7.5"},
    {"camera", nullptr,
     "M3 8 H7 L9 5.5 H15 L17 8 H21 V19 H3 Z M15.5 13 A3.5 3.5 0 1 1 8.5 13 A3.5 3.5 0 1 1 15.5 13"},
    {"delete", nullptr,
     "M4 6.5 H20 M9.5 6.5 V4 H14.5 V6.5 M6.5 6.5 L7.5 20 H16.5 L17.5 6.5 M10.5 10 V16.5 M13.5 10 V16.5"},
    {"save", nullptr,
     "M4 4 H17 L20 7 V20 H4 Z M8 4 V9 H15 V4 M7.5 20 V14 H16.5 V20"},
    {"document", nullptr,
     "M6 3 H14 L19 8 V21 H6 Z M14 3 V8 H19 M9 12.5 H16 M9 16.5 H16"},
    // The schedule's kinds and actions.
    {"cake", nullptr,
     "M4 20.5 H20 M5 20.5 V13 H19 V20.5 M5 16 Q8.5 18 12 16 Q15.5 14 19 16 M12 13 V9.5 M12 4 Q10.5 6 12 7.5 Q13.5 6 12 4 Z"},
    {"heart", nullptr,
     "M12 20 L4.6 12.6 A4.4 4.4 0 0 1 12 6.6 A4.4 4.4 0 0 1 19.4 12.6 Z"},
    {"alarm", nullptr,
     "M19.5 13 A7.5 7.5 0 1 1 4.5 13 A7.5 7.5 0 1 1 19.5 13 M12 9 V13 L14.5 15 M3.5 6 L6.5 3.5 M20.5 6 L17.5 3.5"},
    {"eventBusy", nullptr,
     "M5 6 H19 V20 H5 Z M5 10 H19 M9 3.5 V7 M15 3.5 V7 M10 13 L14 17 M14 13 L10 17"},
    {"openInNew", nullptr,
     "M19 13.5 V19 H5 V5 H10.5 M14 4.5 H19.5 V10 M19.5 4.5 L11.5 12.5"},
    // The memo editor's and the password rule screen's icons.
    {"globe", nullptr,
     "M21 12 A9 9 0 1 1 3 12 A9 9 0 1 1 21 12 M12 3 Q7.5 12 12 21 Q16.5 12 12 3 M3.5 9 H20.5 M3.5 15 H20.5"},
    {"dice", nullptr,
     "M4 4 H20 V20 H4 Z M8.5 8 V8.1 M15.5 8 V8.1 M12 12 V12.1 M8.5 16 V16.1 M15.5 16 V16.1"},
    {"copy", nullptr,
     "M8 8 H20 V20 H8 Z M16 8 V4 H4 V16 H8"},
    {"history", nullptr,
     "M5.2 8 A8 8 0 1 1 4 12 M2.5 5 L5.2 8 L8.5 6 M12 7.5 V12 L15.5 14"},
    {"attach", nullptr,
     "M16.5 7 V16 A4.5 4.5 0 0 1 7.5 16 V6 A3 3 0 0 1 13.5 6 V15.5 A1.5 1.5 0 0 1 10.5 15.5 V8"},
    {"dragHandle", nullptr,
     "M9 6 V6.1 M15 6 V6.1 M9 12 V12.1 M15 12 V12.1 M9 18 V18.1 M15 18 V18.1"},
    {"info", nullptr,
     "M21 12 A9 9 0 1 1 3 12 A9 9 0 1 1 21 12 M12 11 V16.5 M12 7.8 V7.9"},
    // The settings' automatic backup, cloud backup, browser vault, about and exit tiles.
    {"clock", nullptr,
     "M21 12 A9 9 0 1 1 3 12 A9 9 0 1 1 21 12 M12 7 V12 L15.5 14"},
    {"cloud", nullptr,
     "M7 19 H17.5 A4.5 4.5 0 0 0 18 10 A6 6 0 0 0 6.3 11.1 A4 4 0 0 0 7 19 Z"},
    {"cloudUpload", nullptr,
     "M7 19 H17.5 A4.5 4.5 0 0 0 18 10 A6 6 0 0 0 6.3 11.1 A4 4 0 0 0 7 19 Z M12 16.5 V11.5 M9.8 13.5 L12 11.3 L14.2 13.5"},
    {"cloudDownload", nullptr,
     "M7 19 H17.5 A4.5 4.5 0 0 0 18 10 A6 6 0 0 0 6.3 11.1 A4 4 0 0 0 7 19 Z M12 11.5 V16.5 M9.8 14.5 L12 16.7 L14.2 14.5"},
    {"cloudSync", nullptr,
     "M7 19 H17.5 A4.5 4.5 0 0 0 18 10 A6 6 0 0 0 6.3 11.1 A4 4 0 0 0 7 19 Z M9.6 14.2 A2.5 2.5 0 0 1 14.2 12.8 M14.4 15.2 A2.5 2.5 0 0 1 9.8 16.6 M14.2 11.6 V12.9 H12.9 M9.8 17.8 V16.5 H11.1"},
    {"person", nullptr,
     "M21 12 A9 9 0 1 1 3 12 A9 9 0 1 1 21 12 M14.8 9.8 A2.8 2.8 0 1 1 9.2 9.8 A2.8 2.8 0 1 1 14.8 9.8 M6.6 18.2 Q12 12.8 17.4 18.2"},
    {"key", nullptr,
     "M10.5 12 A3.5 3.5 0 1 1 3.5 12 A3.5 3.5 0 1 1 10.5 12 M10.5 12 H20.5 M17.5 12 V15 M20.5 12 V14.5"},
    {"server", nullptr,
     "M4 4 H20 V10 H4 Z M4 14 H20 V20 H4 Z M7.5 7 V7.1 M7.5 17 V17.1 M11 7 H16.5 M11 17 H16.5"},
    {"playCircle", nullptr,
     "M21 12 A9 9 0 1 1 3 12 A9 9 0 1 1 21 12 M10 8.5 L15.5 12 L10 15.5 Z"},
    {"mail", nullptr,
     "M3 6 H21 V18 H3 Z M3.5 6.5 L12 13 L20.5 6.5"},
    {"numberSign", nullptr,
     "M10 4 L8 20 M16 4 L14 20 M4.5 9 H20 M4 15 H19.5"},
    {"power", nullptr,
     "M12 3.5 V11.5 M7.2 6.3 A7.5 7.5 0 1 0 16.8 6.3"},
    {"fileZip", nullptr,
     "M6 3.5 H14 L18 7.5 V20.5 H6 Z M11 4 V5 M11 7 V8 M11 10 V11 M9.8 12.5 H12.2 V15.5 H9.8 Z"}
};

} // namespace

// Builds the document anew on each call, and the first entry whose name equals the request wins.
// For "lock" the result is the opening svg tag, one stroked path and the closing tag. For
// "lockFilled" it is a filled path followed by a stroked one. For "folderFilled" it is a filled
// path alone.
QByteArray IconGlyphs::svg(const QString& name)
{
    // toLatin1 turns any character outside Latin-1 into '?', so such a name matches no entry and
    // gets the empty result. An empty name likewise matches nothing.
    const QByteArray key = name.toLatin1();
    for (const Glyph& glyph : glyphs) {
        // A QByteArray compared with a C string compares the characters, not the pointers, so the
        // literal names in the table match a key built at run time.
        if (key != glyph.name)
            continue;
        // The viewBox equals the grid the paths are written on, so the icon scales to whatever
        // size it is rendered at.
        QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)";
        // The fill has its own path element, so its even-odd rule and black fill never touch the
        // stroked lines.
        if (glyph.fill)
            svg += QByteArray(R"(<path fill="#000" fill-rule="evenodd" d=")") + glyph.fill + R"("/>)";
        // With round caps, a very short segment (one 0.1 units long, for example) renders as a dot
        // as wide as the stroke instead of vanishing. Because this path comes after the fill in
        // the document, it is painted over it.
        if (glyph.stroke)
            svg += QByteArray(R"(<path fill="none" stroke="#000" stroke-width="1.8" stroke-linecap="round" )"
                              R"(stroke-linejoin="round" d=")") + glyph.stroke + R"("/>)";
        // Closed only after both optional paths, so an entry with just one path still yields a
        // complete document.
        svg += "</svg>";
        return svg;
    }
    // No entry matched. The empty QByteArray lets a caller tell an unknown name from a real icon
    // with isEmpty().
    return {};
}

} // namespace quorin
