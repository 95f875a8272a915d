include(GoogleTest)
find_package(GTest REQUIRED)

# What every GoogleTest target of the project shares: readable Qt values in failures, and no
# QTest assertion macro, which would pass whatever it found.
function(scentry_test_target_defaults target)
    target_link_libraries(${target} PRIVATE Qt6::Test GTest::gmock)
    scentry_target_defaults(${target})
    target_compile_definitions(${target} PRIVATE SCENTRY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_compile_options(${target} PRIVATE
        "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h"
        "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/TestGuards.h")
endfunction()

# Registers one test executable. GUI tests get a QApplication and the offscreen platform;
# the others a QCoreApplication. A WRAPPER script runs the executable, for tests that need a
# peer set up around their process.
function(scentry_add_test name)
    cmake_parse_arguments(ARG "GUI" "WRAPPER" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_WRAPPER)
        # The test discovery and every test case run through it.
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "bash;${ARG_WRAPPER}")
    endif()
    if(ARG_GUI)
        set(main scentry_test_main_gui)
    else()
        set(main scentry_test_main_core)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${main} scentry_test_support)
    scentry_test_target_defaults(${name})
    # Parameterised cases keep the names their suites give them: printed values could hold
    # addresses that change from run to run.
    gtest_discover_tests(${name}
        TEST_PREFIX "${name}."
        NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
