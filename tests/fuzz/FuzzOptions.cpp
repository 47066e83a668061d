// SPDX-FileCopyrightText: 2026 The Canopia developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every fuzzer (not the replays): the address sanitizer's defaults, tuned for many
// short runs. Each run allocates and frees the record's values afresh; the default quarantine
// (256 MB of freed blocks held back) and the filling of every new block made the kernel's page
// faults and the filling itself a fifth of the time of a run. Reuse of freed memory is still
// caught within the smaller quarantine, which is far larger than what one run frees.

extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=8:max_malloc_fill_size=0";
}
