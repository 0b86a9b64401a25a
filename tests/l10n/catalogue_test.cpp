// The text catalogues: every text in all four languages with the same placeholders, every id the
// sources ask for present, and the texts other parts compare or users type exactly as given.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Path of the source tree, supplied at build time through the QUORIN_SOURCE_DIR macro. The tests
// read the .ts files and the sources from there, not from the built app.
const QString sourceDir = QStringLiteral(QUORIN_SOURCE_DIR);

// One catalogue entry as read from a .ts file, stored in the map under its id.
struct Message
{
    // The text of the entry's source element, compared across languages.
    QString source;
    /// For a text with plural forms: its last form (the one for most counts).
    QString translation;
    /// The plural forms of a text that depends on a count ("%n"), in the language's order.
    QStringList numerusForms;
    // Set when the translation element carries any type attribute at all.
    bool unfinished = false;
};

// Streams through one .ts file, carrying the id, the numerus flag and the entry being built from a
// message's start element to its end element, where the entry is stored. The map is shared by all
// files of a language, so an id repeated in two area files is reported as a duplicate too.
void readCatalogueFile(const QString& path, const QString& language, QMap<QString, Message>& messages)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString id;
    bool numerus = false;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Each file must declare the same language its name says.
            if (xml.name() == QLatin1String("TS"))
                EXPECT_EQ(xml.attributes().value(QLatin1String("language")).toString(), language);
            else if (xml.name() == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                // Only the exact value "yes" marks an entry as plural.
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                // Cleared at each message so that nothing from the previous entry carries over.
                current = {};
            } else if (xml.name() == QLatin1String("source"))
                current.source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                current.unfinished = !type.isEmpty();
                if (!numerus) // the forms follow as elements of their own
                    current.translation = xml.readElementText();
            } else if (xml.name() == QLatin1String("numerusform")) {
                // Forms are appended in file order, and translation always ends up as the last
                // one. With English's two forms it becomes the second, the one for most counts.
                current.numerusForms.append(xml.readElementText());
                current.translation = current.numerusForms.last();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // A duplicate is reported but still inserted, overwriting the earlier entry.
            EXPECT_FALSE(messages.contains(id)) << "duplicate id " << id.toStdString() << " in " << path.toStdString();
            messages.insert(id, current);
        }
    }
    // Malformed XML fails the test instead of silently yielding fewer entries.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

/// Every catalogue of the language (each area of the app has its own "<area>_<language>.ts").
QMap<QString, Message> readCatalogue(const QString& language)
{
    const QDir folder(sourceDir + QStringLiteral("/app/l10n"));
    // Matches every area file for the language, for example "quorin_ko.ts" and any other
    // "<area>_ko.ts".
    const QStringList names = folder.entryList({QStringLiteral("*_%1.ts").arg(language)}, QDir::Files);
    // The app's main catalogue must be among them.
    EXPECT_TRUE(names.contains(QStringLiteral("quorin_%1.ts").arg(language)));
    QMap<QString, Message> messages;
    for (const QString& name : names)
        readCatalogueFile(folder.filePath(name), language, messages);
    return messages;
}

// Collects %1, %L1, %n and %Ln style markers as a set, so order and repetition don't matter.
// "Retry in %1s" gives {"%1"}, and "%12" is read as one marker, not as "%1" followed by "2".
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(?:\\d+|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

TEST(Catalogue, everyTextExistsInEveryLanguageWithTheSamePlaceholders)
{
    // English is the reference that every other language is compared with.
    const auto english = readCatalogue(QStringLiteral("en"));
    ASSERT_FALSE(english.isEmpty());
    for (const QString& language : {QStringLiteral("ko"), QStringLiteral("ja"), QStringLiteral("vi")}) {
        const auto other = readCatalogue(language);
        // The check works both ways: an id missing from either language fails, as does one present
        // only in the translation.
        EXPECT_EQ(QSet<QString>(other.keyBegin(), other.keyEnd()), QSet<QString>(english.keyBegin(), english.keyEnd()))
            << language.toStdString();
        for (auto it = english.begin(); it != english.end(); ++it) {
            // value() returns an empty Message for an absent id, so the checks below fail instead
            // of touching a missing entry.
            const Message& message = other.value(it.key());
            SCOPED_TRACE(language.toStdString() + " " + it.key().toStdString());
            EXPECT_FALSE(message.translation.isEmpty());
            EXPECT_FALSE(message.unfinished);
            EXPECT_EQ(message.source, it->source);
            // Placeholders are compared with the English translation, so a translation may reorder
            // markers but may not drop or add one.
            EXPECT_EQ(placeholders(message.translation), placeholders(it->translation));
            // Korean, Japanese and Vietnamese use one form for every count.
            EXPECT_EQ(message.numerusForms.size(), it->numerusForms.isEmpty() ? 0 : 1);
        }
    }
    for (auto it = english.begin(); it != english.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // For a plural entry, translation holds the last form, so it is the "other" form that must
        // equal the source.
        EXPECT_EQ(it->translation, it->source) << "the English text is its own source";
        EXPECT_FALSE(it->unfinished);
        EXPECT_TRUE(it->numerusForms.isEmpty() || it->numerusForms.size() == 2) << "one and other";
    }
}

TEST(Catalogue, everyIdTheSourcesAskForExists)
{
    const auto english = readCatalogue(QStringLiteral("en"));
    // Captures the first string literal passed to qsTrId or qtTrId; this scan does not see ids
    // passed as variables.
    static const QRegularExpression call(QStringLiteral("(?:qsTrId|qtTrId)\\(\\s*\"([^\"]+)\""));
    int calls = 0;
    // Walks every .qml, .cpp and .h file under app, including subfolders.
    QDirIterator it(sourceDir + QStringLiteral("/app"), {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = call.globalMatch(text); match.hasNext();) {
            const QString id = match.next().captured(1);
            ++calls;
            EXPECT_TRUE(english.contains(id)) << id.toStdString() << " used in " << file.fileName().toStdString();
        }
    }
    // Guards against the scan finding no calls at all, which would let the test pass with nothing
    // checked.
    EXPECT_GT(calls, 0);
}

// Texts that code compares or the user must type, and names fixed per language.
TEST(Catalogue, fixedFormsPerLanguage)
{
    // A null language field means that language's text is not pinned by this test.
    struct Case
    {
        const char* id;
        const char* en;
        const char* ko;
        const char* ja;
        const char* vi;
    };
    const Case cases[] = {
        {"app.name", "Quorin", "쿼린?", "クオリン", "Quorin"},
        {"common.new", "NEW", "NEW", "NEW", "MỚI"},
        {"common.googleDrive", "Google Drive", nullptr, nullptr, "Google Drive"},
        {"reset.word", "DELETE", "초기화", "初期化", "XÓA"},
        {"reset.instruction", "To continue, type \"%1\" below.", nullptr, nullptr, nullptr},
        {"unlock.retryIn", "Retry in %1s", nullptr, nullptr, nullptr},
        {"passphrase.minLength", "Enter at least %n characters", nullptr, nullptr, nullptr},
    };
    const auto en = readCatalogue(QStringLiteral("en"));
    const auto ko = readCatalogue(QStringLiteral("ko"));
    const auto ja = readCatalogue(QStringLiteral("ja"));
    const auto vi = readCatalogue(QStringLiteral("vi"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        // For "passphrase.minLength", a plural entry, this compares English's last form.
        EXPECT_EQ(en.value(id).translation, QString::fromUtf8(c.en));
        if (c.ko) {
            EXPECT_EQ(ko.value(id).translation, QString::fromUtf8(c.ko));
        }
        if (c.ja) {
            EXPECT_EQ(ja.value(id).translation, QString::fromUtf8(c.ja));
        }
        if (c.vi) {
            EXPECT_EQ(vi.value(id).translation, QString::fromUtf8(c.vi));
        }
    }
}

} // namespace
