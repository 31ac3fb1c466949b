# quillmark-script refuses what a person could not do in the window, says why
# and ends with status 2: typing into a calculated field, working on the
# spouse's return before it was added, adding it while the identification
# refuses it, and opening a file that is not there.
# Run with -DSCRIPT=<quillmark-script> -DWORK=<folder>.
string(RANDOM LENGTH 8 suffix)
set(dir "${WORK}/script-refusals-${suffix}")
file(MAKE_DIRECTORY "${dir}")
set(failures "")
# Runs the script text and expects status 2 with the text in its error output.
function(refused name script expected)
  file(WRITE "${dir}/${name}.qms" "new\n${script}\nexpect T4 box14 \"never reached\"\n")
  execute_process(COMMAND "${SCRIPT}" "${dir}/${name}.qms" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${err}" "${expected}" at)
  if(NOT rc EQUAL 2 OR at EQUAL -1 OR out MATCHES "never reached")
    set(failures "${failures}\n${name}: status ${rc}, expected \"${expected}\", got:\n${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

refused(calculated "set T1 line130 100" "${name}.qms:2: T1 line130 is calculated")
refused(calculated-copy "add T4\nadd T4\nset T4 box31 300 copy=1" "T4 box31 copy=1 is calculated")
refused(fixed "set S1 line300 5000" "S1 line300 is a fixed value")
refused(no-spouse-return "set T4 box14 5 return=1" "return=1: there is no spouse's return (add it with spouse)")
refused(no-spouse-read "expect T1 line101 \"\" return=1" "return=1: there is no spouse's return")
refused(spouse-not-married "answer ok\nspouse"
  "the spouse's return was refused: You should be married or living common-law to add your spouse's return.")
refused(spouse-no-province "set ID common_law X\nanswer ok\nspouse"
  "the spouse's return was refused: Select your residence on December 31 on form ID.")
refused(spouse-field-two-returns
  "set ID married X\nset ID dec31_province ON\nanswer yes\nspouse\nset T1 line116 100"
  "T1 line116 is carried from the other return")
refused(missing-file "open missing.X09" "The file “missing.X09” does not exist in “${dir}”.")

file(REMOVE_RECURSE "${dir}")
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "quillmark-script did not refuse as a person is refused:${failures}")
endif()
