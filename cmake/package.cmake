# The Debian package, made by CPack from the installation under /usr
# (scripts/package.sh): the programs in /usr/lib/songlade with their links
# in /usr/bin, the desktop files under /usr/share. Its dependencies are
# worked out from the libraries the programs and modules link, plus what
# the programs load by name: the GStreamer plugins that play MP3 and WMA.
set(SONGLADE_MAINTAINER "Songlade developers <songlade@example.org>")
# The changelog's date, in the form Debian's changelogs use.
execute_process(COMMAND date -u -R -d "${SONGLADE_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE SONGLADE_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME songlade)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${SONGLADE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "karaoke lyric (LRC) editor for portable MP3 and WMA players")
set(CPACK_PACKAGE_DESCRIPTION
    "Songlade makes karaoke lyric files (LRC) for portable MP3 and WMA players that
show lyrics. The lyrics editor lyredit tags and checks the lines, attaches them
to a song, plays them in a karaoke test player and copies the song and its
lyric file to a pen drive. lyrimport converts plain text files to lyric files
and penmark gives a pen drive its own icon.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # songlade_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SONGLADE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-ugly, gstreamer1.0-libav")
# Qt's own buttons and dialogs in Italian, when the editor speaks it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# No maintainer scripts: the libraries and modules are private, in the
# program folder, so the dynamic linker's cache has nothing to learn of
# them, and the desktop's databases follow through their own triggers.
# CPack writes postinst and postrm calling ldconfig for any shared object
# under /usr/lib unless the package brings its own; naming ones that do not
# exist leaves both out (CPack says, in a warning, that it found none).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_BINARY_DIR}/package/none/postinst ${CMAKE_BINARY_DIR}/package/none/postrm)
include(CPack)
