# Puts the first-run archive into a program folder that has no directory yet. Once Scentry has
# built its directory the archive is a one-line text, and a later run of the build leaves it so.
if(NOT EXISTS "${PROGRAM_FOLDER}/mfcvmd.dll" AND NOT EXISTS "${PROGRAM_FOLDER}/data/jobcat.dat")
    file(COPY "${ARCHIVE}" DESTINATION "${PROGRAM_FOLDER}")
    message(STATUS "Placed the starter directory's archive in ${PROGRAM_FOLDER}")
endif()
