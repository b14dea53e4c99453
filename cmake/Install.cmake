# Installing Huroof like a desktop app: the binary in bin/, the packaged resources and the fonts
# it draws with in share/huroof/, the desktop entry, icons and AppStream metadata where desktops
# look for them. `scripts/package` turns the same install into a Debian package.
include(GNUInstallDirs)

set(HUROOF_APP_ID org.huroof.letters)
set(HUROOF_DATA_DIR ${CMAKE_INSTALL_DATADIR}/huroof)

# The binary finds its resources from where it is: this path, relative to the binary's folder.
file(RELATIVE_PATH HUROOF_INSTALLED_RESOURCES ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${HUROOF_DATA_DIR})
target_compile_definitions(huroof PRIVATE HUROOF_INSTALLED_RESOURCES="${HUROOF_INSTALLED_RESOURCES}")

install(TARGETS huroof RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The codecs module, opened at run time from this path relative to the binary's folder.
set(HUROOF_CODECS_DIR ${CMAKE_INSTALL_LIBDIR}/huroof)
install(TARGETS huroof_codecs LIBRARY DESTINATION ${HUROOF_CODECS_DIR})
file(RELATIVE_PATH HUROOF_INSTALLED_CODECS ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${HUROOF_CODECS_DIR}/${CMAKE_SHARED_MODULE_PREFIX}huroof_codecs${CMAKE_SHARED_MODULE_SUFFIX})
target_compile_definitions(platform_engine PRIVATE HUROOF_INSTALLED_CODECS="${HUROOF_INSTALLED_CODECS}")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${HUROOF_DATA_DIR})

# The few font files the app draws with travel with it (3.3 MB), instead of the whole of Debian's
# Noto package (over 100 MB); their licences go beside them.
set(font_files)
foreach(font NotoSans-Regular NotoSans-Bold NotoNaskhArabic-Regular NotoNaskhArabic-Bold
             NotoSansArabic-Regular NotoSansArabic-Bold DejaVuSans DejaVuSans-Bold)
  find_file(HUROOF_FONT_${font} ${font}.ttf
            PATHS /usr/share/fonts/truetype/noto /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
  if(HUROOF_FONT_${font})
    list(APPEND font_files ${HUROOF_FONT_${font}})
  else()
    message(WARNING "${font}.ttf not found: the installed app will look for it on the system")
  endif()
endforeach()
install(FILES ${font_files} DESTINATION ${HUROOF_DATA_DIR}/fonts)
foreach(package fonts-noto-core fonts-dejavu-core)
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${HUROOF_DATA_DIR}/fonts
            RENAME COPYING-${package})
  endif()
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${HUROOF_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${HUROOF_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/huroof.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${HUROOF_APP_ID}.svg)
foreach(px 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/huroof-${px}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${px}x${px}/apps
          RENAME ${HUROOF_APP_ID}.png)
endforeach()

# The Debian package: its dependencies come from the shared libraries the binary links
# (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME huroof)
set(CPACK_PACKAGE_VENDOR "Huroof")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arabic letters for children and beginners")
set(CPACK_PACKAGE_DESCRIPTION
    "Huroof teaches the letters of the Arabic alphabet with videos, interactive lessons, a book of the letters and a drawing board.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY huroof)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# FIXME: the publisher's own maintainer address belongs here before a release.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Huroof developers <developers@huroof.invalid>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The connectivity check and web videos verify TLS certificates.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ca-certificates)
include(CPack)
