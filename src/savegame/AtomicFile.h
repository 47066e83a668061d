// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file of the per-user folder so that an interrupted write never loses the
// previous one: the snapshot of Continue Last Game and the hall of fame are both kept this way.

#include <filesystem>
#include <string>

namespace canopia {

// Replaces `folder`/`name` with `text` as one step: a temporary file beside it, synced, renamed
// over it, the folder synced. Temporary files an interrupted write left behind are removed
// first. The folder is made when missing. Returns "" when written, otherwise why not (the old
// file is then untouched).
// Syncs a file (or, with `folder`, a folder's entries) to the disk; false when the system says
// it failed, errno then telling why.
bool syncPath(const std::filesystem::path& path, bool folder);

std::string replaceFileAtomically(const std::filesystem::path& folder, const std::string& name, const std::string& text);

} // namespace canopia
