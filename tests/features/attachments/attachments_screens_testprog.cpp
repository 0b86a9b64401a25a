// Renders the attachment screens to a PNG, for people to look at:
//   attachments_screens_testprog OUT.png --screen NAME [--language en|ko|ja|vi]
// NAME: editor (a memo with photos and files), image (the image preview), pdf (the PDF preview),
// ocr (the recognised-text review over the PDF preview).
// A real vault controller over a temporary data folder; run under a virtual X display.

#include "application/app_singletons.h"
#include "application/vault_category_source.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/memory_secret_store.h"
#include "core/storage/app_paths.h"
#include "features/attachments/attachment_previews.h"
#include "features/notes/memo_edit_state.h"
#include "core/util/start_detached.h"
#include "data/models/password_entry.h"
#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "state/vault_controller.h"
#include "support/qml_harness.h"
#include "support/test_support.h"
#include "support/vault_controller_fakes.h"
#include "widgets/app_fonts.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QPainter>
#include <QPdfWriter>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

using namespace quorin;
using namespace quorin::test;

namespace {

const QUrl editUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml"));

const QUrl ocrDialogUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/attachments/OcrReviewDialog.qml"));

// Waits the given time while Qt keeps processing events, so pages can load and lay out.
void settle(int ms)
{
    QTest::qWait(ms);
}

/// A photo-like picture: a sky, a sea and a sun.
QByteArray photo(QColor sky, QColor sea, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // The gradient jumps from sky to sea between 0.6 and 0.61, drawing a horizon at 60% of the
    // height.
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, sky.lighter(130));
    gradient.setColorAt(0.6, sky);
    gradient.setColorAt(0.61, sea);
    gradient.setColorAt(1, sea.darker(150));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(255, 220, 120));
    painter.setPen(Qt::NoPen);
    // The sun sits two thirds across and one third down with a radius of a tenth of the width: for
    // 1600 by 1200 that is (1066, 400) with radius 160.
    painter.drawEllipse(QPoint(width * 2 / 3, height / 3), width / 10, width / 10);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saved as JPEG at quality 90 to match the .jpg names the pictures are stored under.
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// Three A4 pages at 300 dpi, each with a 90 px title and twelve 50 px item lines.
QByteArray invoicePdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    QFont font(QStringLiteral("Noto Sans CJK KR"));
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            writer.newPage();
        font.setPixelSize(90);
        painter.setFont(font);
        // Only the first page carries the invoice title; the later pages read Page 2 and Page 3.
        painter.drawText(180, 320, page == 0 ? QStringLiteral("Invoice 2026-041") : QStringLiteral("Page %1").arg(page + 1));
        font.setPixelSize(50);
        painter.setFont(font);
        for (int line = 0; line < 12; ++line)
            painter.drawText(180, 520 + 110 * line, QStringLiteral("Item %1 ........................ %2 won").arg(line + 1).arg((line + 3) * 1500));
    }
    painter.end();
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    // Any screen name other than editor or image, this default included, shows the PDF preview.
    parser.addOption({QStringLiteral("screen"), QStringLiteral("what to show"), QStringLiteral("name"), QStringLiteral("new")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("en, ko, ja or vi"), QStringLiteral("code"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("window width"), QStringLiteral("px"), QStringLiteral("560")});
    parser.addOption({QStringLiteral("height"), QStringLiteral("window height"), QStringLiteral("px"), QStringLiteral("1000")});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: attachments_screens_testprog OUT.png --screen NAME [--language CODE]\n");
        return 2;
    }
    if (!AppFonts::load())
        std::fprintf(stderr, "attachments_screens_testprog: Pretendard not found, the system font stands in\n");
    MemoryLanguageChoice language(parser.value(QStringLiteral("language")));
    AppLocalizations::instance()->setChoiceSource(&language);

    // The vault's support and documents folders are pointed into a temporary folder so the real
    // controller writes only there; they are reset before a normal exit.
    QTemporaryDir dir;
    AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
    EventLog log = std::make_shared<QStringList>();
    VaultControllerServices services;
    services.secrets = std::make_shared<MemorySecretStore>();
    // The fakes log into one shared list; biometric sign-in is made unavailable, and clearing
    // preferences or exiting the process do nothing.
    services.reminders = std::make_shared<FakeReminders>(log);
    auto owner = std::make_shared<FakeAuthenticator>();
    owner->available = false;
    services.biometric = owner;
    services.clearPreferences = []() -> QCoro::Task<> { co_return; };
    services.exitProcess = [](int) {};
    VaultController controller(services);
    // bootstrap must finish before the master password is set, and the password must be set before
    // the store lambda dereferences the key.
    await(controller.bootstrap());
    await(controller.setupMasterPassword(QStringLiteral("screens only"), {}));

    const QByteArray beach = photo(QColor(90, 160, 230), QColor(20, 90, 160), 1600, 1200);
    const QByteArray pdf = invoicePdf();
    // Saves bytes in the attachment store under the vault key and describes them, taking the
    // extension after the last dot in lower case.
    const auto store = [&](const QByteArray& bytes, const QString& name, AttachmentKind kind) {
        Attachment a;
        a.id = await(controller.attachmentStore().save(bytes, *controller.key()));
        a.fileName = name;
        a.ext = name.section(QLatin1Char('.'), -1).toLower();
        a.sizeBytes = bytes.size();
        a.kind = kind;
        return a;
    };
    PasswordEntry memo(QStringLiteral("Summer trip"), QStringLiteral("Hotel booking and the beach #travel"), {},
                       {.attachments = {store(beach, QStringLiteral("beach.jpg"), AttachmentKind::image),
                                        store(photo(QColor(240, 160, 90), QColor(60, 60, 110), 1200, 1600),
                                              QStringLiteral("sunset.jpg"), AttachmentKind::image),
                                        store(pdf, QStringLiteral("hotel-invoice.pdf"), AttachmentKind::file),
                                        store(QByteArray(734'003, 'z'), QStringLiteral("tickets.zip"), AttachmentKind::file)}});
    // The memo is saved so the editor screen can load it by its id.
    await(controller.upsertPassword(memo));

    QmlHarness qml;
    auto preferences = std::make_shared<MemoryPreferencesStore>();
    AppSingletons::Objects objects;
    objects.vault = &controller;
    objects.preferences = preferences;
    objects.lock = [&controller] { controller.lock(); };
    // The singletons are created with the QML engine before the window is loaded, and the vault,
    // categories and authenticator are then registered with their services.
    auto* singletons = new AppSingletons(qml.engine(), objects);
    singletons->services().set<VaultController>(&controller);
    VaultCategorySource categories(controller);
    singletons->services().set<CategorySource>(&categories);
    singletons->services().set<OwnerAuthenticator>(owner.get());
    // The window size from the options is spliced into the QML source as width and height
    // properties.
    const QByteArray size = "width: " + parser.value(QStringLiteral("width")).toUtf8() + "; height: "
                            + parser.value(QStringLiteral("height")).toUtf8();
    // The Window sets the navigation page layer when it completes, so pages pushed or opened later
    // appear inside it, and the snack bar host, declared after the layer, draws above them.
    QQuickWindow* window = qml.load("import QtQuick\nimport Quorin\nWindow { " + size
                                    + "\n  color: QuorinTheme.background\n"
                                      "  Item { id: layer; anchors.fill: parent\n"
                                      "         Component.onCompleted: Navigation.setPageLayer(layer) }\n"
                                      "  SnackBarHost { anchors.fill: parent }\n}\n");
    if (!window)
        return 1;

    const QString screen = parser.value(QStringLiteral("screen"));
    NavigationService* navigation = singletons->navigation();
    if (screen == QLatin1String("editor")) {
        navigation->push(editUrl, {{QStringLiteral("memoId"), memo.id}});
        settle(500);
        QQuickItem* form = qml.find(QStringLiteral("memoForm"));
        QQuickItem* target = qml.find(QStringLiteral("photoPanel"));
        // Scrolls the memo form so the photo panel sits 16 px below its top: contentY is the
        // panel's y in the form's content minus 16, never less than 0.
        if (form && target)
            form->setProperty("contentY", std::max<qreal>(0, target->mapToItem(form->property("contentItem").value<QQuickItem*>(), QPointF()).y() - 16));
    } else if (screen == QLatin1String("image")) {
        // The bytes are a by-value parameter of the coroutine lambda, so its frame holds its own
        // copy while the detached task runs; the preview's answer is discarded.
        startDetached([](const ScreenServices& s, QByteArray b) -> QCoro::Task<> {
            (void)co_await showImagePreview(s, {.fileName = "beach.jpg", .title = "beach.jpg", .load = {}, .bytes = b});
        }(singletons->services(), beach));
    } else {
        startDetached([](const ScreenServices& s, QByteArray b) -> QCoro::Task<> {
            (void)co_await showPdfPreview(s, {.fileName = "hotel-invoice.pdf", .title = "hotel-invoice.pdf", .load = {},
                                              .bytes = b, .enableOcr = true});
        }(singletons->services(), pdf));
        // The ocr screen opens the review dialog over the PDF preview once the preview has had 600
        // ms to show, with text made from the invoice's first lines.
        if (screen == QLatin1String("ocr")) {
            settle(600);
            navigation->open(ocrDialogUrl, {{QStringLiteral("text"), QStringLiteral("Invoice 2026-041\nItem 1 ........ 4500 won\nItem 2 ........ 6000 won")}});
        }
    }
    // A longer wait lets the images decode and the pages render before the grab.
    settle(1200);
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(parser.positionalArguments().constFirst())) {
        std::fprintf(stderr, "attachments_screens_testprog: could not write the image\n");
        return 1;
    }
    // The base folders go back to their defaults before the temporary folder is removed at the end
    // of main.
    AppPaths::setBaseFolders(std::nullopt, std::nullopt);
    return 0;
}
