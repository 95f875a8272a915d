include(GoogleTest)
find_package(GTest REQUIRED)

# Registers one test executable. GUI tests get a QApplication and the offscreen platform;
# the others a QCoreApplication.
function(scentry_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        set(main scentry_test_main_gui)
    else()
        set(main scentry_test_main_core)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${main} scentry_test_support GTest::gmock)
    scentry_target_defaults(${name})
    target_compile_definitions(${name} PRIVATE SCENTRY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_compile_options(${name} PRIVATE -include "${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h")
    # Parameterised cases keep the names their suites give them: printed values could hold
    # addresses that change from run to run.
    gtest_discover_tests(${name}
        TEST_PREFIX "${name}."
        NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
