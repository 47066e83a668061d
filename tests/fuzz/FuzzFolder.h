// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of the target's own for the files it lays out, on a memory file system where there
// is one: the stores sync every file they write, which on a disk would take most of each run.
// Removed when the program ends.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

inline const std::filesystem::path& fuzzFolder(const char* target) {
    namespace fs = std::filesystem;
    static const fs::path path = [target] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path p = base / ("canopia-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
        fs::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(path, ec);
        });
        return p;
    }();
    return path;
}
