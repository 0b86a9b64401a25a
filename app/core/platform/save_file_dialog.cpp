/*
 * Holds one process-wide SaveFileDialog pointer, which install sets and installed returns. It is
 * null until installed and never owned.
 */
#include "core/platform/save_file_dialog.h"

namespace quorin {

namespace {
SaveFileDialog* current = nullptr;
}

SaveFileDialog* SaveFileDialog::installed()
{
    return current;
}

void SaveFileDialog::install(SaveFileDialog* dialog)
{
    current = dialog;
}

} // namespace quorin
