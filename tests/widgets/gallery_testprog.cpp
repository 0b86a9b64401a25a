// Renders the shared components to a PNG for people to look at:
//   gallery_testprog OUT.png [--language ko] [--open language|passphrase] [--dialog NAME]
// NAME is one of the dialog host's dialogs (see showDialog below), opened with sample texts.
// Run under xvfb-run (scripts/screenshots), where the Material style renders completely.

#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "widgets/app_fonts.h"
#include "widgets/navigation_dialog_host.h"
#include "widgets/navigation_service.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {

using namespace quorin;

// Sample texts as the screens will pass them, in English or Korean.
struct Sample
{
    // Set once from the --language value and true only for exactly "ko", so any other code gets
    // the English samples.
    bool korean = false;
    // Picks one of the two literals and decodes it as UTF-8, which the Korean literals need.
    [[nodiscard]] QString operator()(const char* en, const char* ko) const
    {
        return QString::fromUtf8(korean ? ko : en);
    }
};

// Builds one ChoiceOption. The defaults leave the subtitle and icon empty and the row not
// destructive, so a bare label gives a plain row.
ChoiceOption row(const QString& label, const QString& subtitle = {}, const char* icon = "", bool destructive = false)
{
    ChoiceOption option;
    option.label = label;
    option.subtitle = subtitle;
    option.icon = QString::fromLatin1(icon);
    option.destructive = destructive;
    return option;
}

// Wraps a dialog's task so that its answer is thrown away, because the gallery only needs the
// dialog on screen. A std::exception from the task is printed to stderr instead of escaping the
// coroutine.
template <typename T>
QCoro::Task<> ignore(QCoro::Task<T> task)
{
    try {
        (void)co_await std::move(task);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "gallery: %s\n", failure.what());
    }
}

// Opens the dialog named by --dialog over host, with sample texts in t's language, and returns
// without waiting for an answer. An unknown name opens nothing and returns false, which main turns
// into exit status 1.
bool showDialog(DialogHost& host, const QString& name, const Sample& t)
{
    if (name == QLatin1String("confirm")) {
        ConfirmRequest request;
        request.title = t("Restore from backup", "백업에서 복원");
        request.message = t("Restoring replaces all current data on this device with the backup. Continue?",
                            "복원하면 이 기기의 현재 데이터가 모두 백업으로 바뀝니다. 계속할까요?");
        request.confirmText = t("Continue", "계속");
        (void)ignore(host.confirm(request));
    } else if (name == QLatin1String("confirm-destructive")) {
        ConfirmRequest request;
        request.title = t("Erase everything", "모두 삭제");
        request.message = t("Permanently erase ALL data? This cannot be undone.",
                            "모든 데이터를 영구히 삭제할까요? 되돌릴 수 없습니다.");
        request.confirmText = t("Erase everything", "모두 삭제");
        request.destructive = true;
        (void)ignore(host.confirm(request));
    } else if (name == QLatin1String("choice")) {
        ChoiceRequest request;
        request.title = t("Auto-lock", "자동 잠금");
        request.options = {row(t("Immediately", "즉시")), row(t("After 1 minute", "1분 후")),
                           row(t("After 5 minutes", "5분 후")), row(t("After 15 minutes", "15분 후")),
                           row(t("Never", "사용 안 함"))};
        // Marks a row other than the first as checked, so the picture shows a selection that is
        // not the default.
        request.checked = 2;
        (void)ignore(host.chooseOne(request));
    } else if (name == QLatin1String("actions")) {
        ChoiceRequest request;
        request.title = t("Choose a backup", "백업 선택");
        // Rows with a subtitle and an icon name go to chooseAction rather than chooseOne, so the
        // same request type renders as an action list.
        request.options = {row(QStringLiteral("quorin-backup-2026-12-16-0930.quorin"), t("Dec 16, 2026, 09:30", "2026. 12. 16. 09:30"), "document"),
                           row(QStringLiteral("quorin-backup-2026-12-01-2210.quorin"), t("Dec 1, 2026, 22:10", "2026. 12. 1. 22:10"), "document")};
        (void)ignore(host.chooseAction(request));
    } else if (name == QLatin1String("choice-dialog")) {
        ChoiceRequest request;
        request.title = t("Reset / erase app", "앱 초기화 / 삭제");
        request.message = t("How do you want to erase?", "어떻게 삭제할까요?");
        // Both rows carry a subtitle and an icon, and only the second passes destructive as true,
        // so one normal and one destructive choice show side by side.
        request.options = {
            row(t("Keep data & erase", "데이터 보관 후 삭제"),
                t("Save a backup first; restore after reinstall with your master password",
                  "먼저 백업을 저장하고, 재설치 후 마스터 비밀번호로 복원합니다"), "save"),
            row(t("Erase everything", "모두 삭제"),
                t("Permanently delete all data and keys (cannot be undone)",
                  "모든 데이터와 키를 영구히 삭제합니다 (되돌릴 수 없음)"), "delete", true)};
        (void)ignore(host.chooseInDialog(request));
    } else if (name == QLatin1String("text")) {
        TextRequest request;
        request.title = t("New category", "새 카테고리");
        request.label = t("Name", "이름");
        request.placeholder = t("Category name", "카테고리 이름");
        request.initialText = t("Banking", "금융");
        request.confirmText = t("Add", "추가");
        request.maxLength = 20;
        (void)ignore(host.askText(request));
    } else if (name == QLatin1String("date")) {
        DateRequest request;
        // The initial date lies between first and last, so the picker opens on a preselected day
        // inside its range.
        request.first = QDate(2026, 12, 16);
        request.initial = QDate(2026, 12, 24);
        request.last = QDate(2200, 1, 1);
        (void)ignore(host.pickDate(request));
    } else if (name == QLatin1String("photo")) {
        (void)ignore(host.askPhotoSource());
    } else if (name == QLatin1String("open")) {
        OpenFilesRequest request;
        request.title = t("Choose files", "파일 선택");
        request.extensions = {QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                              QStringLiteral("png"), QStringLiteral("zip"), QStringLiteral("rar")};
        (void)ignore(host.pickOpenFiles(request));
    } else if (name == QLatin1String("save")) {
        SaveRequest request;
        request.title = t("Export encrypted backup", "암호화된 백업 내보내기");
        request.proposedName = QStringLiteral("quorin-backup-2026-12-16.quorin");
        request.extensions = {QStringLiteral("quorin")};
        (void)ignore(host.pickSavePath(request));
    } else if (name == QLatin1String("folder")) {
        FolderRequest request;
        request.title = t("Choose a backup folder", "백업 폴더 선택");
        (void)ignore(host.pickFolder(request));
    } else {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // A QApplication, as in the quorin program: the file dialogs are Qt Widgets' QFileDialog.
    QApplication app(argc, argv);
    // Set before the engine loads any QML, because Qt Quick Controls read the style when they are
    // first imported.
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    parser.addOption({QStringLiteral("language"), QStringLiteral("UI language"), QStringLiteral("code"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("open"), QStringLiteral("popup to open"), QStringLiteral("name")});
    parser.addOption({QStringLiteral("dialog"), QStringLiteral("dialog of the host to open"), QStringLiteral("name")});
    // Defaults to 1200 ms. A value that is not a number becomes 0 through toInt, so the shot is
    // taken before the 300 ms dialog timer.
    parser.addOption({QStringLiteral("delay"), QStringLiteral("ms before the shot"), QStringLiteral("ms"), QStringLiteral("1200")});
    parser.process(app);
    // With no positional argument the picture goes to gallery.png in the working directory.
    const QString out = parser.positionalArguments().value(0, QStringLiteral("gallery.png"));

    // A missing font only warns, and the picture is still made with the system font.
    if (!quorin::AppFonts::load())
        std::fprintf(stderr, "gallery: Pretendard not found, using the system font\n");
    // The choice lives on main's stack and is handed to the localizations singleton by pointer, so
    // it stays valid until exec returns.
    quorin::MemoryLanguageChoice choice(parser.value(QStringLiteral("language")));
    quorin::AppLocalizations::instance()->setChoiceSource(&choice);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Initial properties must be set before load to reach the root at creation. Without --open the
    // value is an empty string.
    engine.setInitialProperties({{QStringLiteral("openPopup"), parser.value(QStringLiteral("open"))}});
    // The QML file is read from the source tree at the path compiled in through QUORIN_SOURCE_DIR,
    // while its imports resolve from the resource path added above.
    engine.load(QUrl::fromLocalFile(QStringLiteral(QUORIN_SOURCE_DIR "/tests/widgets/Gallery.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    // grabWindow needs a window root, so any other root type also ends with status 1 and no
    // picture.
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;

    // The page layer is the gallery window's content item, and the host is built on this service,
    // so dialogs appear inside the window that is grabbed.
    quorin::NavigationService navigation;
    navigation.setPageLayer(window->contentItem());
    quorin::NavigationDialogHost host(navigation);
    // Dialogs open over a window that is on screen, as in the application.
    int status = 0;
    if (parser.isSet(QStringLiteral("dialog"))) {
        // Fires after 300 ms, so with the default delay the dialog has about 900 ms to open before
        // the shot at 1200 ms.
        QTimer::singleShot(300, &app, [&] {
            if (!showDialog(host, parser.value(QStringLiteral("dialog")),
                            Sample{parser.value(QStringLiteral("language")) == QLatin1String("ko")})) {
                std::fprintf(stderr, "gallery: no dialog %s\n", qPrintable(parser.value(QStringLiteral("dialog"))));
                status = 1;
                // Exiting here ends exec before the shot timer fires, so no PNG is written for an
                // unknown dialog name.
                QCoreApplication::exit(status);
            }
        });
    }

    QTimer::singleShot(parser.value(QStringLiteral("delay")).toInt(), &app, [&] {
        const QImage image = window->grabWindow();
        // A null grab and a failed save are reported alike and set status to 1. QImage::save picks
        // the format from out's suffix.
        if (image.isNull() || !image.save(out)) {
            std::fprintf(stderr, "gallery: could not write %s\n", qPrintable(out));
            status = 1;
        }
        QCoreApplication::exit(status);
    });
    // Returns the code passed to QCoreApplication::exit: 0 after a written picture and 1 after any
    // failure above.
    return QGuiApplication::exec();
}
