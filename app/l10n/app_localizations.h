#pragma once

// The active interface language: resolved from the user's choice and the system language, it
// installs the matching translator (over the English one, so a missing text shows in English),
// Qt's own catalogues of that language (the texts of Qt's dialogs and controls), makes it the
// default locale (sizes and dates that Qt writes), and retranslates every QML engine that uses it.

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;
class QTranslator;

namespace quorin {

class LanguageChoice;

class AppLocalizations : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// The active language code: "en", "ko", "ja" or "vi".
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    /// The stored choice ("" when the system decides); may be a code outside the four.
    Q_PROPERTY(QString chosenLanguage READ chosenLanguageText NOTIFY chosenLanguageChanged)
    /// The picker's table: maps with "code" and "name", each name in its own language.
    Q_PROPERTY(QVariantList languageTable READ languageTable CONSTANT)

public:
    /// The supported languages in their order: en, ko, vi, ja.
    [[nodiscard]] static const QStringList& supportedLanguages();
    /// The language code in canonical form (withdrawn codes mapped to current ones); "" for C.
    [[nodiscard]] static QString canonicalLanguageCode(const QLocale& locale);
    /// True when the locale's language is one of the four, whatever its country or script.
    [[nodiscard]] static bool isSupported(const QLocale& locale);
    /// The active language for a stored choice and the system's first preferred locale. A choice
    /// outside the four counts as no choice.
    [[nodiscard]] static QString resolveLanguage(const std::optional<QString>& chosen,
                                                 const std::optional<QLocale>& system);
    /// Qt's own catalogues installed beside ours for a language.
    [[nodiscard]] static const QStringList& qtCatalogueNames();
    /// The system's first preferred UI locale, or none when it gives only the C locale.
    [[nodiscard]] static std::optional<QLocale> systemLocale();

    /// The process-wide object (created on first use, English until a choice source is set).
    [[nodiscard]] static AppLocalizations* instance();
    /// QML's singleton factory: the process-wide object; the engine is retranslated on changes.
    static AppLocalizations* create(QQmlEngine* engine, QJSEngine*);

    /// Follows the given choice from now on (not owned; may be null for "system").
    void setChoiceSource(LanguageChoice* source);
    /// Replaces the system locale the resolution reads (tests, and a change of the system language).
    void setSystemLocale(const std::optional<QLocale>& locale);
    /// Retranslates this engine whenever the language changes.
    void attachEngine(QQmlEngine* engine);

    [[nodiscard]] QString language() const { return language_; }
    [[nodiscard]] QLocale locale() const { return QLocale(language_); }
    [[nodiscard]] QString chosenLanguageText() const;
    [[nodiscard]] QVariantList languageTable() const;

    /// Sets the choice through the source: "" means the system default.
    Q_INVOKABLE void chooseLanguage(const QString& code);
    /// The date or time in the active language by an ICU skeleton ("Md", "yMd", "MMMd", "yMMMd", "Hm").
    Q_INVOKABLE QString formatDate(const QDateTime& moment, const QString& skeleton) const;

    ~AppLocalizations() override;

Q_SIGNALS:
    void languageChanged();
    void chosenLanguageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppLocalizations();
    void apply();

    QPointer<LanguageChoice> source_;
    std::optional<QLocale> system_;
    QString language_;
    std::vector<std::unique_ptr<QTranslator>> english_;
    std::vector<std::unique_ptr<QTranslator>> active_;
    std::vector<std::unique_ptr<QTranslator>> qtCatalogues_;
    std::vector<QPointer<QQmlEngine>> engines_;
};

} // namespace quorin
