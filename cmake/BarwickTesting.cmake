# Test registration shared by every test folder.
find_package(GTest REQUIRED)
include(GoogleTest)

# Where tests keep their scratch state; never the real user's folders.
set(BARWICK_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${BARWICK_TEST_RUNTIME_DIR})
file(CHMOD ${BARWICK_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Environment of every test: offscreen Qt, a private runtime folder, and a fontconfig
# setup that sees the fonts built in this tree (BARWICK_FONTCONFIG_FILE, set by fonts/).
function(barwick_test_environment out)
    set(env
        QT_QPA_PLATFORM=offscreen
        XDG_RUNTIME_DIR=${BARWICK_TEST_RUNTIME_DIR}
        BARWICK_SOURCE_DIR=${CMAKE_SOURCE_DIR}
        BARWICK_BINARY_DIR=${CMAKE_BINARY_DIR})
    if(BARWICK_FONTCONFIG_FILE)
        list(APPEND env FONTCONFIG_FILE=${BARWICK_FONTCONFIG_FILE})
    endif()
    set(${out} "${env}" PARENT_SCOPE)
endfunction()

# A GoogleTest executable; its cases are listed when CTest runs, not at build time.
function(barwick_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
    # The environment goes through an emulator command, so that listing the cases sees it too
    # and no list splitting can drop a variable.
    barwick_test_environment(env)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${env}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()

# A Qt Test executable, run as one CTest test.
function(barwick_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    barwick_test_environment(env)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()
