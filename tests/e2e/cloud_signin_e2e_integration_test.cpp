// Runs the desktop sign-in in Chromium (cloud_signin_e2e.mjs: node, Playwright, Debian's Chromium)
// against the fake token server.

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <iostream>

// The browser work and the verdict on the sign-in belong to the node script; this test checks that
// its tools are present, runs it, and passes only on a normal exit with code 0.
TEST(CloudSignInE2e, ConsentPageLeadsBackToTheLoopbackListener)
{
    const QString folder = QStringLiteral(QUORIN_SOURCE_DIR "/tests/e2e");
    // Both checks stop the test at once with a hint, rather than letting the run wait for its time
    // limit.
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/node_modules/playwright-core")))
        << "playwright-core is missing: run npm ci in tests/e2e (scripts/test does)";
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral("/usr/bin/chromium"))) << "Debian's chromium is missing";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The whole system environment is passed on unchanged, with the path of the sign-in test
    // program added under CLOUD_SIGNIN_PROGRAM.
    environment.insert(QStringLiteral("CLOUD_SIGNIN_PROGRAM"), QStringLiteral(QUORIN_TEST_PROGRAM_DIR "/cloud_signin_testprog"));
    QProcess node;
    node.setProcessEnvironment(environment);
    node.setWorkingDirectory(folder);
    // Merging the channels means readAll returns what the script wrote to both standard output and
    // standard error.
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start(QStringLiteral("node"), {QStringLiteral("cloud_signin_e2e.mjs")});
    ASSERT_TRUE(node.waitForStarted()) << "node could not be started";
    // 120000 ms is two minutes; the output is read and printed before the time-limit assertion, so
    // a run that hangs still shows what it wrote.
    const bool finished = node.waitForFinished(120000);
    const QByteArray output = node.readAll();
    std::cout << output.constData() << std::endl;
    ASSERT_TRUE(finished) << "the sign-in test did not finish in time";
    EXPECT_EQ(node.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(node.exitCode(), 0);
}
