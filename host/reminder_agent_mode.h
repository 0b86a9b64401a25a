#pragma once

namespace quorin::host {

/// Whether the command line asks for the reminders-only mode ("--reminders").
[[nodiscard]] bool wantsReminderAgent(int argc, char* argv[]);
/// Runs the reminder agent: no window and no QML, only the schedule and its notifications.
int runReminderAgent(int argc, char* argv[]);

} // namespace quorin::host
