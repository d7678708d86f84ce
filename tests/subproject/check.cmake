# Builds the user's project of this directory, which includes argwright with
# add_subdirectory, and checks that argwright then adds the tool alone: no
# test, no install rule, no benchmark target, unless asked for.
# Run with cmake -DARGWRIGHT_SOURCE_DIR=... -DWORK_DIR=... -DCTEST=...
# [-DGENERATOR=...] [-DC_COMPILER=...] [-DCXX_COMPILER=...] -P check.cmake

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

function(configure source build)
  set(tools "")
  if(GENERATOR)
    list(APPEND tools -G ${GENERATOR})
  endif()
  if(C_COMPILER)
    list(APPEND tools -DCMAKE_C_COMPILER=${C_COMPILER})
  endif()
  if(CXX_COMPILER)
    list(APPEND tools -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
  endif()
  run(${CMAKE_COMMAND} -S ${source} -B ${build} ${tools}
    -DCMAKE_BUILD_TYPE=Debug -DARGWRIGHT_SOURCE_DIR=${ARGWRIGHT_SOURCE_DIR} ${ARGN})
endfunction()

# Registered tests, as `ctest -N` counts them in a build directory.
function(expect_tests build expected)
  execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${build}
    OUTPUT_VARIABLE out RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT out MATCHES "Total Tests: ([0-9]+)")
    message(FATAL_ERROR "ctest -N failed in ${build}:\n${out}")
  endif()
  set(count ${CMAKE_MATCH_1})
  if(expected STREQUAL "more than one")
    if(count LESS 2)
      message(FATAL_ERROR "${build}: ${count} tests registered, expected ${expected}")
    endif()
  elseif(NOT count EQUAL expected)
    message(FATAL_ERROR "${build}: ${count} tests registered, expected ${expected}:\n${out}")
  endif()
endfunction()

set(user ${WORK_DIR}/user)
set(stage ${WORK_DIR}/stage)
file(REMOVE_RECURSE ${WORK_DIR})

# Configuring proves that argwright leaves the names benchmarks and
# bench_read_options to the user's project.
configure(${CMAKE_CURRENT_LIST_DIR} ${user})
run(${CMAKE_COMMAND} --build ${user} --parallel 4)
expect_tests(${user} 1)
execute_process(COMMAND ${CTEST} --output-on-failure
  WORKING_DIRECTORY ${user} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the user's test failed:\n${out}")
endif()

run(${CMAKE_COMMAND} --install ${user} --prefix ${stage})
if(NOT EXISTS ${stage}/bin/fcopy)
  message(FATAL_ERROR "the user's program was not installed:\n${output}")
endif()
if(EXISTS ${stage}/bin/argwright)
  message(FATAL_ERROR "argwright was installed with the user's project:\n${output}")
endif()

# Asked for, the tests come; BUILD_TESTING=OFF turns off every test.
# A fresh directory each: without tests CMake writes no test file and would
# leave an old one in place.
configure(${CMAKE_CURRENT_LIST_DIR} ${WORK_DIR}/user-tests -DAW_TESTS=ON)
expect_tests(${WORK_DIR}/user-tests "more than one")
configure(${CMAKE_CURRENT_LIST_DIR} ${WORK_DIR}/user-no-tests -DAW_TESTS=ON -DBUILD_TESTING=OFF)
expect_tests(${WORK_DIR}/user-no-tests 0)

# As the top project too.
configure(${ARGWRIGHT_SOURCE_DIR} ${WORK_DIR}/top -DAW_TESTS=ON -DBUILD_TESTING=OFF)
expect_tests(${WORK_DIR}/top 0)
