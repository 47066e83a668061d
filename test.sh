#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with warnings as errors and runs every test.
# The flags are the ones ./play.sh builds with, so the programs it built are reused. Window
# tests run offscreen. A run in which no test is found fails.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh --tests -DCANOPIA_WERROR=ON -DCANOPIA_BUILD_TESTS=ON -DCANOPIA_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)"
