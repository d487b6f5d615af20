# cmake -DSOURCE_DIR=<dir> -DFOLDERS=<folder;folder...> [-DSTAMP=<file>] -P module_includes.cmake
#
# Fails when a source of a module names an include by a path that climbs ("../") or starts
# at the root: such a path reaches any folder past the module roots, so the compiler could
# no longer refuse an include against the module arrows. Every include is either a
# neighbour in the module's own folder or "<folder>/<file>" found through the roots.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT FOLDERS)
  message(FATAL_ERROR "module_includes.cmake needs SOURCE_DIR and FOLDERS")
endif()

set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*[>\"]")
set(faults)
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false
       "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "${include_line}")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" path "${line}")
      if(path MATCHES "(^|/)\\.\\.(/|$)" OR path MATCHES "^/")
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(STRIP "${line}" line)
        list(APPEND faults "  ${shown} (module ${folder}): ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" listed)
  message(FATAL_ERROR
    "An include climbs out of its module with \"../\" or starts at \"/\", past the module roots:\n"
    "${listed}\n"
    "Include a file of another module as \"<folder>/<file>\", and only from a module whose "
    "DEPS in radio_module() link that folder (see the top CMakeLists.txt).")
endif()

if(STAMP)
  file(TOUCH "${STAMP}")
endif()
