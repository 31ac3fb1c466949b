# quillmark-script refuses what a person could not do in the window, says why
# and ends with status 2: typing into a calculated field, working on the
# spouse's return before it was added (its answers included), adding it while
# the identification refuses it, a second copy of a one-copy form, a form the
# window's form choosers refuse or do not offer (a child form, another
# province's form, the other programme statement, a form following another), a word a
# selection list does not offer, opening or carrying forward a file that is not there,
# opening a file the program refuses, an open whose question about unsaved
# changes is not let through (of the file open already too), and a save with
# no name or onto a folder;
# and what the program did not do as asked: a carry-forward it refused, a
# filing file it did not write, a flag name it refused, a slider position that
# is no number, an answer that is no button of its message box (an answer word
# in capitals is one).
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
# What the window's form choosers refuse, with their message, or never offer.
refused(child-form "add MOTOR" "You cannot directly add a child form (MOTOR, T1139 or T1175).")
refused(another-province "set ID dec31_province ON\nadd AB428"
  "Form AB428 is a form of another province: only the provincial forms of ON can be added.")
refused(programme-statement "set ID dec31_province ON\nadd T1273" "Use form T1163/T1164 instead of T1273/T1274.")
refused(programme-statement-PE "set ID dec31_province PE\nadd T1274" "Use form T1163/T1164 instead of T1273/T1274.")
refused(follower-form "add T2036"
  "T2036 was not added: You cannot directly add form T2036. To add it, add form T2209, which it follows.")
refused(follower-form-in-use "add T2209\nadd T2036"
  "T2036 was not added: You cannot directly add form T2036. To add it, add form T2209, which it follows.")
refused(province-not-listed "set ID dec31_province XX"
  "ID dec31_province: XX is not in its list (AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK, YT)")
refused(country-not-listed "set T2209 foreign_country 7" "T2209 foreign_country: 7 is not in its list (0, 1, 2, 3, 4)")
refused(farm-loss-not-listed "set T2042 farm_loss_type p" "T2042 farm_loss_type: p is not in its list (Full, Partial, Nil)")
refused(save-no-name "save \"\"" "save: the file name is empty")
# A couple's last-year file asks which person to carry: Cancel carries nothing,
# and an answer that is no button of the question ends the script.
file(COPY "${CMAKE_CURRENT_LIST_DIR}/../scenarios/commands/lastyear-couple.X08" DESTINATION "${dir}")
refused(carryforward-cancelled "answer cancel\ncarryforward lastyear-couple.X08" "nothing was carried forward")
# Its first button is Cancel: yes and ok, which answer the first button, cancel too.
refused(carryforward-yes "answer yes\ncarryforward lastyear-couple.X08" "nothing was carried forward")
refused(answer-no-button "answer Maybe\ncarryforward lastyear-couple.X08"
  "answer Maybe: the message box has no such button (its buttons: \"Cancel\" \"Taxpayer 2 (130-692-544)\" \"Paul Roy (046-454-286)\")")
# A new return is untitled: its changes are never saved over the file saved
# before, here by the Yes that the driver answers when no answer is given.
set(question "Do you want to save the changes you made to newtaxfile.X09?")
refused(open-after-new "set ID first_name Ann\nsave saved.X09\nnew\nset ID first_name Bob\nopen saved.X09"
  "the file was not opened: ${question}")
file(READ "${dir}/saved.X09" saved)
if(NOT saved MATCHES ">Ann<" OR saved MATCHES "Bob")
  set(failures "${failures}\nopen-after-new: the saved file no longer holds Ann alone")
endif()
# Cancel on the question before an open stops it alike for the file open
# already and for another one.
refused(open-same-cancelled "set ID first_name Ann\nsave same.X09\nset ID first_name Bob\nanswer cancel\nopen same.X09"
  "the file was not opened: Do you want to save the changes you made to ")
refused(open-other-cancelled "set ID first_name Ann\nsave same.X09\nsave other.X09\nset ID first_name Bob\nanswer CANCEL\nopen same.X09"
  "the file was not opened: Do you want to save the changes you made to ")
# The answer words are taken in any case: OK as ok, the first button (Yes).
file(WRITE "${dir}/answer-capitals.qms"
  "new\nset ID first_name Ann\nsave same.X09\nset ID first_name Bob\nanswer OK\nopen same.X09\nexpect ID first_name Bob\n")
execute_process(COMMAND "${SCRIPT}" "${dir}/answer-capitals.qms" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  set(failures "${failures}\nanswer-capitals: status ${rc}, expected 0, got:\n${out}${err}")
endif()
file(MAKE_DIRECTORY "${dir}/folder.X09")
refused(save-onto-folder "save folder.X09" "the file was not saved: Failed to save ${dir}/folder.X09\nIt is a folder")
if(NOT IS_DIRECTORY "${dir}/folder.X09")
  set(failures "${failures}\nsave-onto-folder: the folder was replaced")
endif()

# A carry-forward the program refuses: this year's file, a last year's file
# that is no tax file, another person's.
file(WRITE "${dir}/this-year.X09" "<file><return/></file>\n")
refused(carryforward-this-year "carryforward this-year.X09"
  "nothing was carried forward: The file \"${dir}/this-year.X09\" is not last year's tax file (.X08).\nCan't load")
file(WRITE "${dir}/page.X08" "<html><body>last year</body></html>\n")
refused(carryforward-no-tax-file "carryforward page.X08"
  "nothing was carried forward: The file \"${dir}/page.X08\" is not a tax file.\nCan't load")
file(WRITE "${dir}/other.X08" "<file><return><form name=\"ID\"><formData index=\"1\"><field name=\"SIN\" type=\"0\">123-456-782</field></formData></form></return></file>\n")
refused(carryforward-other-person "set ID SIN 046454286\ncarryforward other.X08"
  "nothing was carried forward: Different SIN found: 046454286 - 123456782\nCan't load")

# A filing file the program does not write: the window's reason.
set(unsettled "There are Errors or unticked Review items.\nPlease first use menu Tax Return->Review Tax Return.")
set(return "set ID first_name Ann\nset ID last_name Lee\nset ID single X\nset ID DOB_year 1970\nset ID dec31_province ON\nset T4 box14 30000\nadd T5\nset T5 box13 100")
refused(netfile-not-reviewed "${return}\nnetfile filed.TAX"
  "the filing file was not written: You haven't reviewed your tax return after latest change.")
# The foreign property question unanswered is an Error, which no tick settles.
refused(netfile-error-standing "${return}\nreview\nreview tick all\nreview done\nnetfile filed.TAX"
  "the filing file was not written: ${unsettled}")
refused(netfile-row-unticked "${return}\nadd T4A\nset T4A box18 100\nset T1 foreign_property_no X\nreview\nreview done\nnetfile filed.TAX"
  "the filing file was not written: ${unsettled}")
if(EXISTS "${dir}/filed.TAX")
  set(failures "${failures}\nnetfile: a filing file was written")
endif()
execute_process(COMMAND mkfifo "${dir}/pipe.TAX" RESULT_VARIABLE rc)
if(rc EQUAL 0)
  refused(netfile-onto-pipe "${return}\nset T1 foreign_property_no X\nreview\nreview tick all\nreview done\nnetfile pipe.TAX"
    "the filing file was not written: Failed to save ${dir}/pipe.TAX\nIt is a pipe, not a file, and is left as it is.")
  execute_process(COMMAND test -p "${dir}/pipe.TAX" RESULT_VARIABLE still)
  if(NOT still EQUAL 0)
    set(failures "${failures}\nnetfile-onto-pipe: the pipe was replaced")
  endif()
endif()

refused(flag-suffix "flag Employement_4 yes" "the flag was not set: wrong flag name : Employement_4")
set(planner "set ID single X\nset ID DOB_year 1970\nset ID dec31_province ON\nset T4 box14 50000\nset S7 RRSPLimit 6000\nplanner RRSP open")
foreach(position abc nan 1e400 -inf "" 5x)
  refused(slider-${position} "${planner}\nplanner slider \"${position}\""
    "planner slider: ${position} is not a position (a number)")
endforeach()
refused(slider-second "${planner}\nplanner slider 100 second=abc" "planner slider: abc is not a position (a number)")

file(REMOVE_RECURSE "${dir}")
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "quillmark-script did not refuse as a person is refused:${failures}")
endif()
