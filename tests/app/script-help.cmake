# quillmark-script --help lists every command the driver runs, with its
# arguments, one form a line; each command it lists is one the driver knows,
# a name it does not list is unknown to it, a run without a script prints the
# same usage, and the README's driver section shows the same lines.
# Run with -DSCRIPT=<quillmark-script> -DWORK=<folder> -DREADME=<README.md>.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${SCRIPT}" --help RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "--help failed (status ${rc}):\n${err}")
endif()

execute_process(COMMAND "${SCRIPT}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE bare)
if(NOT rc EQUAL 2 OR NOT bare STREQUAL help)
  message(FATAL_ERROR "a run without a script did not print the usage (status ${rc}):\n${bare}")
endif()

# The command lines: two blanks, the command's name and its arguments, then what it does.
string(REPLACE "\n" ";" lines "${help}")
set(names "")
set(forms "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([a-z][a-z-]*)( [^ ]+)*  +[^ ]")
    list(APPEND names "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^  (.*[^ ])   *[^ ].*$" "\\1" form "${line}")
    list(APPEND forms "${form}")
  endif()
endforeach()
list(REMOVE_DUPLICATES names)

foreach(expected new set get expect expect-message add delete answer open save carryforward spouse messages
                 interview flag review netfile planner)
  if(NOT expected IN_LIST names)
    message(FATAL_ERROR "--help does not list the command ${expected}:\n${help}")
  endif()
endforeach()
foreach(piece "copy=N" "return=N" "review tick all|N" "review done")
  string(FIND "${help}" "${piece}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--help does not show ${piece}:\n${help}")
  endif()
endforeach()

# Every name listed is a command the driver runs; one not listed is not.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/script-help-${suffix}")
file(MAKE_DIRECTORY "${dir}")
foreach(name IN LISTS names ITEMS no-such-command)
  file(WRITE "${dir}/one.qms" "${name}\n")
  execute_process(COMMAND "${SCRIPT}" "${dir}/one.qms" WORKING_DIRECTORY "${dir}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${err}" "unknown command" unknown)
  if(name STREQUAL "no-such-command")
    if(unknown EQUAL -1)
      file(REMOVE_RECURSE "${dir}")
      message(FATAL_ERROR "an unlisted command was not refused as unknown:\n${err}")
    endif()
  elseif(NOT unknown EQUAL -1)
    file(REMOVE_RECURSE "${dir}")
    message(FATAL_ERROR "--help lists ${name}, which the driver does not know:\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${dir}")

# The README shows each command line as the usage does.
file(READ "${README}" readme)
foreach(form IN LISTS forms)
  string(FIND "${readme}" "    ${form} " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not list the command line \"${form}\" as --help does")
  endif()
endforeach()
