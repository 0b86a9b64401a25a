#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// One program holds the test files of an area; each CTest test runs it with
// --quorin_test_source=PATH (relative to tests/) and gets only the tests that PATH defines.
constexpr std::string_view sourceFlag = "--quorin_test_source=";

// Takes the flag out of argv, so that neither Qt nor GoogleTest sees it.
std::string takeSourceFlag(int& argc, char* argv[])
{
    std::string source;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, sourceFlag.size()) == sourceFlag)
            source = argument.substr(sourceFlag.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return source;
}

bool definedIn(const char* file, const std::string& suffix)
{
    const std::string_view path = file;
    return path.size() >= suffix.size() && path.substr(path.size() - suffix.size()) == suffix
        && (path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/');
}

// Leaves GoogleTest's filter as given, with every test of the other files of the program added to
// its negative patterns. False when the file defines no test here (a wrong path must not pass).
bool selectSource(const std::string& source)
{
    const std::string suffix = "tests/" + source;
    std::string others;
    int own = 0;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            if (definedIn(test.file(), suffix)) {
                ++own;
                continue;
            }
            if (!others.empty())
                others += ':';
            others += std::string(suite.name()) + '.' + test.name();
        }
    }
    if (own == 0)
        return false;
    const std::string given = GTEST_FLAG_GET(filter);
    const auto dash = given.find('-');
    std::string positive = given.substr(0, dash);
    std::string negative = dash == std::string::npos ? std::string() : given.substr(dash + 1);
    if (positive.empty())
        positive = "*";
    if (!negative.empty() && !others.empty())
        negative += ':';
    GTEST_FLAG_SET(filter, positive + '-' + negative + others);
    return true;
}

} // namespace

// One application object for every test program: the clipboard, timers and QCoro tasks need it. A
// QApplication, as in the quorin program, so that the file dialogs (QFileDialog) can be shown.
int main(int argc, char* argv[])
{
    const std::string source = takeSourceFlag(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A runtime folder of this program's own: every vault start and lock empties the scratch folder
    // in it, and its files are named after the records, so test programs running side by side
    // would pull the files from under each other.
    const QString sharedRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QTemporaryDir runtime((sharedRuntime.isEmpty() ? QDir::tempPath() : sharedRuntime)
                          + QStringLiteral("/quorin-test-XXXXXX"));
    if (!runtime.isValid()) {
        std::fprintf(stderr, "%s: no runtime folder: %s\n", argv[0], qPrintable(runtime.errorString()));
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));
    ::testing::InitGoogleMock(&argc, argv);
    if (!source.empty() && !selectSource(source)) {
        std::fprintf(stderr, "%s: no tests of %s in this program\n", argv[0], source.c_str());
        return 1;
    }
    return RUN_ALL_TESTS();
}
