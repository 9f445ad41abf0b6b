# Runs the personality check on a small faulty personality and fails unless it names every
# fault the fixture holds and counts no more.
execute_process(
  COMMAND ${CHECKER} ${FIXTURE}/persona.txt ${FIXTURE}/faulty ${FIXTURE}/related.dt2
  OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a faulty personality:\n${output}")
endif()
foreach(expected
    "faults.txt:2: says \"my favourite colour is\" without \"deep blue\""
    "faults.txt:3: says \"i forget everything\", which her persona never says"
    "faults.txt:4: ends mid-thought on \"about\""
    "faults.txt:5: does not end a sentence"
    "faults.txt:6: a question the reply search never chooses"
    "faults.txt:7: a question the reply search never chooses"
    "faults.txt:9: the same as faults.txt:8"
    "faults.txt:11: nearly the same as faults.txt:10"
    "faults.txt:12: shorter than 12 characters"
    "faults.txt:13: holds \"=\""
    "faults.txt:14: the opening \"my favourite colour\" begins 2 records (at most 1)"
    "faults.txt:15: her pronoun repairs would say it as \"Moods pass through I like weather"
    "faults.txt:16: holds \",?\""
    "related.dt2:2: a key that is not one lower-case word"
    "related.dt2:3: a key given twice: rain"
    "related.dt2:4: an empty entry"
    "related.dt2:5: not a \"%word{|one|two|\" line"
    "15 records in 1 topics, 20 faults")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say: ${expected}\nit said:\n${output}")
  endif()
endforeach()
