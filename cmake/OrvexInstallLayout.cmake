# Where an install puts its files, in three parts (install components) that
# the Debian packages follow one to one:
#   libraries    the shared libraries                        liborvexN
#   development  headers, .so links, static libraries, the   liborvex-dev
#                CMake package, orvex.pc, the reference and
#                the examples' sources
#   demo         orvex-demo, its default textures and its    orvex-demo
#                manual page
# A plain install puts every part's documents in share/doc/orvex; the
# Debian layout gives each package its own share/doc/PACKAGE, with the
# copyright and changelog Debian wants there.
include(GNUInstallDirs)

# The binary interface's number. It grows whenever a release changes what
# programs built against the one before rely on in the binary: the layout of
# the classes they derive from (TForm, TOrvex) or a signature.
# 1.2 added members to both classes, so a program built against 1.1's
# liborvex.so.1 must be built again; 1.2's libraries are liborvex*.so.2.
# 1.3 puts TGlForm under TOrvex and adds members to TForm (the cursor's
# mode, the raw motion's handler, the window's geometry), so its libraries
# are liborvex*.so.3.
set(ORVEX_SOVERSION 3)

option(ORVEX_DEBIAN_LAYOUT "Install each Debian package's documents in share/doc/PACKAGE, with its copyright" OFF)

set(ORVEX_PACKAGE_libraries liborvex${ORVEX_SOVERSION})
set(ORVEX_PACKAGE_development liborvex-dev)
set(ORVEX_PACKAGE_demo orvex-demo)

# The folder of a part's documents, relative to the prefix.
function(orvex_doc_dir component out)
  if(ORVEX_DEBIAN_LAYOUT)
    set(${out} ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ORVEX_PACKAGE_${component}} PARENT_SCOPE)
  else()
    set(${out} ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvex PARENT_SCOPE)
  endif()
endfunction()
