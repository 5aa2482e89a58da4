# The demo's install, and the Debian package of the whole install (make
# package, through CPack): the libraries, headers, CMake package, orvex.pc,
# the licence, orvex-demo and its default textures. Included once every
# room has made its targets.
if(NOT ORVEX_INSTALL)
  return()
endif()
include(GNUInstallDirs)
set(ORVEX_PACKAGE_CONTACT "Orvex maintainers <maintainers@users.noreply.c-seed-14115e06.example>")

# The demo reads its textures from the working folder: the default ones
# are installed beside each other, to run it from there.
if(TARGET orvex-demo)
  install(TARGETS orvex-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${ORVEX_DEFAULT_TEXTURES_DIR}/tekstura1.bmp ${ORVEX_DEFAULT_TEXTURES_DIR}/tekstura2.bmp
                ${ORVEX_DEFAULT_TEXTURES_DIR}/tekstura3.bmp ${ORVEX_DEFAULT_TEXTURES_DIR}/tekstura2.jpg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/orvex/textures)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvex)

# A Debian package wants its licence as copyright and a changelog of its
# own beside it, and ldconfig run by a trigger; a plain install keeps the
# LICENSE alone.
option(ORVEX_DEBIAN_LAYOUT "Install the files a Debian package needs in share/doc/orvex" OFF)
if(ORVEX_DEBIAN_LAYOUT)
  set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvex)
  set(debian_dir ${PROJECT_BINARY_DIR}/debian)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${doc_dir} RENAME copyright)
  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  file(WRITE ${debian_dir}/changelog
       "orvex (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
       "  * Release ${PROJECT_VERSION}; its changes are in /usr/share/doc/orvex/CHANGELOG.md.\n\n"
       " -- ${ORVEX_PACKAGE_CONTACT}  ${date}\n")
  # -n: no name or time stamp in the compressed file.
  execute_process(COMMAND gzip -9nc ${debian_dir}/changelog OUTPUT_FILE ${debian_dir}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${debian_dir}/changelog.gz DESTINATION ${doc_dir})
  file(WRITE ${debian_dir}/triggers "activate-noawait ldconfig\n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${debian_dir}/triggers)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

set(CPACK_PACKAGE_NAME orvex)
set(CPACK_PACKAGE_VENDOR "Orvex")
set(CPACK_PACKAGE_CONTACT "${ORVEX_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "OpenGL form framework over SDL2, with a texture loader and a demo")
set(CPACK_PACKAGE_DESCRIPTION "Orvex gives a C++17 program a window whose whole client area is an
OpenGL 1.1 surface, with a camera the mouse turns, moves and zooms,
lighting, fog and free rotation, and reads BMP and JPEG pictures into
textures. The package holds the shared libraries, their headers, the CMake
package and orvex.pc, and orvex-demo, a sheared, lit, textured cube, with
its default textures in /usr/share/orvex/textures.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# A Debian package on Linux; cpack -G chooses another generator elsewhere.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
# Depends from the libraries and programs themselves; the package's own
# libraries are resolved in the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
include(CPack)
