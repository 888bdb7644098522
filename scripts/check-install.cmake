# Installs a build into a temporary folder, copies that folder elsewhere, deletes the first one and runs
# brondel-cli check on the installed sample from the copy; checks the folder's layout and its desktop entry.
# Run by ctest:  cmake -DBUILD=<build folder> -DWORK=<scratch folder> [-DVALIDATE=<desktop-file-validate>]
#                      -P check-install.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT BUILD OR NOT WORK)
  message(FATAL_ERROR "check-install: BUILD and WORK must be given")
endif()
file(REMOVE_RECURSE "${WORK}")
set(first "${WORK}/installed")
set(copy "${WORK}/moved/Brondel")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${first}" --strip
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "check-install: cmake --install failed (${rc})")
endif()

set(expected brondel-cli brondel.png brondel.desktop README DATA/recent.inf DATA/varnet.txt DATA/varnet.inf
             DATA/varnet.oob man/man1/brondel.1 man/man1/brondel-cli.1)
if(EXISTS "${BUILD}/qt/brondel")
  list(APPEND expected brondel)
endif()
foreach(f IN LISTS expected)
  if(NOT EXISTS "${first}/${f}")
    message(FATAL_ERROR "check-install: the installed folder lacks ${f}")
  endif()
endforeach()
# Stripped, as the README installs it and as the .tar.gz holds it: no symbol table, no debugging sections.
find_program(READELF readelf)
if(READELF)
  foreach(program brondel-cli brondel)
    if(EXISTS "${first}/${program}")
      execute_process(COMMAND "${READELF}" -S -W "${first}/${program}" OUTPUT_VARIABLE sections RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0 OR sections MATCHES "\\.symtab|\\.debug_")
        message(FATAL_ERROR "check-install: the installed ${program} is not stripped")
      endif()
    endif()
  endforeach()
endif()
file(READ "${first}/DATA/recent.inf" recent)
if(NOT recent STREQUAL "Sorrow Hills campaign|DATA/varnet.txt|\n</R>\n")
  message(FATAL_ERROR "check-install: recent.inf should name the sample inside the folder, reads:\n${recent}")
endif()
file(READ "${first}/DATA/varnet.txt" workspace)
if(workspace MATCHES "${first}")
  message(FATAL_ERROR "check-install: the sample workspace names the install folder:\n${workspace}")
endif()

# The copy must not lean on the first folder.
file(MAKE_DIRECTORY "${WORK}/moved")
file(COPY "${first}/" DESTINATION "${copy}")
file(REMOVE_RECURSE "${first}")
execute_process(COMMAND "${copy}/brondel-cli" check --workspace DATA/varnet.txt
                WORKING_DIRECTORY "${copy}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "First Army of Aldmark")
  message(FATAL_ERROR "check-install: brondel-cli check in the copied folder gave ${rc}:\n${out}\n${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "check-install: warnings on the installed sample:\n${err}")
endif()

if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${copy}/brondel.desktop" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "check-install: desktop-file-validate: ${out}")
  endif()
else()
  message(FATAL_ERROR "check-install: desktop-file-validate not found (scripts/install-deps.sh installs it)")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "check-install: installed, copied and checked")
