# Stages the sample game (samples/) into the DATA folder beside the editor's executable.
# Run by the build:  cmake -DSAMPLES=<samples folder> -DDATA=<DATA folder> -P stage-data.cmake
#
# - Every sample file is copied, except notes (*.md).
# - Workspace files (*.txt) name their files by bare name, meaning "in DATA/". The editor opens a workspace's
#   paths as they stand, so the staged copy names them by absolute path inside DATA/ ("empty" and empty values
#   stay as they are).
# - A staged file that is newer than its sample (the user saved it from the editor) is left alone; a sample that
#   changed since it was staged replaces it.
# - recent.inf is written only when missing, with the sample workspace as its only entry, so the list the editor
#   keeps survives rebuilds.
cmake_minimum_required(VERSION 3.25)
if(NOT SAMPLES OR NOT DATA)
  message(FATAL_ERROR "stage-data: SAMPLES and DATA must be given")
endif()
file(MAKE_DIRECTORY "${DATA}")

# One workspace value: a bare file name becomes its path in DATA/.
function(staged_path value out)
  if(value STREQUAL "" OR value STREQUAL "empty" OR value MATCHES "[/\\\\]")
    set(${out} "${value}" PARENT_SCOPE)
  else()
    set(${out} "${DATA}/${value}" PARENT_SCOPE)
  endif()
endfunction()

# Writes the workspace <src> to <dst> with its four path fields and six bitmap files made absolute.
# Workspace lines are "value|" (lines 1 to 4) and "flag|file|" (lines 5 to 10).
function(stage_workspace src dst)
  file(STRINGS "${src}" lines)
  set(text "")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(n GREATER_EQUAL 2 AND n LESS_EQUAL 4 AND line MATCHES "^([^|]*)\\|$")
      staged_path("${CMAKE_MATCH_1}" value)
      set(line "${value}|")
    elseif(n GREATER_EQUAL 5 AND line MATCHES "^([^|]*)\\|([^|]*)\\|$")
      set(flag "${CMAKE_MATCH_1}")
      staged_path("${CMAKE_MATCH_2}" value)
      set(line "${flag}|${value}|")
    endif()
    string(APPEND text "${line}\n")
  endforeach()
  file(WRITE "${dst}" "${text}")
endfunction()

file(GLOB names RELATIVE "${SAMPLES}" "${SAMPLES}/*")
set(workspace "")
foreach(name IN LISTS names)
  set(src "${SAMPLES}/${name}")
  set(dst "${DATA}/${name}")
  if(IS_DIRECTORY "${src}" OR name MATCHES "\\.md$")
    continue()
  endif()
  if(name MATCHES "\\.txt$" AND workspace STREQUAL "")
    set(workspace "${name}")
  endif()
  if(EXISTS "${dst}" AND NOT "${src}" IS_NEWER_THAN "${dst}")
    continue()
  endif()
  if(name MATCHES "\\.txt$")
    stage_workspace("${src}" "${dst}")
  else()
    file(COPY_FILE "${src}" "${dst}")
  endif()
  # The copy must count as newer than its sample, even within the file system's time resolution.
  file(TOUCH_NOCREATE "${dst}")
endforeach()

if(NOT EXISTS "${DATA}/recent.inf" AND NOT workspace STREQUAL "")
  file(STRINGS "${SAMPLES}/${workspace}" first LIMIT_COUNT 1)
  string(REGEX REPLACE "\\|.*$" "" title "${first}")
  file(WRITE "${DATA}/recent.inf" "${title}|${DATA}/${workspace}|\n</R>\n")
endif()
