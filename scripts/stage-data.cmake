# Stages the sample game (samples/) into the DATA folder beside the editor's executable.
# Run by the build:  cmake -DSAMPLES=<samples folder> -DDATA=<DATA folder> -P stage-data.cmake
#
# - Every sample file is copied, except notes (*.md).
# - Workspace files (*.txt) name their files by bare name, meaning "beside the workspace file", so they are copied
#   as they are and the folder still works when moved or copied whole (an installed program's DATA/).
# - A staged file that is newer than its sample (the user saved it from the editor) is left alone; a sample that
#   changed since it was staged replaces it.
# - recent.inf is written only when missing, with the sample workspace as its only entry, named from the program
#   folder ("DATA/varnet.txt"), so the list the editor keeps survives rebuilds.
# Also run by `cmake --install`, with DATA inside the install prefix.
cmake_minimum_required(VERSION 3.25)
if(NOT SAMPLES OR NOT DATA)
  message(FATAL_ERROR "stage-data: SAMPLES and DATA must be given")
endif()
file(MAKE_DIRECTORY "${DATA}")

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
  file(COPY_FILE "${src}" "${dst}")
  # The copy must count as newer than its sample, even within the file system's time resolution.
  file(TOUCH_NOCREATE "${dst}")
endforeach()

if(NOT EXISTS "${DATA}/recent.inf" AND NOT workspace STREQUAL "")
  file(STRINGS "${SAMPLES}/${workspace}" first LIMIT_COUNT 1)
  string(REGEX REPLACE "\\|.*$" "" title "${first}")
  file(WRITE "${DATA}/recent.inf" "${title}|DATA/${workspace}|\n</R>\n")
endif()
