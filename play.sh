#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts the game. Warnings do not stop a player's build:
# the warnings-as-errors setting is left as the build folder has it (off on a first build).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
exec build/canopia "$@"
