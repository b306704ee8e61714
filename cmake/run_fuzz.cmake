# Runs a fuzz target from an empty corpus, which keeps each input that reached code no input before it had:
# a run that keeps none had no coverage feedback, and only tried random bytes.
#   cmake -D FUZZER=<program> -D CORPUS=<folder> -D RUNS=<count> -D ARTIFACTS=<folder> -P run_fuzz.cmake
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
execute_process(COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -artifact_prefix=${ARTIFACTS}/ ${CORPUS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result})")
endif()
file(GLOB kept ${CORPUS}/*)
list(LENGTH kept count)
cmake_path(GET FUZZER FILENAME name)
message("${name}: ${count} new inputs in ${RUNS} runs")
if(count EQUAL 0)
  message(FATAL_ERROR "${name} found no new input: the code under test is built without coverage feedback")
endif()
