# quillmark-script refuses what a person could not do in the window, says why
# and ends with status 2: typing into a calculated field, working on the
# spouse's return before it was added (its answers included), adding it while
# the identification refuses it, a second copy of a one-copy form, a province
# not in the list, opening or carrying forward a file that is not there,
# opening a file the program refuses, and a save with no name or onto a folder.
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
refused(missing-last-year "carryforward missing.X08" "The file “missing.X08” does not exist in “${dir}”.")
file(WRITE "${dir}/damaged.X09" "<file><return><form name=\"T99\"><formData index=\"1\"/></form></return></file>\n")
refused(damaged-file "open damaged.X09" "the file was not opened: Failed to read ${dir}/damaged.X09")
refused(spouse-flag "flag Employement_2 yes" "return=1: there is no spouse's return (add it with spouse)")
refused(second-T1 "add T1" "T1 can't have more than one copy.")
refused(second-S6 "add S6" "S6 can't have more than one copy.")
refused(second-one-copy-form "add T1032\nadd T1032" "T1032 can't have more than one copy.")
refused(province-not-listed "set ID dec31_province XX" "ID dec31_province: XX is not in the list of provinces and territories")
refused(save-no-name "save \"\"" "save: the file name is empty")
file(MAKE_DIRECTORY "${dir}/folder.X09")
refused(save-onto-folder "save folder.X09" "the file was not saved: Failed to save ${dir}/folder.X09\nIt is a folder")
if(NOT IS_DIRECTORY "${dir}/folder.X09")
  set(failures "${failures}\nsave-onto-folder: the folder was replaced")
endif()

file(REMOVE_RECURSE "${dir}")
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "quillmark-script did not refuse as a person is refused:${failures}")
endif()
