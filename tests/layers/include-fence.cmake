# The scan of a layer's sources refuses an include that climbs out of the
# layer's folder with "../", naming the file and the include, and passes one
# that names its file from the top of a layer.
# Run with -DFENCE=<cmake/IncludeFence.cmake> -DWORK=<folder>.
cmake_minimum_required(VERSION 3.25)
set(layer "${WORK}/include-fence/model")
file(REMOVE_RECURSE "${WORK}/include-fence")
file(WRITE "${layer}/WorkBook.cpp" "#include \"model/WorkBook.h\"\n#include <string>\n")
file(WRITE "${layer}/kit/Window.h" "#pragma once\n#include \"platform/Foundation.h\"\n")

function(scan expected_rc)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DFOLDER=${layer} -DSTAMP=${WORK}/include-fence/stamp -P "${FENCE}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected_rc EQUAL 0 AND NOT rc EQUAL 0)
    message(FATAL_ERROR "clean sources refused:\n${err}")
  elseif(NOT expected_rc EQUAL 0 AND rc EQUAL 0)
    message(FATAL_ERROR "an include with \"../\" passed")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

scan(0)
if(NOT EXISTS "${WORK}/include-fence/stamp")
  message(FATAL_ERROR "a clean scan wrote no stamp")
endif()

# Each way of climbing: beside the source, from a sub-folder, through a layer's
# folder, with angle brackets, with blanks after the hash.
set(climbs
  "#include \"../forms/year2009/Year2009.h\""
  "#include \"../../forms/FormFactory.h\""
  "#include \"model/../forms/year2009/Year2009.h\""
  "#include <../forms/year2009/Year2009.h>"
  "  #  include \"../file/TaxFile.h\"")
foreach(climb IN LISTS climbs)
  file(REMOVE "${WORK}/include-fence/stamp")
  file(WRITE "${layer}/kit/Climb.cpp" "// a source\n${climb}\nint x;\n")
  scan(1)
  string(STRIP "${climb}" shown)
  if(NOT err MATCHES "kit/Climb.cpp: [^\n]*\\.\\./" OR NOT err MATCHES "climbs out of its folder")
    message(FATAL_ERROR "the refusal of ${climb} does not name the file and the include:\n${err}")
  endif()
  if(EXISTS "${WORK}/include-fence/stamp")
    message(FATAL_ERROR "a refused scan wrote the stamp")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}/include-fence")
