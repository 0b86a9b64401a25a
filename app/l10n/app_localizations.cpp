/*
 * Resolves the interface language from a LanguageChoice and the system locale, then swaps
 * translators to match. The English catalogues are installed once at construction and stay
 * underneath. Whenever the resolved code changes, apply() replaces the active catalogues, Qt's own
 * catalogues and the dialog-text translator, sets the default QLocale, emits languageChanged and
 * retranslates each attached QML engine that is still alive. A single process-wide object is built
 * on the first instance() call, and QML reaches it through create(). Changes arrive through
 * setChoiceSource(), the source's signal and the application's LocaleChange event.
 */
#include "l10n/app_localizations.h"

#include "l10n/language_choice.h"
#include "l10n/localized_dates.h"
#include "l10n/qt_dialog_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QTranslator>

namespace quorin {

namespace {

// Each area of the app keeps its texts in catalogues of its own (":/i18n/<area>_<language>.qm"),
// so screens built side by side never edit one file; all of a language's catalogues are installed.
std::vector<std::unique_ptr<QTranslator>> loadCatalogues(const QString& language)
{
    // Files are matched by suffix and sorted by name, so "ko" picks up every "<area>_ko.qm". A
    // file that fails to load is skipped, and a language with no files yields an empty vector.
    std::vector<std::unique_ptr<QTranslator>> catalogues;
    const QDir folder(QStringLiteral(":/i18n"));
    const QStringList names =
        folder.entryList({QStringLiteral("*_%1.qm").arg(language)}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(folder.filePath(name)))
            catalogues.push_back(std::move(translator));
    }
    return catalogues;
}

void install(const std::vector<std::unique_ptr<QTranslator>>& catalogues)
{
    for (const auto& catalogue : catalogues)
        QCoreApplication::installTranslator(catalogue.get());
}

void remove(std::vector<std::unique_ptr<QTranslator>>& catalogues)
{
    for (const auto& catalogue : catalogues)
        QCoreApplication::removeTranslator(catalogue.get());
    // Each translator is uninstalled before the clear deletes it through its unique_ptr.
    catalogues.clear();
}

} // namespace

const QStringList& AppLocalizations::qtCatalogueNames()
{
    static const QStringList names{QStringLiteral("qtbase"), QStringLiteral("qtdeclarative")};
    return names;
}

const QStringList& AppLocalizations::supportedLanguages()
{
    static const QStringList languages{QStringLiteral("en"), QStringLiteral("ko"), QStringLiteral("vi"),
                                       QStringLiteral("ja")};
    return languages;
}

QString AppLocalizations::canonicalLanguageCode(const QLocale& locale)
{
    // C and AnyLanguage give "", which is never in the supported list, so resolution falls through
    // to the next candidate.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(locale.language());
}

bool AppLocalizations::isSupported(const QLocale& locale)
{
    return supportedLanguages().contains(canonicalLanguageCode(locale));
}

QString AppLocalizations::resolveLanguage(const std::optional<QString>& chosen,
                                          const std::optional<QLocale>& system)
{
    // The order is choice, then system, then "en". A chosen "fr" with system "ja_JP" gives "ja";
    // with no system locale it gives "en"; "ko-KR" as a choice gives "ko".
    if (chosen && !chosen->isEmpty()) {
        const QString code = canonicalLanguageCode(QLocale(*chosen));
        if (supportedLanguages().contains(code))
            return code;
    }
    if (!system)
        return QStringLiteral("en");
    const QString code = canonicalLanguageCode(*system);
    return supportedLanguages().contains(code) ? code : QStringLiteral("en");
}

std::optional<QLocale> AppLocalizations::systemLocale()
{
    const QStringList preferred = QLocale::system().uiLanguages();
    if (preferred.isEmpty())
        return std::nullopt;
    const QLocale first(preferred.first());
    // Only C is rejected here; AnyLanguage passes but later resolves to "".
    if (first.language() == QLocale::C)
        return std::nullopt;
    return first;
}

AppLocalizations::AppLocalizations() : system_(systemLocale())
{
    english_ = loadCatalogues(QStringLiteral("en"));
    // Qt consults the most recently installed translator first, so English installed first only
    // answers texts that the later catalogues lack.
    install(english_);
    // Follow a change of the system language while nothing is chosen.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    // language_ starts empty and resolution never returns "", so this first apply() always
    // installs and notifies.
    apply();
}

bool AppLocalizations::eventFilter(QObject* watched, QEvent* event)
{
    // Only the application object's LocaleChange is acted on; the event still goes on through the
    // base filter.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        setSystemLocale(systemLocale());
    return QObject::eventFilter(watched, event);
}

AppLocalizations::~AppLocalizations()
{
    remove(qtCatalogues_);
    remove(active_);
    remove(english_);
}

AppLocalizations* AppLocalizations::instance()
{
    // Lives until the process ends; QML gets it with C++ ownership.
    static AppLocalizations* const object = new AppLocalizations();
    return object;
}

AppLocalizations* AppLocalizations::create(QQmlEngine* engine, QJSEngine*)
{
    AppLocalizations* object = instance();
    // C++ ownership keeps the JS engine from deleting the shared object during garbage collection.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    object->attachEngine(engine);
    return object;
}

void AppLocalizations::setChoiceSource(LanguageChoice* source)
{
    // Disconnects the old source so that its signal no longer triggers apply().
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &LanguageChoice::chosenLanguageChanged, this, [this] {
            Q_EMIT chosenLanguageChanged();
            apply();
        });
    }
    // Emitted unconditionally because the new source may hold another choice; apply() then does
    // nothing if the resolved code is unchanged.
    Q_EMIT chosenLanguageChanged();
    apply();
}

void AppLocalizations::setSystemLocale(const std::optional<QLocale>& locale)
{
    system_ = locale;
    apply();
}

void AppLocalizations::attachEngine(QQmlEngine* engine)
{
    // Dead engines are pruned first, and an engine attached twice is kept once, so each engine is
    // retranslated once per change.
    std::erase_if(engines_, [](const QPointer<QQmlEngine>& e) { return e.isNull(); });
    for (const auto& known : engines_) {
        if (known == engine)
            return;
    }
    engines_.emplace_back(engine);
}

QString AppLocalizations::chosenLanguageText() const
{
    if (!source_)
        return {};
    // Returns the choice as stored, even a code that resolution ignores.
    return source_->chosenLanguage().value_or(QString());
}

QVariantList AppLocalizations::languageTable() const
{
    // Each name in its own language, whatever the interface language.
    static const std::pair<const char*, const char*> table[] = {
        {"en", "English"}, {"ko", "한국어"}, {"vi", "Tiếng Việt"}, {"ja", "日本語"}};
    QVariantList rows;
    for (const auto& [code, name] : table)
        rows.append(QVariantMap{{QStringLiteral("code"), QString::fromLatin1(code)},
                                {QStringLiteral("name"), QString::fromUtf8(name)}});
    return rows;
}

void AppLocalizations::chooseLanguage(const QString& code)
{
    if (!source_)
        return;
    // An empty code becomes no choice, meaning the system locale decides.
    source_->choose(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
}

QString AppLocalizations::formatDate(const QDateTime& moment, const QString& skeleton) const
{
    return LocalizedDates::format(moment, skeleton, language_);
}

void AppLocalizations::apply()
{
    const QString resolved =
        resolveLanguage(source_ ? source_->chosenLanguage() : std::nullopt, system_);
    // An unchanged result emits nothing and retranslates nothing, for example choosing "ko" while
    // the system already resolves to "ko".
    if (resolved == language_)
        return;
    language_ = resolved;

    // For "en" both sets stay empty afterwards, leaving only the English base.
    remove(active_);
    remove(qtCatalogues_);
    if (language_ != QLatin1String("en")) {
        active_ = loadCatalogues(language_);
        install(active_);
        // Qt's own texts (its file dialog's buttons and labels); a language Qt has no catalogue
        // for (Vietnamese on Debian) keeps Qt's English.
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const QString& name : qtCatalogueNames()) {
            auto catalogue = std::make_unique<QTranslator>();
            // Looks in Qt's translations folder for files such as "qtbase_ko"; a missing catalogue
            // is skipped.
            if (catalogue->load(QLocale(language_), name, QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(catalogue.get());
                qtCatalogues_.push_back(std::move(catalogue));
            }
        }
        // Installed after Qt's catalogues, so it is consulted before them.
        auto dialogTexts = std::make_unique<QtDialogTexts>(language_);
        QCoreApplication::installTranslator(dialogTexts.get());
        qtCatalogues_.push_back(std::move(dialogTexts));
    }
    // Sizes and dates that Qt writes itself (the file dialog's list) follow the language too.
    QLocale::setDefault(QLocale(language_));

    // Emitted before the engines retranslate.
    Q_EMIT languageChanged();
    for (const auto& engine : engines_) {
        // Engines destroyed since they were attached are null here and are skipped.
        if (engine)
            engine->retranslate();
    }
}

} // namespace quorin
