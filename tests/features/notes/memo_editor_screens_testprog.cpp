// Renders one state of the memo editor or the password rule screen to a PNG, for people to look at:
//   memo_editor_screens_testprog OUT.png --screen NAME [--language en|ko|ja|vi]
// NAME: new, focus-after-content, existing, suggest, event-solar, event-lunar, history, history-closed,
// snack, rule.
// A real vault controller over a temporary data folder; run under a virtual X display.

#include "application/app_singletons.h"
#include "application/vault_category_source.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/memory_secret_store.h"
#include "core/storage/app_paths.h"
#include "features/notes/memo_edit_state.h"
#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "state/vault_controller.h"
#include "support/qml_harness.h"
#include "support/test_support.h"
#include "support/vault_controller_fakes.h"
#include "widgets/app_fonts.h"
#include "widgets/form_focus.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

using namespace quorin;
using namespace quorin::test;

namespace {

// editUrl is pushed for every screen but "rule", with a memoId only for the screens that open a
// saved entry; ruleUrl is pushed only for "rule".
const QUrl editUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml"));
const QUrl ruleUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/rules/PasswordRuleScreen.qml"));

// Waits the given milliseconds while the event loop keeps running, so pushed pages, bindings and
// animations reach a steady state before the next step or the grab.
void settle(int ms)
{
    QTest::qWait(ms);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    // The last argument of each option is its default, so a run with only the output path shows
    // the "new" screen in English in a 560 by 1000 window.
    parser.addOption({QStringLiteral("screen"), QStringLiteral("what to show"), QStringLiteral("name"), QStringLiteral("new")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("en, ko, ja or vi"), QStringLiteral("code"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("window width"), QStringLiteral("px"), QStringLiteral("560")});
    parser.addOption({QStringLiteral("height"), QStringLiteral("window height"), QStringLiteral("px"), QStringLiteral("1000")});
    parser.process(app);
    // Exactly one positional argument, the output path, is accepted; any other count exits with 2
    // before a vault or window is made.
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: memo_editor_screens_testprog OUT.png --screen NAME [--language CODE]\n");
        return 2;
    }
    if (!AppFonts::load())
        std::fprintf(stderr, "memo_editor_screens_testprog: Pretendard not found, the system font stands in\n");
    // The chosen language is held in memory and installed as the localization source, so the
    // translated strings in the grab follow --language; it is handed over by pointer and lives on
    // main's stack until return.
    MemoryLanguageChoice language(parser.value(QStringLiteral("language")));
    AppLocalizations::instance()->setChoiceSource(&language);

    // The app paths point into a folder that QTemporaryDir removes when main returns, so the vault
    // files made below last only for this run.
    QTemporaryDir dir;
    AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
    EventLog log = std::make_shared<QStringList>();
    // Secrets are kept in memory, reminders are written into log, biometrics report unavailable,
    // and clearing preferences and exiting the process do nothing, so no step below can end the
    // run early.
    VaultControllerServices services;
    services.secrets = std::make_shared<MemorySecretStore>();
    services.reminders = std::make_shared<FakeReminders>(log);
    auto owner = std::make_shared<FakeAuthenticator>();
    owner->available = false;
    services.biometric = owner;
    services.clearPreferences = []() -> QCoro::Task<> { co_return; };
    services.exitProcess = [](int) {};
    VaultController controller(services);
    // Bootstrap and then the master password leave an unlocked vault, which the editor needs to
    // load and save entries; await blocks until each coroutine ends.
    await(controller.bootstrap());
    await(controller.setupMasterPassword(QStringLiteral("screens only"), {}));

    // A saved rule with the base word "tiger" gives suggestPassword and the rule screen a rule to
    // work from.
    PasswordRule rule;
    rule.base = QStringLiteral("tiger");
    await(controller.savePasswordRule(rule));
    PasswordEntry memo(QStringLiteral("MyBank online banking"),
                       QStringLiteral("Card ends 4821, branch on Main St. #bank #finance"), QStringLiteral("Tiger26@m!"),
                       {.userId = QStringLiteral("jamie.lee"), .url = QStringLiteral("mybank.example.com")});
    // Three saves of the same entry: the first creates it, the next two change its password and
    // then its note, giving the history screens earlier versions to list.
    await(controller.upsertPassword(memo));
    // Each reload by id takes the copy as the vault stored it, so copyWith builds on that stored
    // copy rather than the object first built here.
    memo = *controller.passwordById(memo.id);
    await(controller.upsertPassword(memo.copyWith({.password = QStringLiteral("Tiger27@m!")})));
    memo = *controller.passwordById(memo.id);
    await(controller.upsertPassword(memo.copyWith({.note = memo.note + QStringLiteral(" Call 1588-0000.")})));
    // A lunar birthday and a solar expiry with two pre-alarms are the entries the event-lunar and
    // event-solar screens open.
    PasswordEntry event(QStringLiteral("Mum's birthday"), QStringLiteral("Flowers and cake #family"), {},
                        {.eventDate = EventDate(3, 14, 1962, {.kind = EventKind::birthday, .calendar = CalendarType::lunar})});
    await(controller.upsertPassword(event));
    PasswordEntry due(QStringLiteral("Passport renewal"), QStringLiteral("Bring two photos"), {},
                      {.eventDate = EventDate(9, 30, 2027, {.kind = EventKind::expiry, .preAlarms = {PreAlarm::oneMonth, PreAlarm::oneWeek}})});
    await(controller.upsertPassword(due));

    QmlHarness qml;
    auto preferences = std::make_shared<MemoryPreferencesStore>();
    // The singletons get the vault, preferences and a lock callback; the services registry then
    // takes the controller, category source and authenticator as raw pointers to objects that live
    // until main returns.
    AppSingletons::Objects objects;
    objects.vault = &controller;
    objects.preferences = preferences;
    objects.lock = [&controller] { controller.lock(); };
    auto* singletons = new AppSingletons(qml.engine(), objects);
    singletons->services().set<VaultController>(&controller);
    VaultCategorySource categories(controller);
    singletons->services().set<CategorySource>(&categories);
    singletons->services().set<OwnerAuthenticator>(owner.get());
    // The option text goes into the QML source as it is, so a non-number width or height breaks
    // the load and the null window below gives exit code 1.
    const QByteArray size = "width: " + parser.value(QStringLiteral("width")).toUtf8() + "; height: "
                            + parser.value(QStringLiteral("height")).toUtf8();
    // The inline window gives Navigation its page layer and lays a SnackBarHost over the whole
    // window, so the "snack" screen's message is drawn above the pushed page.
    QQuickWindow* window = qml.load("import QtQuick\nimport Quorin\nWindow { " + size
                                    + "\n  color: QuorinTheme.background\n"
                                      "  Item { id: layer; anchors.fill: parent\n"
                                      "         Component.onCompleted: Navigation.setPageLayer(layer) }\n"
                                      "  SnackBarHost { anchors.fill: parent }\n}\n");
    if (!window)
        return 1;

    const QString screen = parser.value(QStringLiteral("screen"));
    NavigationService* navigation = singletons->navigation();
    // The edit state is looked up at each call, since it exists only once the editor page has been
    // pushed and settled.
    const auto editor = [&] { return qml.find<MemoEditState>(QStringLiteral("memoEditState")); };
    // Scrolls the memoForm view so the target's top sits 16 px below the view's top: a target at y
    // 900 in the content item gives contentY 884, one within the first 16 px gives 0. Nothing
    // moves if either item is missing.
    const auto scrollTo = [&](const char* name) {
        QQuickItem* form = qml.find(QStringLiteral("memoForm"));
        QQuickItem* target = qml.find(QString::fromLatin1(name));
        if (form && target)
            form->setProperty("contentY", std::max<qreal>(0, target->mapToItem(form->property("contentItem").value<QQuickItem*>(), QPointF()).y() - 16));
    };
    if (screen == QLatin1String("rule")) {
        navigation->push(ruleUrl);
        settle(400);
        // The base word is set straight on the field's text, so the screen shows it filled in.
        if (QQuickItem* base = qml.find(QStringLiteral("baseWordField")))
            base->setProperty("text", QStringLiteral("tiger"));
    } else if (screen == QLatin1String("new")) {
        // The fields are filled through the edit state rather than by typing; the site section is
        // opened before the site and user id are set.
        navigation->push(editUrl);
        settle(400);
        MemoEditState* state = editor();
        state->setTitle(QStringLiteral("Streaming service"));
        state->setContent(QStringLiteral("Family plan, renews in June #subscriptions"));
        state->setPasswordBuffer(QStringLiteral("Tiger26@s"));
        state->openSection(QStringLiteral("site"));
        state->setSite(QStringLiteral("watch.example.com"));
        state->setUserId(QStringLiteral("jamie@example.com"));
    } else if (screen == QLatin1String("focus-after-content")) {
        // Tab leaves the content field for the password field (its focus ring), typing no tab.
        navigation->push(editUrl);
        settle(400);
        editor()->setTitle(QStringLiteral("Streaming service"));
        editor()->setContent(QStringLiteral("Family plan, renews in June"));
        settle(200);
        if (QQuickItem* content = qml.find(QStringLiteral("contentField")))
            content->forceActiveFocus(Qt::TabFocusReason);
        // The key is sent to the window, so it goes to whichever item holds the focus after
        // forceActiveFocus.
        QTest::keyClick(window, Qt::Key_Tab);
    } else if (screen == QLatin1String("snack")) {
        // Save on an empty form: its snack bar stands above the footer, whose buttons stay in sight.
        navigation->push(editUrl);
        settle(400);
        if (QQuickItem* save = qml.find(QStringLiteral("footerSaveButton")))
            qml.click(save);
    } else {
        // Every other name opens a saved entry: event-lunar takes the birthday, event-solar the
        // expiry, and all others the three-times-saved entry; a name matching no branch below
        // shows that entry as it loaded.
        const QString id = screen.startsWith(QLatin1String("event")) ? event.id : memo.id;
        navigation->push(editUrl, {{QStringLiteral("memoId"), screen == QLatin1String("event-solar") ? due.id : id}});
        settle(400);
        MemoEditState* state = editor();
        if (screen == QLatin1String("existing")) {
            // Awaited, so whatever the reveal flow does has finished before the grab.
            await(state->toggleRevealFlow());
        } else if (screen == QLatin1String("suggest")) {
            state->suggestPassword();
        } else if (screen == QLatin1String("history")) {
            state->showHistory();
        } else if (screen == QLatin1String("history-closed")) {
            // The sheet opened from the keyboard and closed by Escape: the focus is back on
            // "View edit history", scrolled into sight first.
            if (QQuickItem* button = qml.find(QStringLiteral("historyButton"))) {
                // Scrolling comes before the focus, so the focused button and its ring are in
                // view; Space then presses it from the keyboard.
                FormFocus::scrollIntoView(qml.find(QStringLiteral("memoForm")), button, 16);
                button->forceActiveFocus(Qt::TabFocusReason);
                QTest::keyClick(window, Qt::Key_Space);
            }
            // 600 ms lets the sheet open before Escape closes it.
            settle(600);
            QTest::keyClick(window, Qt::Key_Escape);
        } else if (screen.startsWith(QLatin1String("event"))) {
            // The event panel is given time to lay out, so its position is known before scrolling
            // to it.
            settle(200);
            scrollTo("eventPanel");
        }
    }
    // A last wait for animations and snack bars before the window is grabbed.
    settle(900);
    const QImage image = window->grabWindow();
    // A null grab or a failed save exits with 1; QImage picks the format from the file's
    // extension.
    if (image.isNull() || !image.save(parser.positionalArguments().constFirst())) {
        std::fprintf(stderr, "memo_editor_screens_testprog: could not write the image\n");
        return 1;
    }
    // The app paths are reset to their defaults before the temporary folder they point into is
    // removed.
    AppPaths::setBaseFolders(std::nullopt, std::nullopt);
    return 0;
}
