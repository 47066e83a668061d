# SPDX-FileCopyrightText: 2026 The Canopia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by ctest (cmake -P): the layers of the game may only be entered from above.
#
# The include folders of each layer already make a quoted include of a higher layer's header
# fail to compile; the ways round them that a tool can see, this script closes:
#   - an include written relative to the file ("../turn/Turn.h") bypasses the include folders;
#   - an include that climbs out of an include folder (<engine/../economy/Money.h>), or one
#     spelt through a macro, is only seen in what the compiler read: every header each
#     object of a layer read (Ninja's record of the compiler's dependency files) must lie in
#     the layer's own folder or one below, whatever the include said;
#   - a function declared by hand (weak or not) and called upward links, because the programs
#     link every layer. So the symbols each layer's library leaves undefined must not be
#     defined by a layer above it.
# A hook set at run time (a function pointer a lower layer calls, filled in at start-up) is
# beyond any of these: it is refused at review.
#
#   cmake -DSOURCE_DIR=<src> -DNM=<nm>
#         -DLAYERS="state;engine;lifecycle;health;progress;economy;savegame;turn"
#         -DLIBS="<libstate.a>;<libengine.a>;..."
#         -DNINJA=<ninja> -DBUILD_DIR=<build> -DREAD_BY="state:canopia_state;engine:canopia_engine;..."
#         -P CheckLayers.cmake
# LAYERS and LIBS are bottom up and name the same layers; each layer is the source folder of
# its name. READ_BY pairs a layer with a target whose objects' reads are checked against it.
# Without LIBS the symbols are not checked, without READ_BY the reads are not.

cmake_minimum_required(VERSION 3.25)

set(failures "")

# ---- includes -----------------------------------------------------------------------------
# A file may include its own folder's headers by bare name and those of any lower layer.
set(visible "")
foreach(layer IN LISTS LAYERS)
  list(APPEND visible ${layer})
  set(visible_${layer} ${visible})
  set(layer_${layer} ${layer})
endforeach()
# The front ends see every layer of the game and their own folder.
set(visible_ui ${visible} ui)
set(visible_cli ${visible} cli)
set(layer_ui ui)
set(layer_cli cli)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(rel IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  if(NOT DEFINED layer_${folder})
    continue()
  endif()
  set(layer ${layer_${folder}})
  file(STRINGS "${SOURCE_DIR}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" inc "${line}")
    if(inc MATCHES "(^|/)\\.\\.?/" OR inc MATCHES "^/")
      list(APPEND failures "${rel}: includes \"${inc}\" by a relative or absolute path")
      continue()
    endif()
    if(NOT inc MATCHES "/")
      continue()   # a header of the file's own folder
    endif()
    string(REGEX MATCH "^[^/]+" target "${inc}")
    list(FIND visible_${layer} "${target}" at)
    if(at EQUAL -1)
      list(APPEND failures "${rel}: includes \"${inc}\", which the ${layer} layer cannot see")
    endif()
  endforeach()
endforeach()

# ---- what the compiler read ---------------------------------------------------------------
if(READ_BY)
  execute_process(COMMAND "${NINJA}" -C "${BUILD_DIR}" -t deps
                  OUTPUT_VARIABLE deps RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ninja -t deps failed in ${BUILD_DIR}")
  endif()
  file(REAL_PATH "${SOURCE_DIR}" source_root)
  string(REPLACE ";" "\\;" deps "${deps}")
  string(REPLACE "\n" ";" deps "${deps}")
  set(object_layer "")
  foreach(line IN LISTS deps)
    if(line MATCHES "^([^ \t].*): #deps")
      # An object: is it one of a checked target's?
      set(object "${CMAKE_MATCH_1}")
      set(object_layer "")
      foreach(pair IN LISTS READ_BY)
        string(REPLACE ":" ";" pair "${pair}")
        list(GET pair 0 layer)
        list(GET pair 1 target)
        if(object MATCHES "(^|/)CMakeFiles/${target}\\.dir/")
          set(object_layer ${layer})
        endif()
      endforeach()
    elseif(object_layer AND line MATCHES "^[ \t]+(.+)$")
      set(read "${CMAKE_MATCH_1}")
      file(REAL_PATH "${read}" header BASE_DIRECTORY "${BUILD_DIR}")
      if(NOT EXISTS "${header}")
        # Ninja keeps a path with its "x/.." taken out as written: one that climbed out of a
        # layer's include folder (layers/engine/engine/../economy) no longer leads anywhere,
        # and names the folder it reached.
        cmake_path(ABSOLUTE_PATH read BASE_DIRECTORY "${BUILD_DIR}" NORMALIZE OUTPUT_VARIABLE where)
        file(RELATIVE_PATH where "${BUILD_DIR}" "${where}")
        if(where MATCHES "^layers/[^/]+/(([^/]+)/.+)$")
          list(FIND visible_${object_layer} "${CMAKE_MATCH_2}" at)
          if(at EQUAL -1)
            list(APPEND failures "${object}: read ${CMAKE_MATCH_1}, which the ${object_layer} layer cannot see (by a path that climbs out of its include folder)")
          else()
            list(APPEND failures "${object}: read ${CMAKE_MATCH_1} by a path that climbs out of its include folder")
          endif()
        endif()
        continue()
      endif()
      file(RELATIVE_PATH rel "${source_root}" "${header}")
      if(rel MATCHES "^\\.\\./" OR NOT rel MATCHES "/")
        continue()   # outside the game's folders: the system's, the build's own
      endif()
      string(REGEX MATCH "^[^/]+" folder "${rel}")
      list(FIND visible_${object_layer} "${folder}" at)
      if(at EQUAL -1 AND (DEFINED layer_${folder} OR folder STREQUAL "ui" OR folder STREQUAL "cli"))
        list(APPEND failures "${object}: read ${rel}, which the ${object_layer} layer cannot see")
      endif()
    endif()
  endforeach()
endif()

# ---- symbols ------------------------------------------------------------------------------
list(LENGTH LIBS count)
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET LIBS ${i} lib)
    execute_process(COMMAND "${NM}" -g --defined-only --format=posix "${lib}"
                    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "nm failed on ${lib}")
    endif()
    string(REGEX MATCHALL "(^|\n)[^ \n]+ [TDBRVWu]" defs "${out}")
    set(defined_${i} "")
    foreach(d IN LISTS defs)
      string(REGEX REPLACE "^\n?([^ ]+) .*$" "\\1" name "${d}")
      list(APPEND defined_${i} "${name}")
    endforeach()
    list(REMOVE_DUPLICATES defined_${i})
  endforeach()

  foreach(i RANGE ${last})
    list(GET LIBS ${i} lib)
    list(GET LAYERS ${i} layer)
    execute_process(COMMAND "${NM}" -u --format=posix "${lib}" OUTPUT_VARIABLE out)
    # A weak reference ("w", "v") links without its definition, and with it calls upward all
    # the same.
    string(REGEX MATCHALL "(^|\n)[^ \n]+ [Uwv]" undefs "${out}")
    set(own "")
    foreach(j RANGE ${i})
      list(APPEND own ${defined_${j}})
    endforeach()
    foreach(u IN LISTS undefs)
      string(REGEX REPLACE "^\n?([^ ]+) .*$" "\\1" name "${u}")
      list(FIND own "${name}" mine)
      if(NOT mine EQUAL -1)
        continue()
      endif()
      math(EXPR above "${i} + 1")
      if(above GREATER last)
        continue()
      endif()
      foreach(j RANGE ${above} ${last})
        list(FIND defined_${j} "${name}" hit)
        if(NOT hit EQUAL -1)
          list(GET LAYERS ${j} higher)
          list(APPEND failures "the ${layer} layer calls ${name}, defined by the ${higher} layer above it")
        endif()
      endforeach()
    endforeach()
  endforeach()
endif()

if(failures)
  list(REMOVE_DUPLICATES failures)
  string(REPLACE ";" "\n  " text "${failures}")
  message(FATAL_ERROR "layers entered from below:\n  ${text}")
endif()
message(STATUS "layers: every include and call points down")
