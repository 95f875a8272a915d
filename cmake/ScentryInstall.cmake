# How Scentry installs as a desktop program, and the Debian package made from that.
#
# The executables go in bin/ (the tool's commands other than fetch in libexec/scentry/, where
# scentry-tool looks for them), and what every user's program folder is seeded from (the first-run
# archive, the pictures, the documents) in share/scentry/ beside it: Scentry finds that folder as
# ../share/scentry from its own, which is how it knows it was installed.
include(GNUInstallDirs)

install(TARGETS scentry scentry-tool RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS scentry-tool-commands RUNTIME DESTINATION "${CMAKE_INSTALL_LIBEXECDIR}/scentry")

set(SCENTRY_SHARED_DESTINATION "${CMAKE_INSTALL_DATADIR}/scentry")
install(FILES "${SCENTRY_STARTER_ARCHIVE}" DESTINATION "${SCENTRY_SHARED_DESTINATION}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/data/graphic/gifs"
        DESTINATION "${SCENTRY_SHARED_DESTINATION}/graphic")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/data/docs" DESTINATION "${SCENTRY_SHARED_DESTINATION}")

install(FILES "${PROJECT_SOURCE_DIR}/data/desktop/scentry.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 48 128 256)
    install(FILES "${PROJECT_SOURCE_DIR}/data/icons/scentry-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME scentry.png)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/data/icons/scentry.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# cpack -G DEB in the build folder: scentry_VERSION_ARCH.deb. The shared libraries give most of
# the dependencies; the desktop opener and Qt's display plugins are not linked, so they are named.
set(CPACK_PACKAGE_NAME scentry)
set(CPACK_PACKAGE_VENDOR "Scentry")
set(CPACK_PACKAGE_CONTACT "Scentry maintainers <maintainers@scentry.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Directory of job-search sites for job seekers")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A large directory of job boards, job banks, employers' job pages and career resources to "
       "browse and search, with your own bookmark folders, a history of your visits and mailing "
       "of bookmarks. It keeps the directory up to date from its update server.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl and libzip are opened when first needed rather than linked, so dpkg-shlibdeps cannot
# see them; 7.85 brought the protocol list the FTP session sets.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "xdg-utils, qt6-qpa-plugins, libcurl4 (>= 7.85), libzip4 (>= 1.7)")
# The banner's pictures may come in formats beyond Qt's own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
include(CPack)
