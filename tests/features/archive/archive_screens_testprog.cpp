// Renders one state of the Archive tab over a real vault with sample items, for people to look at:
//   archive_screens_testprog OUT.png --scene list|grid|twopanes|editor|ocr [--language en|ko|ja|vi]
//       [--width W] [--height H]
// Run under a virtual X display (scripts/screenshots.d/archive.sh).

#include "support/vault_qml_harness.h"

#include "core/validation/file_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "widgets/app_fonts.h"
#include "widgets/navigation_service.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

using namespace quorin;
using namespace quorin::test;

namespace {

// Encodes an 800 by 600 PNG: the sky colour fills it, the ground colour covers the lower 220 rows
// from y 380, and the caption is centred in bold 64 px white within the band from y 120 to 320.
QByteArray picture(const QColor& sky, const QColor& ground, const QString& caption)
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(sky);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 380, 800, 220), ground);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 120, 800, 200), Qt::AlignCenter, caption);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds a one-page PDF in memory with a fixed title at the top left, in the writer's default page
// size and font; the painter must end before the bytes are returned, since that finishes the
// document.
QByteArray pdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QRect(0, 0, 4000, 1000), QStringLiteral("Lease agreement"));
    painter.end();
    return bytes;
}

// Saves the bytes in the vault's attachment store and describes them; the key is dereferenced, so
// the vault must already hold one. The extension is the text after the last dot in lower case, so
// sea.png gives png, and the MIME type is looked up from that extension.
Attachment store(VaultController& vault, const QString& name, const QByteArray& bytes, AttachmentKind kind)
{
    Attachment attachment;
    attachment.id = await(vault.attachmentStore().save(bytes, *vault.key()));
    attachment.fileName = name;
    attachment.ext = name.section(QLatin1Char('.'), -1).toLower();
    attachment.mime = FileRules::mimeFor(attachment.ext);
    attachment.sizeBytes = bytes.size();
    attachment.kind = kind;
    return attachment;
}

/// The samples; gives the id of the one with photos and files.
QString addSamples(VaultController& vault)
{
    // Both categories are created before the samples so their ids can be given to the items below.
    const QString home = await(vault.addCategory(QStringLiteral("Home")))->id;
    const QString work = await(vault.addCategory(QStringLiteral("Work")))->id;
    // Every sample's update time is counted back from this one fixed moment, so the list order
    // does not depend on when the program runs.
    const QDateTime base(QDate(2026, 11, 2), QTime(9, 30));
    const Attachment sea = store(vault, QStringLiteral("sea.png"), picture(QColor("#4F8FE5"), QColor("#2E5A9E"), "SEA"), AttachmentKind::image);
    const Attachment hill = store(vault, QStringLiteral("hill.png"), picture(QColor("#F2B33D"), QColor("#5E8C31"), "HILL"), AttachmentKind::image);
    const Attachment lease = store(vault, QStringLiteral("lease-2026.pdf"), pdf(), AttachmentKind::file);
    // 48 × 1024 = 49,152 bytes of one repeated character, filling the zip without real archive
    // contents.
    const Attachment keys = store(vault, QStringLiteral("keys-backup.zip"), QByteArray(48 * 1024, 'z'), AttachmentKind::file);
    // One archive item as it will be created: days is how many days before the base time it was
    // last updated, and an empty category leaves the item without one.
    struct Sample
    {
        QString title;
        QString description;
        std::optional<QString> category;
        QList<Attachment> attachments;
        int days;
    };
    // The store calls inside this list run while it is built, so those five attachments are saved
    // before any item exists; the four attachments saved above all go to the first sample.
    const QList<Sample> samples{
        {"Flat lease", "Signed lease and photos of the flat #home #lease", home, {sea, hill, lease, keys}, 0},
        {"Passport scan", "Both pages #travel", std::nullopt, {store(vault, "passport.jpg", picture(Qt::darkRed, Qt::black, "ID"), AttachmentKind::image)}, 1},
        {"Employment contract", "", work, {store(vault, "contract.pdf", pdf(), AttachmentKind::file)}, 2},
        {"Tax return 2025", "#tax", std::nullopt, {store(vault, "tax.pdf", pdf(), AttachmentKind::file)}, 3},
        {"Old photos", "", std::nullopt, {store(vault, "photos.rar", QByteArray(1024, 'r'), AttachmentKind::file)}, 4},
        {"Sign-up screen", "Forum account #web", std::nullopt, {store(vault, "signup.png", picture(Qt::gray, Qt::darkGray, "Sign up"), AttachmentKind::image)}, 5},
    };
    QString withFiles;
    for (const Sample& s : samples) {
        // updatedAt moves back one day per sample, so the fourth sample, with days 3, is dated
        // three days before the base time and the first sample is the newest.
        ArchiveEntry item(s.title, s.description, s.category, s.attachments, {.updatedAt = base.addDays(-s.days)});
        await(vault.upsertArchive(item));
        // Only the first item's id is kept, read after its upsert; that is the sample with both
        // photos and files the scenes below open.
        if (withFiles.isEmpty())
            withFiles = item.id;
    }
    return withFiles;
}

} // namespace

// Fonts and language are set before any QML loads, and the samples and the grid preference are
// saved before the home screen is built, so the screen shows them from the start.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    parser.addOption({QStringLiteral("scene"), QStringLiteral("list, grid, twopanes, editor or ocr"), QStringLiteral("scene"),
                      QStringLiteral("list")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("en, ko, ja or vi"), QStringLiteral("code"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("window width"), QStringLiteral("px"), QStringLiteral("480")});
    parser.addOption({QStringLiteral("height"), QStringLiteral("window height"), QStringLiteral("px"), QStringLiteral("900")});
    parser.process(app);
    // Exactly one output path is required; anything else prints the usage and exits with 2, while
    // failures further down exit with 1.
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: archive_screens_testprog OUT.png --scene NAME [--language CODE]\n");
        return 2;
    }
    // A missing app font only prints a warning; the picture is still rendered with the system
    // font.
    if (!AppFonts::load())
        std::fprintf(stderr, "archive_screens_testprog: Pretendard not found, the system font stands in\n");
    // The language choice is handed over by address and lives on main's stack until the program
    // ends, so it outlasts every rendering below.
    MemoryLanguageChoice language(parser.value(QStringLiteral("language")));
    AppLocalizations::instance()->setChoiceSource(&language);

    VaultQmlHarness harness;
    const QString sampleId = addSamples(*harness.vault);
    const QString scene = parser.value(QStringLiteral("scene"));
    // Every scene but list shows the archive as a grid; the preference is awaited so it is stored
    // before the home screen reads it.
    await(harness.state->prefs()->setArchiveGrid(scene != QLatin1String("list")));
    harness.load("HomeScreen { anchors.fill: parent; currentTab: 2 }",
                 QSize(parser.value(QStringLiteral("width")).toInt(), parser.value(QStringLiteral("height")).toInt()));
    // Gives the screen time to lay out before its list state is looked up; without an object named
    // archiveListState the program exits with 1.
    QTest::qWait(300);
    QObject* state = harness.find<QObject>(QStringLiteral("archiveListState"));
    if (!state) {
        std::fprintf(stderr, "archive_screens_testprog: no archive list\n");
        return 1;
    }
    // twopanes opens the sample with files through the list state itself, while editor and ocr
    // push the edit screen for the same item onto the navigation stack.
    if (scene == QLatin1String("twopanes")) {
        QMetaObject::invokeMethod(state, "open", Q_ARG(QString, sampleId), Q_ARG(bool, true));
    } else if (scene == QLatin1String("editor") || scene == QLatin1String("ocr")) {
        harness.state->navigation()->push(QUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/archive/ArchiveEditScreen.qml")),
                                          {{QStringLiteral("itemId"), sampleId}});
    }
    // Waits for the opened item or the pushed screen to appear before the text is applied or the
    // window grabbed.
    QTest::qWait(700);
    if (scene == QLatin1String("ocr")) {
        // The text a recognition returned and the user accepted, merged as the preview hands it over.
        QObject* editor = harness.find<QObject>(QStringLiteral("archiveEditState"));
        // Without an edit state the text is not applied and the editor is captured as it stands.
        if (editor)
            QMetaObject::invokeMethod(editor, "applyOcrText",
                                      Q_ARG(QString, QStringLiteral("  LEASE AGREEMENT\nTenant: J. Kim · Rent 950 EUR\n")));
        QTest::qWait(300);
    }
    // QImage::save picks the format from the output file's suffix; a null grab or a failed write
    // exits with 1.
    const QImage image = harness.window->grabWindow();
    if (image.isNull() || !image.save(parser.positionalArguments().constFirst())) {
        std::fprintf(stderr, "archive_screens_testprog: could not write the image\n");
        return 1;
    }
    return 0;
}
