# The scenario tests/scenarios/review/tick-done-netfile.qms reaches the filing
# file through review, review tick all, review done and netfile; this runs it
# with its scratch folder named, so that the file written there stays, and
# reads the file: the return's lines are there, line 428 with the Nova Scotia
# half cent (4,412.57). A run without --scratch leaves nothing behind.
# Run with -DSCRIPT=<quillmark-script> -DWORK=<folder> -DSCENARIO=<the .qms file>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/script-netfile-${suffix}")
file(READ "${SCENARIO}" script)
string(FIND "${script}" "netfile $SCRATCH/filed.TAX" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SCENARIO} no longer writes $SCRATCH/filed.TAX")
endif()
execute_process(COMMAND "${SCRIPT}" --scratch "${dir}" "${SCENARIO}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
set(filed "")
if(EXISTS "${dir}/filed.TAX")
  file(READ "${dir}/filed.TAX" filed)
endif()
file(REMOVE_RECURSE "${dir}")
if(NOT rc EQUAL 0 OR filed STREQUAL "")
  message(FATAL_ERROR "the filing file was not written (status ${rc}):\n${out}${err}")
endif()
foreach(group "ID**ANN*LEE*" "!T1*101*46200!" "!T1*121*100!" "!T1*130*100!" "!T1*260*46400!" "!T1*266**2!"
              "!T1*406*565268!" "!T1*428*441257!" "!T1*435*1006525!" "!T1*485*1006525!" "!T1*5804*7981!")
  string(FIND "${filed}" "${group}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the filing file lacks ${group}:\n${filed}")
  endif()
endforeach()
