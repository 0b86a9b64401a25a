#pragma once

// Fakes of the vault controller's collaborators that record what they were handed, in one shared
// event log so tests can check the order across them.

#include "state/auto_backup_target.h"
#include "state/cloud_backup_target.h"
#include "state/owner_authenticator.h"
#include "state/reminder_sync.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace quorin::test {

using EventLog = std::shared_ptr<QStringList>;

class FakeReminders final : public ReminderSync
{
public:
    explicit FakeReminders(EventLog log) : log_(std::move(log)) {}

    QCoro::Task<> init() override
    {
        log_->append(QStringLiteral("reminders.init"));
        co_return;
    }
    QCoro::Task<> syncAll(QList<PasswordEntry> memos) override
    {
        // The entry count is logged before the pass is stored and before the failure flag is
        // checked, so a failing sync still appears in both the log and passes.
        log_->append(QStringLiteral("reminders.sync %1").arg(memos.size()));
        passes.append(memos);
        // A test sets failing to make the task of this call end in an exception; the call has
        // already been logged and kept by then.
        if (failing)
            throw std::runtime_error("notification service unavailable");
        co_return;
    }

    // One list of entries per syncAll call, in call order.
    QList<QList<PasswordEntry>> passes;
    bool failing = false;

private:
    EventLog log_;
};

class FakeAuthenticator final : public OwnerAuthenticator
{
public:
    QCoro::Task<bool> isAvailable() override { co_return available; }
    // Each reason is kept in prompts whatever the flags say; the answer is confirms alone, so
    // available does not gate it here.
    QCoro::Task<bool> authenticate(QString reason) override
    {
        prompts.append(reason);
        co_return confirms;
    }

    bool available = true;
    bool confirms = true;
    QStringList prompts;
};

class FakeCloud final : public CloudBackupTarget
{
public:
    explicit FakeCloud(EventLog log) : log_(std::move(log)) {}

    void attachBackupBuilder(BackupBuilder b) override
    {
        log_->append(QStringLiteral("cloud.attach"));
        builder = std::move(b);
    }
    void detachBackupBuilder() override
    {
        log_->append(QStringLiteral("cloud.detach"));
        // Detaching clears builder, so a test can check whether one is attached by comparing it
        // with null.
        builder = nullptr;
    }
    QCoro::Task<> uploadNow() override
    {
        log_->append(QStringLiteral("cloud.upload"));
        ++uploads;
        co_return;
    }
    void onDataChanged() override
    {
        log_->append(QStringLiteral("cloud.changed"));
        ++dataChanged;
    }

    BackupBuilder builder;
    int uploads = 0;
    int dataChanged = 0;

private:
    EventLog log_;
};

class FakeAutoBackup final : public AutoBackupTarget
{
public:
    explicit FakeAutoBackup(EventLog log) : log_(std::move(log)) {}

    void attachBackupBuilder(BackupBuilder b) override
    {
        log_->append(QStringLiteral("auto.attach"));
        builder = std::move(b);
    }
    void detachBackupBuilder() override
    {
        log_->append(QStringLiteral("auto.detach"));
        builder = nullptr;
    }
    QCoro::Task<> maybeRunAfterUnlock() override
    {
        log_->append(QStringLiteral("auto.run"));
        ++runs;
        co_return;
    }
    void reset() override
    {
        log_->append(QStringLiteral("auto.reset"));
        // reset drops the builder as detach does, but it logs auto.reset and counts in resets, so
        // a test can tell the two calls apart.
        builder = nullptr;
        ++resets;
    }

    BackupBuilder builder;
    int runs = 0;
    int resets = 0;

private:
    EventLog log_;
};

} // namespace quorin::test
