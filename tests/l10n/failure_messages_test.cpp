// The words the screens show for a failure: the sentence in the interface's language and the
// detail behind it, never a type's name.

#include "core/backup/invalid_backup_exception.h"
#include "core/crypto/decryption_exception.h"
#include "core/importer/csv_import_exception.h"
#include "core/platform/preferences_store.h"
#include "core/platform/secret_store.h"
#include "core/storage/file_system_exception.h"
#include "l10n/app_localizations.h"
#include "l10n/failure_messages.h"
#include "l10n/language_choice.h"

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

namespace quorin {
namespace {

// Runs against the process-wide AppLocalizations, set to an en_US system locale and to this
// fixture's choice, which starts at "en".
class FailureMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppLocalizations::instance()->setSystemLocale(QLocale(QStringLiteral("en_US")));
        AppLocalizations::instance()->setChoiceSource(&choice);
    }
    // Detaches the source before the fixture's choice member is destroyed.
    void TearDown() override { AppLocalizations::instance()->setChoiceSource(nullptr); }

    // Runs the callable and hands whatever it throws, std::exception or not, to describe as an
    // exception_ptr. Returns an empty string if nothing was thrown.
    static QString wordsFor(const std::function<void()>& raise)
    {
        try {
            raise();
        } catch (...) {
            return FailureMessages::describe(std::current_exception());
        }
        return {};
    }

    MemoryLanguageChoice choice{QStringLiteral("en")};
};

TEST_F(FailureMessagesTest, EachFailureInWordsWithItsDetail)
{
    // Serves both as the exception's detail and as part of the expected words, so only the detail
    // of the keychain failure reaches the screen, not the longer internal text.
    const QString secretsMissing =
        QStringLiteral("The name org.freedesktop.secrets was not provided by any .service files");
    // As the rows trace it: "Cannot write file" and "Cannot rename file" give "Couldn't write",
    // and "Cannot open file" gives "Couldn't read". ENOSPC and EACCES get the app's own wording,
    // while EXDEV falls back to the system's text for that errno. An empty path gives the generic
    // sentence with the raw message, a plain std::exception shows its what(), and an int gets
    // "Something went wrong."
    const struct
    {
        const char* name;
        std::function<void()> raise;
        QString words;
    } cases[] = {
        {"unreadable backup", [] { throw InvalidBackupException(InvalidBackupException::unreadableMessage()); },
         "The file can't be read as a backup."},
        {"not a backup", [] { throw InvalidBackupException(InvalidBackupException::notBackupMessage()); },
         "This is not a Quorin backup file."},
        {"wrong key", [] { throw DecryptionException::wrongKey(); }, "Wrong password or damaged data."},
        {"full disk",
         [] { throw FileSystemException(QStringLiteral("Cannot write file"), QStringLiteral("/media/usb/a.quorin"), ENOSPC); },
         "Couldn't write /media/usb/a.quorin: the disk is full"},
        {"unreadable file",
         [] { throw FileSystemException(QStringLiteral("Cannot open file"), QStringLiteral("/x/b.csv"), EACCES); },
         "Couldn't read /x/b.csv: permission denied"},
        {"unusual errno",
         [] { throw FileSystemException(QStringLiteral("Cannot rename file"), QStringLiteral("/x/c"), EXDEV); },
         "Couldn't write /x/c: Invalid cross-device link"},
        {"no path", [] { throw FileSystemException(QStringLiteral("폴더에 접근할 수 없습니다"), QString()); },
         "A file operation failed: 폴더에 접근할 수 없습니다"},
        {"keychain",
         [&] {
             throw SecretStoreException("Keychain write of \"auto_backup_passphrase\" failed: " + secretsMissing.toStdString(),
                                        secretsMissing);
         },
         "The system keychain is not available: " + secretsMissing},
        {"csv line", [] { throw CsvImportException(CsvImportException::Reason::unterminatedQuote, {.line = 7}); },
         "Line 7: a quoted cell is never closed."},
        {"preferences not saved",
         [] { throw PreferencesException(PreferencesException::Operation::save, QStringLiteral("/home/a/.config/quorin/quorin.conf")); },
         "The app's settings couldn't be saved to /home/a/.config/quorin/quorin.conf."},
        {"preferences not read",
         [] { throw PreferencesException(PreferencesException::Operation::read, QStringLiteral("/home/a/.config/quorin/quorin.conf")); },
         "The app's settings couldn't be read from /home/a/.config/quorin/quorin.conf."},
        {"plain", [] { throw std::runtime_error("Argon2id failed: Memory allocation error"); },
         "Argon2id failed: Memory allocation error"},
        {"no std::exception", [] { throw 42; }, "Something went wrong."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The trace adds each row's name to its failure output.
        EXPECT_EQ(wordsFor(c.raise), c.words);
    }
}

TEST_F(FailureMessagesTest, TheInterfacesLanguageWordsTheFormatsFixedTexts)
{
    const auto unreadable = [] { throw InvalidBackupException(InvalidBackupException::unreadableMessage()); };
    const auto fullDisk = [] { throw FileSystemException(QStringLiteral("Cannot write file"), QStringLiteral("/m/a"), ENOSPC); };
    choice.choose(QStringLiteral("ko"));
    // Stops the test if the switch did not happen, since the Korean checks below would only repeat
    // that failure.
    ASSERT_EQ(AppLocalizations::instance()->language(), QStringLiteral("ko"));
    EXPECT_EQ(wordsFor(unreadable), QStringLiteral("파일을 백업으로 읽을 수 없습니다."));
    // The Korean form puts the path before the verb, so the translated text places the path rather
    // than having it appended.
    EXPECT_EQ(wordsFor(fullDisk), QStringLiteral("/m/a에 쓸 수 없습니다: 디스크 공간이 부족합니다"));
    // Switching back shows that the words are looked up at each describe call, not kept from the
    // first one.
    choice.choose(QStringLiteral("en"));
    EXPECT_EQ(wordsFor(unreadable), QStringLiteral("The file can't be read as a backup."));
}

} // namespace
} // namespace quorin
