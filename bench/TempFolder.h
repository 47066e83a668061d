// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of its own under the system's temporary folder, removed with everything in it when
// the benchmark ends.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

struct TempFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("canopia-bench-" + std::to_string(std::random_device{}()));
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};
