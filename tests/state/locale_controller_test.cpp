/*
 * Tests LocaleController against an in-memory preferences store: load reads the stored language
 * code, setLocale writes or removes it, and each call emits changed once. Every test awaits the
 * controller's coroutines with await, and setFailWrites makes the store throw on writes to show
 * what survives a failed save.
 */
#include "state/locale_controller.h"

#include "core/platform/memory_preferences_store.h"
#include "support/test_support.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using quorin::LocaleController;
using quorin::MemoryPreferencesStore;
using quorin::PreferencesException;
using quorin::test::await;

TEST(LocaleControllerTest, LoadTakesANonEmptyStoredCodeElseTheSystemLanguage)
{
    struct Case
    {
        std::optional<QVariant> stored;
        std::optional<QString> locale;
    };
    // Each case pairs a stored value, where nullopt means the key is absent, with the locale load
    // should report; an empty string and the integer 7 both give nullopt, so only a non-empty text
    // code is taken.
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {QString(), std::nullopt},
        {"ko", "ko"},
        {"vi", "vi"},
        {"de", "de"}, // not offered by the picker, still the user's choice
        {7, std::nullopt},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<MemoryPreferencesStore>();
        if (c.stored)
            store->setValue("quorin_locale", *c.stored);
        LocaleController locale(store);
        QSignalSpy changed(&locale, &LocaleController::changed);
        await(locale.load());
        EXPECT_EQ(locale.locale(), c.locale) << c.stored.value_or("(absent)").toString().toStdString();
        EXPECT_EQ(locale.localeCode(), c.locale.value_or(QString()));
        // load notifies once even when it falls back to the system language.
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(LocaleControllerTest, SetLocaleStoresTheCodeAndNoneRemovesTheKey)
{
    auto store = std::make_shared<MemoryPreferencesStore>();
    LocaleController locale(store);
    await(locale.load());

    int notified = 0;
    std::optional<QVariant> storedWhenNotified;
    // The handler samples the store while changed is being emitted, which shows whether listeners
    // run before or after the write.
    QObject::connect(&locale, &LocaleController::changed, [&] {
        ++notified;
        storedWhenNotified = store->value("quorin_locale");
    });

    await(locale.setLocale(QStringLiteral("ja")));
    EXPECT_EQ(locale.locale(), QStringLiteral("ja"));
    EXPECT_EQ(storedWhenNotified, std::nullopt) << "listeners are told before the write";
    EXPECT_EQ(store->value("quorin_locale"), QVariant("ja"));

    await(locale.setLocale(std::nullopt));
    EXPECT_EQ(locale.locale(), std::nullopt);
    // Still "ja" when notified: the key is removed only after listeners ran.
    EXPECT_EQ(storedWhenNotified, QVariant("ja"));
    EXPECT_FALSE(store->values().contains("quorin_locale"));
    EXPECT_EQ(notified, 2);

    // The next start follows the system language.
    LocaleController next(store);
    await(next.load());
    EXPECT_EQ(next.locale(), std::nullopt);

    // An empty code is no language.
    await(locale.setLocale(QStringLiteral("ko")));
    // An empty code behaves like nullopt: locale clears and the key is removed.
    await(locale.setLocale(QString()));
    EXPECT_EQ(locale.locale(), std::nullopt);
    EXPECT_FALSE(store->values().contains("quorin_locale"));
}

TEST(LocaleControllerTest, AFailedWriteFailsAfterTheChoiceTookEffect)
{
    auto store = std::make_shared<MemoryPreferencesStore>();
    LocaleController locale(store);
    QSignalSpy changed(&locale, &LocaleController::changed);
    store->setFailWrites(true);
    // The write throws PreferencesException, yet the new locale and the notification have already
    // taken effect.
    EXPECT_THROW(await(locale.setLocale(QStringLiteral("vi"))), PreferencesException);
    EXPECT_EQ(locale.locale(), QStringLiteral("vi"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_THROW(await(locale.setLocale(std::nullopt)), PreferencesException);
    EXPECT_EQ(locale.locale(), std::nullopt);
}
