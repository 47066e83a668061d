# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Build options every target shares: the warning set, warnings as errors, and the address and
# undefined-behaviour sanitizers. Included once from the top CMakeLists.txt, before any target.

option(CANOPIA_WERROR "Treat compiler warnings as errors" OFF)
option(CANOPIA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# The sanitizers must reach every object and every link, the test programs' included, or the
# runtime misses allocations and reports false leaks; so they are set for the whole tree.
# No recovery from undefined behaviour: a finding fails the test that triggered it. A double
# turned into an integer it does not fit, and a division of doubles by zero, are findings too:
# the record's numbers must stay finite and in range.
if(CANOPIA_SANITIZE)
  set(CANOPIA_SANITIZE_FLAGS
    -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero
    -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined,float-cast-overflow,float-divide-by-zero)
  add_compile_options(${CANOPIA_SANITIZE_FLAGS})
  add_link_options(${CANOPIA_SANITIZE_FLAGS})
endif()

set(CANOPIA_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow)
if(CANOPIA_WERROR)
  list(APPEND CANOPIA_WARNING_FLAGS -Werror)
endif()

# Gives one target the project's warnings. Third-party headers come in through imported
# targets, whose include folders are system folders, so their warnings stay out.
function(canopia_target_warnings target)
  target_compile_options(${target} PRIVATE ${CANOPIA_WARNING_FLAGS})
endfunction()

# Gives the project's warnings to every target built from source under `dir`, sub-folders
# included. The top CMakeLists.txt calls it once at its end, so a target added anywhere (a new
# layer, a test program, a tool) gets the same warnings without a line of its own.
function(canopia_warnings_everywhere dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      canopia_target_warnings(${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    canopia_warnings_everywhere("${sub}")
  endforeach()
endfunction()
