// Renders one state of the Schedule tab or its editor to a PNG, for people to look at:
//   schedule_screens_testprog OUT.png --screen list|month|week|day|edit-lunar|edit-due [--language en|ko|ja|vi]
//                             [--width W] [--height H]
// Run under a virtual X display (scripts/screenshots), where the Material style renders completely.

#include "application/app_singletons.h"
#include "core/platform/memory_preferences_store.h"
#include "features/schedule/schedule_screen_state.h"
#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "support/qml_harness.h"
#include "support/vault_controller_fixture.h"
#include "widgets/app_fonts.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace quorin;
using namespace quorin::test;

namespace {

/// A vault with a handful of events around the present day.
class Scene : public VaultControllerFixture
{
public:
    // Defined empty so the fixture can be built and driven by hand here; no test runner calls it.
    void TestBody() override {}
    void start()
    {
        // No test runner calls SetUp here, so start() does it itself, then opens the vault, and
        // only then adds entries, which need an open vault to be upserted into.
        SetUp();
        setUpOpenVault();
        // The passport and car-insurance dates use the current year, so they stay near the present
        // whatever day the picture is taken.
        const int year = QDate::currentDate().year();
        // The lunar-calendar birthday. Its id is read back below as mumId and opened by the
        // edit-lunar screen.
        add(QStringLiteral("Mum's birthday"), QStringLiteral("Flowers and a call"),
            EventDate(11, 20, 1958, {.kind = EventKind::birthday, .calendar = CalendarType::lunar}));
        add(QStringLiteral("Wedding anniversary"), QStringLiteral("Book the restaurant"), EventDate(12, 24, 2015));
        // This expiry, with two pre-alarms, is the entry the edit-due screen opens, so its id is
        // kept.
        passportId = add(QStringLiteral("Passport renewal"), QStringLiteral("Town hall, bring two photos"),
                         EventDate(12, 30, year,
                                   {.kind = EventKind::expiry, .preAlarms = {PreAlarm::oneMonth, PreAlarm::oneWeek}}));
        add(QStringLiteral("Car insurance"), QStringLiteral("Compare offers first"),
            EventDate(1, 15, year, {.kind = EventKind::expiry, .repeatYearly = true}));
        // Month and day are taken from three days after today (the birth year stays fixed). So the
        // day screen, stepped three days on, shows an event. For example, if today is the 30th of
        // a 31-day month, this becomes the 2nd of the next month.
        add(QStringLiteral("Jisoo's birthday"), QStringLiteral("Concert tickets"),
            EventDate(QDate::currentDate().addDays(3).month(), QDate::currentDate().addDays(3).day(), 1995,
                      {.kind = EventKind::birthday}));
        // The id is read back from the vault instead of from add(). This relies on index 0 being
        // the first entry added, the lunar birthday.
        mumId = controller->vault().passwords.at(0).id;
    }

    // Builds an entry carrying only a title, a note and an event date. It waits for the upsert to
    // finish, so each entry is stored before the next one is added and before the QML loads.
    QString add(const QString& title, const QString& note, const EventDate& date)
    {
        PasswordEntry entry(title, note, {}, {.eventDate = date});
        // The id is copied before the entry is moved into the upsert, so it can still be returned
        // afterwards.
        const QString id = entry.id;
        await(controller->upsertPassword(std::move(entry)));
        return id;
    }

    [[nodiscard]] VaultController* vault() const { return controller.get(); }

    // Filled by start(). They pick which entry the edit- screens open.
    QString mumId;
    QString passportId;
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    // The help text also names focus-row and focus-month, which main handles below. Without
    // --screen, the list is drawn.
    parser.addOption({QStringLiteral("screen"), QStringLiteral("list, month, week, day, focus-row, focus-month, edit-lunar or edit-due"),
                      QStringLiteral("screen"), QStringLiteral("list")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("en, ko, ja or vi"), QStringLiteral("code"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("window width"), QStringLiteral("px"), QStringLiteral("900")});
    parser.addOption({QStringLiteral("height"), QStringLiteral("window height"), QStringLiteral("px"), QStringLiteral("760")});
    // process() handles --help and malformed options itself, before the positional check below.
    parser.process(app);
    // Exactly one positional argument, the output path, is required. Anything else prints usage
    // and exits with code 2.
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: schedule_screens_testprog OUT.png --screen NAME [--language CODE]\n");
        return 2;
    }
    // A missing font only warns. The picture is still drawn, in another font.
    if (!AppFonts::load())
        std::fprintf(stderr, "schedule_screens_testprog: Pretendard not found, the system font stands in\n");

    // The choice object lives until main returns, so the localizations can keep using the address
    // passed to them.
    MemoryLanguageChoice language(parser.value(QStringLiteral("language")));
    AppLocalizations::instance()->setChoiceSource(&language);

    // The vault is filled before any QML exists, so the schedule screen shows the entries when it
    // first loads.
    Scene scene;
    scene.start();
    QmlHarness qml;
    AppSingletons::Objects objects;
    objects.vault = scene.vault();
    objects.preferences = std::make_shared<MemoryPreferencesStore>();
    auto* singletons = new AppSingletons(qml.engine(), objects);
    // The same controller is also registered in the service registry, beside being passed in
    // objects.vault.
    singletons->services().set<VaultController>(scene.vault());
    // Width and height are pasted into the QML source as text. A value that is not a number makes
    // the load fail, and main returns 1. The layer item registers itself with Navigation, so
    // pushed pages such as the editor appear over the schedule.
    QQuickWindow* window = qml.load(
        "import QtQuick\nimport Quorin\nWindow { width: " + parser.value(QStringLiteral("width")).toUtf8()
        + "; height: " + parser.value(QStringLiteral("height")).toUtf8()
        + "\n color: QuorinTheme.background\n ScheduleScreen { anchors.fill: parent }\n"
          " Item { id: layer; anchors.fill: parent; Component.onCompleted: Navigation.setPageLayer(layer) } }\n");
    if (!window)
        return 1;
    auto* state = qml.find<ScheduleScreenState>(QStringLiteral("scheduleState"));
    const QString screen = parser.value(QStringLiteral("screen"));
    // Gives the first load time to settle before the view or focus is changed.
    QTest::qWait(200);
    if (screen == QLatin1String("month"))
        state->setView(ScheduleScreenState::View::Month);
    else if (screen == QLatin1String("week"))
        state->setView(ScheduleScreenState::View::Week);
    else if (screen == QLatin1String("day")) {
        state->setView(ScheduleScreenState::View::Day);
        // Three days on from the day the view starts at. If that is today, this is the date of the
        // three-days-ahead birthday.
        state->stepDay(3);
    } else if (screen == QLatin1String("focus-row")) {
        // The keyboard's way to an event: Tab from the last filter chip onto the first row.
        qml.find(QStringLiteral("filterChip2"))->forceActiveFocus(Qt::TabFocusReason);
        // The Tab key press moves focus from the last filter chip to the next focusable item, the
        // first row.
        QTest::keyClick(window, Qt::Key_Tab);
    } else if (screen == QLatin1String("focus-month")) {
        // The month's days reached with Tab from the next-month arrow, a day on with the arrows.
        state->setView(ScheduleScreenState::View::Month);
        // The month grid has to exist before its next-month arrow can be found and focused.
        QTest::qWait(200);
        qml.find(QStringLiteral("nextPage"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Tab);
        // After Tab reaches a day, Right moves focus one day on.
        QTest::keyClick(window, Qt::Key_Right);
    } else if (screen.startsWith(QLatin1String("edit-"))) {
        // Only edit-lunar opens the birthday. Every other name starting with edit- opens the
        // passport entry.
        const QString id = screen == QLatin1String("edit-lunar") ? scene.mumId : scene.passportId;
        singletons->navigation()->push(ScheduleScreenState::editorUrl, {{QStringLiteral("entryId"), id}});
    }
    // Time for the view switch, focus change or page push to finish drawing. An unrecognised
    // screen name falls through to here and captures the list view.
    QTest::qWait(800);
    const QImage image = window->grabWindow();
    // A failed grab or a failed save is reported and gives exit code 1. The image format follows
    // the file name's suffix.
    if (image.isNull() || !image.save(parser.positionalArguments().constFirst())) {
        std::fprintf(stderr, "schedule_screens_testprog: could not write the image\n");
        return 1;
    }
    return 0;
}
