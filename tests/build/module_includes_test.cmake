# cmake -DCHECK=<module_includes.cmake> -DWORK=<scratch dir> -P module_includes_test.cmake
#
# Plants one include per case in a scratch module and runs the build's include check on it:
# a path that climbs out of the module or starts at the root must fail the check, naming
# the file and the line; the includes the modules really use must pass.
cmake_minimum_required(VERSION 3.25)

# <name>|<file in the module>|<include line>|<fails>
set(cases
  "editor_reaches_app|editors/options/frm_x.cpp|#include \"../../app/main_window.h\"|1"
  "link_reaches_editor|link/link_x.h|#include \"../editors/options/frm_option.h\"|1"
  "climb_through_a_root|link/link_x.cpp|#include \"link/../app/main_window.h\"|1"
  "angle_brackets_climb|link/link_x.cpp|#  include <../app/main_window.h>|1"
  "absolute_path|image/image_x.cpp|#include \"/work/app/main_window.h\"|1"
  "through_a_root|editors/options/frm_x.cpp|#include \"link/link_engine.h\"|0"
  "own_folder|editors/options/frm_x.cpp|#include \"option_codes.h\"|0"
  "system_header|image/image_x.h|#include <vector>|0"
  "two_dots_in_a_name|image/image_x.h|#include \"image/a..b.h\"|0"
)

set(failures)
foreach(row IN LISTS cases)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 file)
  list(GET row 2 line)
  list(GET row 3 fails)
  set(root "${WORK}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/${file}" "// first line\n${line}\n")
  cmake_path(GET file PARENT_PATH folder)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} "-DFOLDERS=image;link;${folder}" -P ${CHECK}
                  RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
  if(fails)
    if(result EQUAL 0)
      list(APPEND failures "${name}: passed, but \"${line}\" climbs out of its module")
    elseif(NOT output MATCHES "${file}")
      list(APPEND failures "${name}: failed without naming ${file}:\n${output}")
    endif()
  elseif(NOT result EQUAL 0)
    list(APPEND failures "${name}: refused \"${line}\":\n${output}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" listed)
  message(FATAL_ERROR "${listed}")
endif()
