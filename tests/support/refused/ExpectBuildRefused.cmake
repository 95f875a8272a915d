# Builds TARGET in BUILD_DIR and passes only when the build fails with every text of EXPECTED
# (a list) in its output.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} was built, but it must not compile")
endif()
foreach(text IN LISTS EXPECTED)
    string(FIND "${output}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The build of ${TARGET} failed without saying \"${text}\":\n${output}")
    endif()
endforeach()
message(STATUS "${TARGET} was refused as expected")
