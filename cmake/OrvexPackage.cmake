# The demo's install, the documents of every part of an install (see
# cmake/OrvexInstallLayout.cmake), and in the Debian layout what
# tools/package.sh needs to make the three Debian packages of it: their
# control file, changelog, copyright and ldconfig trigger. Included once
# every room has made its targets.
if(NOT ORVEX_INSTALL)
  return()
endif()
set(ORVEX_PACKAGE_CONTACT "Orvex maintainers <maintainers@users.noreply.c-seed-14115e06.example>")
orvex_doc_dir(libraries libraries_docs)
orvex_doc_dir(development development_docs)
orvex_doc_dir(demo demo_docs)

# The demo reads its textures from the working folder: the default ones
# are installed beside each other, to run it from there.
if(TARGET orvex-demo)
  install(TARGETS orvex-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
  install(FILES ${ORVEX_DEFAULT_TEXTURES_DIR}/tekstura1.bmp ${ORVEX_DEFAULT_TEXTURES_DIR}/tekstura2.bmp
                ${ORVEX_DEFAULT_TEXTURES_DIR}/tekstura3.bmp ${ORVEX_DEFAULT_TEXTURES_DIR}/tekstura2.jpg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/orvex/textures COMPONENT demo)
  if(NOT WIN32)
    # -n: no name or time stamp in the compressed file, which man reads as it is.
    execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/demo/orvex-demo.1
                    OUTPUT_FILE ${PROJECT_BINARY_DIR}/orvex-demo.1.gz COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/demo/orvex-demo.1)
    install(FILES ${PROJECT_BINARY_DIR}/orvex-demo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT demo)
  endif()
endif()

# What a programmer reads: how to use Orvex, what changed, and the
# examples' sources, each a project of its own (examples/ builds all five).
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${development_docs} COMPONENT development)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${development_docs}/examples COMPONENT development)

# The reference in HTML, from the gathered headers (tools/docs.sh, as make
# docs makes it).
option(ORVEX_INSTALL_REFERENCE "Build the API reference with Doxygen and install it" OFF)
if(ORVEX_INSTALL_REFERENCE)
  find_program(ORVEX_DOXYGEN doxygen REQUIRED)
  add_custom_target(orvex_reference ALL
                    COMMAND ${PROJECT_SOURCE_DIR}/tools/docs.sh ${ORVEX_INCLUDE_DIR}/orvex ${PROJECT_BINARY_DIR}/docs
                    COMMENT "Building the reference" VERBATIM)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/docs/html DESTINATION ${development_docs} COMPONENT development)
endif()

if(NOT ORVEX_DEBIAN_LAYOUT)
  return()
endif()

# Every package carries the licence, with the notice of the built-in font's
# glyphs that the libraries embed, as its copyright, and a changelog of its
# own; the changes themselves are in liborvex-dev's CHANGELOG.md.
set(debian_dir ${PROJECT_BINARY_DIR}/debian)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
file(READ ${PROJECT_SOURCE_DIR}/tools/fontatlas/DejaVu-copyright.txt font_notice)
file(WRITE ${debian_dir}/copyright
     "Orvex, under the MIT licence:\n\n${licence}\n"
     "The libraries embed glyphs of DejaVu Sans, rasterised while they build,\n"
     "under this licence:\n\n${font_notice}")
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${debian_dir}/changelog
     "orvex (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${PROJECT_VERSION}; its changes are in\n"
     "    /usr/share/doc/${ORVEX_PACKAGE_development}/CHANGELOG.md.\n\n"
     " -- ${ORVEX_PACKAGE_CONTACT}  ${date}\n")
execute_process(COMMAND gzip -9nc ${debian_dir}/changelog OUTPUT_FILE ${debian_dir}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
foreach(component IN ITEMS libraries development demo)
  orvex_doc_dir(${component} docs)
  install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz DESTINATION ${docs} COMPONENT ${component})
endforeach()

# The packages' stanzas, which dpkg-gencontrol completes with the Depends
# that dpkg-shlibdeps finds; the libraries' package lets ldconfig run by
# dpkg's trigger instead of maintainer scripts.
configure_file(${PROJECT_SOURCE_DIR}/package/debian/control.in ${debian_dir}/control @ONLY)
file(WRITE ${debian_dir}/triggers "activate-noawait ldconfig\n")
# tools/package.sh reads the parts and their packages from here.
file(WRITE ${debian_dir}/packages
     "libraries ${ORVEX_PACKAGE_libraries}\ndevelopment ${ORVEX_PACKAGE_development}\ndemo ${ORVEX_PACKAGE_demo}\n")
