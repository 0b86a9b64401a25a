// Renders one state of the Notes tab over a real vault with sample memos, for people to look at:
//   notes_list_screens_testprog OUT.png --scene list|grid|twopanes|search|tag|sort|categories
//       [--language en|ko|ja|vi] [--width W] [--height H]
// Run under a virtual X display (scripts/screenshots.d/notes_list.sh).

#include "support/vault_qml_harness.h"

#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "widgets/app_fonts.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace quorin;
using namespace quorin::test;

namespace {

// Creates three categories and eight memos. Each memo is awaited so the vault holds it before the
// screen loads; updatedAt goes back from base by the sample's days, giving each memo its own day
// for date sorting.
void addSamples(VaultController& vault)
{
    const QString work = await(vault.addCategory(QStringLiteral("Work")))->id;
    const QString home = await(vault.addCategory(QStringLiteral("Home")))->id;
    // Travel is made but no sample uses it, so the category list holds one category without memos.
    await(vault.addCategory(QStringLiteral("Travel")));
    const QDateTime base(QDate(2026, 11, 2), QTime(9, 30));
    struct Sample
    {
        QString title;
        QString note;
        QString url;
        QString password;
        // std::nullopt leaves a memo without a category.
        std::optional<QString> category;
        // How many days before base the memo was last changed, 0 to 7.
        int days;
    };
    // The notes carry hash tags; two memos are tagged #work, which the tag scene filters on.
    const QList<Sample> samples{
        {"Company mail", "Webmail sign-in for the office #work #mail", "mail.example.com", "p4ss", work, 0},
        {"Bank account", "Savings and card PIN reminder #money #home #bank #cards #family", "bank.example.com", "s3cret", home, 1},
        {"Wi-Fi at home", "Router admin and guest network", "", "guest-1234", home, 2},
        {"Gym locker", "", "", "4471", std::nullopt, 3},
        {"Recipe: kimchi stew", "Pork belly, aged kimchi, tofu, green onion #recipe", "", "", std::nullopt, 4},
        {"Flight booking", "Seat 14A, check-in opens 24h before #travel", "airline.example.com", "", std::nullopt, 5},
        {"Server notes", "SSH on port 2222, backups nightly #work", "", "root-pw", work, 6},
        {"Library card", "Renew in March", "", "", std::nullopt, 7},
    };
    for (const Sample& s : samples) {
        await(vault.upsertPassword(PasswordEntry(s.title, s.note, s.password,
                                                 {.url = s.url, .categoryId = s.category,
                                                  .updatedAt = base.addDays(-s.days)})));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // QSettings and the standard paths take their locations from these names, so they are set
    // before anything else runs.
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    parser.addOption({QStringLiteral("scene"), QStringLiteral("list, grid, twopanes, search, tag, sort or categories"),
                      QStringLiteral("scene"), QStringLiteral("list")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("en, ko, ja or vi"), QStringLiteral("code"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("window width"), QStringLiteral("px"), QStringLiteral("480")});
    parser.addOption({QStringLiteral("height"), QStringLiteral("window height"), QStringLiteral("px"), QStringLiteral("820")});
    // QCommandLineParser::process exits by itself on --help or an unknown option.
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: notes_list_screens_testprog OUT.png --scene NAME [--language CODE]\n");
        // Exit code 2 is kept for bad usage; failures while running return 1.
        return 2;
    }
    // A missing font is only reported; the picture is still drawn with the system font.
    if (!AppFonts::load())
        std::fprintf(stderr, "notes_list_screens_testprog: Pretendard not found, the system font stands in\n");
    // The language is chosen before any QML loads so the first frame already shows its strings;
    // the choice object lives on main's stack and so outlasts everything that reads it.
    MemoryLanguageChoice language(parser.value(QStringLiteral("language")));
    AppLocalizations::instance()->setChoiceSource(&language);

    VaultQmlHarness harness;
    // Samples go in before the screen loads so the list shows them from its first frame.
    addSamples(*harness.vault);
    const QString scene = parser.value(QStringLiteral("scene"));
    if (scene == QLatin1String("grid"))
        await(harness.state->prefs()->setMemoGrid(true));
    // toInt gives 0 for a value that is not a number.
    harness.load("HomeScreen { anchors.fill: parent }",
                 QSize(parser.value(QStringLiteral("width")).toInt(), parser.value(QStringLiteral("height")).toInt()));
    // Gives the loaded screen time to build its items before they are looked up.
    QTest::qWait(300);
    QObject* state = harness.find<QObject>(QStringLiteral("memoListState"));
    if (!state) {
        std::fprintf(stderr, "notes_list_screens_testprog: no memo list\n");
        return 1;
    }
    const auto firstId = [&] {
        // Reads the first row's UserRole + 1 value, which this program passes on as a memo id; it
        // is read when used, after the model holds the samples.
        auto* model = state->property("model").value<QAbstractItemModel*>();
        return model->data(model->index(0, 0), Qt::UserRole + 1).toString();
    };
    if (scene == QLatin1String("twopanes")) {
        // Opens the list's first memo through the state's open method, with true as its second
        // argument.
        QMetaObject::invokeMethod(state, "open", Q_ARG(QString, firstId()), Q_ARG(bool, true));
    } else if (scene == QLatin1String("search")) {
        // Both the visible field and the state's query are set, so the picture shows the typed
        // word and the list filtered by it.
        harness.find(QStringLiteral("memoSearchField"))->setProperty("text", QStringLiteral("card"));
        state->setProperty("query", QStringLiteral("card"));
    } else if (scene == QLatin1String("tag")) {
        // Two samples carry #work, so the filtered list shows those two.
        QMetaObject::invokeMethod(state, "setTagFilter", Q_ARG(QString, QStringLiteral("work")));
    } else if (scene == QLatin1String("sort")) {
        harness.click(QStringLiteral("sortButton"));
    } else if (scene == QLatin1String("categories")) {
        harness.click(QStringLiteral("manageCategoriesButton"));
    } else if (scene == QLatin1String("focus-card")) {
        // The keyboard's way through the list: the first card, then Tab onto the second (its ring).
        QTest::qWait(300);
        // Same first-row lookup as firstId, read after an extra wait.
        auto* model = state->property("model").value<QAbstractItemModel*>();
        const QString first = model->data(model->index(0, 0), Qt::UserRole + 1).toString();
        if (QQuickItem* card = harness.find(QStringLiteral("memoCard:") + first))
            card->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(harness.window, Qt::Key_Tab);
    }
    // Lets the last action's animations and popups finish before the window is grabbed.
    QTest::qWait(700);
    const QImage image = harness.window->grabWindow();
    // QImage::save picks the format from the file name's suffix; an empty grab or a failed write
    // returns 1.
    if (image.isNull() || !image.save(parser.positionalArguments().constFirst())) {
        std::fprintf(stderr, "notes_list_screens_testprog: could not write the image\n");
        return 1;
    }
    return 0;
}
