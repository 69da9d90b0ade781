# Common flags for every target of the project.
function(qv61_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# qv61_add_test(NAME src... [LIBS lib...]): one Qt Test executable run by CTest.
# The bound is for a test that hangs, not a measure of speed: beside a second
# copy of the suite the whole-controller tests take four to six times as long
# as alone (tst_hostmanager 91 s alone, 299 s so).
function(qv61_add_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE tolvan Qt5::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  qv61_target_defaults(${name})
  add_test(NAME ${name} COMMAND ${name})
  set(sim "$<TARGET_FILE:qv61-sim>")
  set(tolvan "$<TARGET_FILE:Tolvan-ii>")
  if(CMAKE_CROSSCOMPILING)
    qv61_cross_test_programs(sim tolvan)
  endif()
  # Qt 5.15's watchdog times from one test function to the next when it wakes
  # too late to see one end (it misses the short moment between two): on a
  # loaded machine it then ends a whole program after five minutes, whatever
  # its functions took each. CTest's bound below is the one that holds.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QV61_SIM=${sim};QV61_TOLVAN=${tolvan};QV61_SOURCE_DIR=${PROJECT_SOURCE_DIR};QTEST_FUNCTION_TIMEOUT=870000"
    TIMEOUT 900)
endfunction()

# Tests built for the printer's board run under CMAKE_CROSSCOMPILING_EMULATOR.
# The simulated printer stays a program of this machine, taken from a native
# build (QV61_NATIVE_BUILD_DIR): a stand-in tool it writes into a device root
# is then run by the emulated program as any host program is. A program a
# test starts itself goes through a small script that starts it under the
# emulator, as this machine need not run ARM programs on its own.
set(QV61_NATIVE_BUILD_DIR "${PROJECT_SOURCE_DIR}/build" CACHE PATH "Native build tree whose qv61-sim and helpers a cross-built test run uses")
function(qv61_cross_test_programs sim_var tolvan_var)
  set(${sim_var} "${QV61_NATIVE_BUILD_DIR}/sim/qv61-sim" PARENT_SCOPE)
  set(${tolvan_var} "${CMAKE_BINARY_DIR}/emulated/Tolvan-ii" PARENT_SCOPE)
endfunction()

# qv61_emulated_program(target): writes emulated/<target>, which runs the
# target under the emulator with the arguments it is given.
function(qv61_emulated_program target)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "\" \"" emulator)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/emulated/${target}
    CONTENT "#!/bin/sh\nexec \"${emulator}\" \"$<TARGET_FILE:${target}>\" \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
