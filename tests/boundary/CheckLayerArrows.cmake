# Fails when a file under src/ includes a header of a layer above its own, or
# when a library under src/ or tools/ uses another library's headers without
# naming that library in its CMakeLists.txt. Run with -DSOURCE_DIR=<tree> -P.
#
# The rule: a folder may include its own headers and those of the layers
# listed for it below, nothing else. A folder's layer is the longest entry of
# the table that starts its path under src/, so a sub-folder listed on its own
# line (game/scene, app/settings) gets its own rule; a folder missing from the
# table fails until it is added. An allowed entry naming a file (ending in .h)
# admits that one header of a layer and no other.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The input record and the pure filters over it (vh_input_record): the only
# input headers the simulation may see.
set(input_record
  "input/InputState.h input/StepInput.h input/FrameInput.h input/MouseState.h input/InputFilters.h input/MenuCursor.h")

set(layers
  "base:"
  "lang: base"
  "platform: base"
  "draw: platform base"
  "sound: platform base"
  "input: platform base"
  "stage: base"
  "scene: lang draw sound input platform stage base"
  "objects: stage base ${input_record}"
  "game: objects stage base ${input_record}"
  "game/view: lang game draw objects stage base ${input_record}"
  "game/scene: lang game scene draw sound objects stage base ${input_record} platform/Diagnostics.h"
  "editor: lang scene draw sound input platform objects stage base"
  "editor/scene: lang editor scene draw sound input platform stage base"
  "app/settings: base"
  "app: lang app/settings game editor scene draw sound input platform objects stage base"
)

# The library that holds a layer's headers, as CMake names it (a regex).
set(libraries
  "base: vh_base"
  "lang: vh_lang"
  "platform: vh_platform"
  "platform/audio: vh_platform_audio"
  "platform/fonts: vh_platform_fonts"
  "draw: vh_draw"
  "sound: vh_sound"
  "input: vh_input(_record)?"
  "stage: vh_stage"
  "scene: vh_scene"
  "objects: vh_objects"
  "game: vh_game"
  "game/view: vh_game_view"
  "game/scene: vh_game_scene"
  "editor: vh_editor"
  "editor/scene: vh_editor_scene"
  "app/settings: vh_app_settings"
  "app: vh_app"
)

# Splits "key: a b c" entries into <prefix>_keys and <prefix>_<key> lists.
function(parse_table prefix)
  set(keys "")
  foreach(entry IN LISTS ARGN)
    string(REGEX MATCH "^([^:]+):(.*)$" _ "${entry}")
    set(key "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" values)
    string(REPLACE " " ";" values "${values}")
    list(APPEND keys "${key}")
    string(MAKE_C_IDENTIFIER "${key}" id)
    set(${prefix}_${id} "${values}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_keys "${keys}" PARENT_SCOPE)
endfunction()

# The longest key of a table that is `path` or starts it as a folder.
function(longest_key out path)
  set(best "")
  string(LENGTH "" best_length)
  foreach(key IN LISTS ARGN)
    if(path STREQUAL key OR path MATCHES "^${key}/")
      string(LENGTH "${key}" length)
      if(length GREATER best_length)
        set(best "${key}")
        set(best_length ${length})
      endif()
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The nearest CMakeLists.txt above `file`, up to its top folder (src/x, tools/x).
function(owning_cmakelists out file)
  get_filename_component(dir "${file}" DIRECTORY)
  set(found "")
  while(dir MATCHES "^(src|tools)/[^/]+")
    if(EXISTS "${SOURCE_DIR}/${dir}/CMakeLists.txt")
      set(found "${dir}/CMakeLists.txt")
      break()
    endif()
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

parse_table(layer ${layers})
parse_table(library ${libraries})

# Our headers are named from src/: "stage/Stage.h", <draw/Blit.h>.
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]([a-z]+/[^>\"]*)[>\"]")

set(violations "")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tools/*.h" "${SOURCE_DIR}/tools/*.cpp")
foreach(file IN LISTS files)
  # A build folder made inside one of the trees (build, build-*, cmake-build-*).
  if(file MATCHES "(^|/)(cmake-)?build[^/]*/")
    continue()
  endif()
  set(own "")
  if(file MATCHES "^src/(.*)$")
    longest_key(own "${CMAKE_MATCH_1}" ${layer_keys})
    if(own STREQUAL "")
      list(APPEND violations "${file}: its folder has no layer in the table")
      continue()
    endif()
  endif()
  string(REGEX MATCH "^(src|tools)/[^/]+" top "${file}")
  owning_cmakelists(cmakelists "${file}")
  set(cmake_text "")
  if(cmakelists)
    file(READ "${SOURCE_DIR}/${cmakelists}" cmake_text)
  endif()

  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "${include_line}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include_line}" _ "${line}")
    set(header "${CMAKE_MATCH_1}")
    longest_key(target_layer "${header}" ${layer_keys})
    if(target_layer STREQUAL "")
      continue()  # not one of our layers (a library's own folder)
    endif()
    string(STRIP "${line}" shown)
    if(NOT own STREQUAL "" AND NOT target_layer STREQUAL own)
      string(MAKE_C_IDENTIFIER "${own}" id)
      longest_key(allowed_by "${header}" ${layer_${id}})
      if(allowed_by STREQUAL "")
        list(APPEND violations "${file}: ${shown} (${own} may not include ${target_layer})")
      endif()
    endif()
    # The library holding the header must be named where this file is built.
    longest_key(library_key "${header}" ${library_keys})
    string(REGEX MATCH "^[^/]+" header_top "${header}")
    if(cmakelists AND library_key AND NOT "${top}" STREQUAL "src/${header_top}")
      string(MAKE_C_IDENTIFIER "${library_key}" id)
      if(NOT cmake_text MATCHES "(^|[^a-z_])(${library_${id}})([^a-z_]|$)")
        list(APPEND violations "${file}: ${shown} (${cmakelists} does not link ${library_${id}})")
      endif()
    endif()
  endforeach()
endforeach()

if(violations)
  list(REMOVE_DUPLICATES violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes against the layer arrows:\n  ${text}")
endif()
message(STATUS "Layer arrows hold")
