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
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QV61_SIM=$<TARGET_FILE:qv61-sim>;QV61_TOLVAN=$<TARGET_FILE:Tolvan-ii>;QV61_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 900)
endfunction()
