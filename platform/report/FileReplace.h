#pragma once

// Private to the printing layer: how a finished file takes the place of the one the
// user chose, so that the target is always either the old file, whole, or the new
// one, whole.

#include <QString>

namespace report::detail {

// Moves `written`, a complete file in the target's own folder, over `target` in one
// rename. On failure `written` is removed, the old target stays as it was, and
// EReportError names the target and the system's reason.
void replaceFile(const QString& written, const QString& target);

// Copies `source` (anywhere) beside `target` and then replaces `target` with it.
void copyOver(const QString& source, const QString& target);

}  // namespace report::detail
