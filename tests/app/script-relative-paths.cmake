# quillmark-script takes a relative path of save and open from the script's
# folder, whatever the working folder: the file is saved beside the script and
# read back from there; a name as long as the folder takes (255 bytes) is saved
# and read back as well. Run with -DSCRIPT=<quillmark-script> -DWORK=<folder>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/script-paths-${suffix}")
file(MAKE_DIRECTORY "${dir}/scripts" "${dir}/elsewhere")
file(WRITE "${dir}/scripts/round.qms"
  "new\nset T4 box14 1234\nsave saved.X09\nnew\nexpect T4 box14 \"\"\nopen saved.X09\nexpect T4 box14 1,234.00\n")
execute_process(COMMAND "${SCRIPT}" "${dir}/scripts/round.qms" WORKING_DIRECTORY "${dir}/elsewhere"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(EXISTS "${dir}/scripts/saved.X09" AND NOT EXISTS "${dir}/elsewhere/saved.X09")
  set(placed TRUE)
endif()
string(REPEAT "n" 251 long)
file(WRITE "${dir}/scripts/long.qms"
  "new\nset T4 box14 1234\nsave ${long}.X09\nnew\nopen ${long}.X09\nexpect T4 box14 1,234.00\n")
execute_process(COMMAND "${SCRIPT}" "${dir}/scripts/long.qms" RESULT_VARIABLE longRc OUTPUT_VARIABLE longOut
  ERROR_VARIABLE longOut)
file(REMOVE_RECURSE "${dir}")
if(NOT rc EQUAL 0 OR NOT placed)
  message(FATAL_ERROR "relative save and open did not both use the script's folder (status ${rc}):\n${out}")
endif()
if(NOT longRc EQUAL 0)
  message(FATAL_ERROR "a file name of 255 bytes was not saved and read back (status ${longRc}):\n${longOut}")
endif()
