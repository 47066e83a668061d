# Run by ctest (cmake -P): the layers of the game may only be entered from above.
#
# The include folders of each layer already make a quoted include of a higher layer's header
# fail to compile; two ways round them remain, and this script closes both:
#   - an include written relative to the file ("../turn/Turn.h") bypasses the include folders;
#   - a function declared by hand and called upward links, because the programs link every
#     layer. So the symbols each layer's library leaves undefined must not be defined by a
#     layer above it.
#
#   cmake -DSOURCE_DIR=<src> -DNM=<nm>
#         -DLAYERS="state;engine;lifecycle;health;progress;economy;savegame;turn"
#         -DLIBS="<libstate.a>;<libengine.a>;..." -P CheckLayers.cmake
# LAYERS and LIBS are bottom up and name the same layers; each layer is the source folder of
# its name. Without LIBS only the includes are checked.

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
    string(REGEX MATCHALL "(^|\n)[^ \n]+ U" undefs "${out}")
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
