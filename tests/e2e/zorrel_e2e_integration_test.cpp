// Runs the page's end-to-end path (zorrel_e2e.mjs: node, Playwright, Debian's Chromium) against the
// browser vault test server.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <iostream>

// The browser work and the judging of the page belong to the node script; this test checks that
// its tools are present, runs it, and passes only on a normal exit with code 0.
TEST(ZorrelE2e, PersonsWholePathInChromium)
{
    const QString folder = QStringLiteral(QUORIN_SOURCE_DIR "/tests/e2e");
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/node_modules/playwright-core")))
        << "playwright-core is missing: run npm ci in tests/e2e (scripts/test does)";
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral("/usr/bin/chromium"))) << "Debian's chromium is missing";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The script's environment is the system one plus two paths: the server test program under
    // ZORREL_E2E_SERVER and a folder in the source tree under ZORREL_E2E_ARTIFACTS.
    environment.insert(QStringLiteral("ZORREL_E2E_SERVER"),
                       QStringLiteral(QUORIN_TEST_PROGRAM_DIR "/zorrel_e2e_server_testprog"));
    environment.insert(QStringLiteral("ZORREL_E2E_ARTIFACTS"),
                       QStringLiteral(QUORIN_SOURCE_DIR "/tests/artifacts"));
    QProcess node;
    node.setProcessEnvironment(environment);
    node.setWorkingDirectory(folder);
    // Merging the channels means readAll returns what the script wrote to both standard output and
    // standard error.
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start(QStringLiteral("node"), {QStringLiteral("zorrel_e2e.mjs")});
    ASSERT_TRUE(node.waitForStarted()) << "node could not be started";
    // 300000 ms is five minutes; the output is printed before the time-limit assertion, so a run
    // that hangs still shows what it wrote.
    const bool finished = node.waitForFinished(300000);
    const QByteArray output = node.readAll();
    std::cout << output.constData() << std::endl;
    ASSERT_TRUE(finished) << "the page test did not finish in time";
    EXPECT_EQ(node.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(node.exitCode(), 0);
}
