# The scan of a layer's sources that the build runs before compiling them. A
# layer sees the other layers through the include folder the build makes for it;
# an include that climbs with "../" ("../forms/year2009/Year2009.h" from a model
# source) is found beside the source or from that folder's parent and passes the
# fence, so every include of the layer names its file from the top of a layer.
# Run with -DFOLDER=<the layer's source folder> -DSTAMP=<file written when clean>.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources "${FOLDER}/*.cpp" "${FOLDER}/*.h")
list(SORT sources)
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line IN LISTS includes)
    file(RELATIVE_PATH name "${FOLDER}" "${source}")
    string(STRIP "${line}" line)
    string(APPEND found "  ${name}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "An include climbs out of its folder with \"../\"; name the file from the top of its layer "
                      "(\"model/Globals.h\"), from a layer this one uses:\n${found}")
endif()
file(TOUCH "${STAMP}")
