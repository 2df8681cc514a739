# Runs `command...` as a test in a working directory of its own.
function(velmora_add_test name)
    set(directory ${PROJECT_BINARY_DIR}/test-output/${name})
    file(MAKE_DIRECTORY ${directory})
    add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${directory})
endfunction()

# velmora_test(name sources...): the GoogleTest program `<name>_test`, each of whose tests runs in
# an empty temporary directory of its own.
function(velmora_test name)
    add_executable(${name}_test ${ARGN})
    set_target_properties(${name}_test PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_link_libraries(${name}_test PRIVATE velmora_test_main velmora_one_thread)
    velmora_add_test(${name} ${name}_test --gtest_brief=1)
endfunction()

# velmora_script_tests(scripts...): each Tcl script is a test, named after its path in tests/.
function(velmora_script_tests)
    foreach(script ${ARGN})
        set(path ${CMAKE_CURRENT_SOURCE_DIR}/${script})
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/tests ${path})
        velmora_add_test(${name} velmora-script ${path})
    endforeach()
endfunction()

# velmora_ide_test(name sources...): the GoogleTest program `<name>_test`, which drives the windows
# with Qt Test's keys and mouse on a display of its own.
function(velmora_ide_test name)
    add_executable(${name}_test ${ARGN})
    set_target_properties(${name}_test PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_link_libraries(${name}_test PRIVATE velmora_ide_fixture velmora_one_thread)
    velmora_add_test(${name} xvfb-run -a -s "-screen 0 1600x1000x24"
        $<TARGET_FILE:${name}_test> --gtest_brief=1)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
        LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/ide/support/leaks.supp)
endfunction()
