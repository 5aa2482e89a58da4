# A cross build's programs cannot run while it builds: the generators
# (the built-in font's atlas, the test pictures, the demo's default
# textures) are built for the build machine in a tree of their own
# (tools/host), before anything here needs what they write.
include(ExternalProject)
set(host_tree ${CMAKE_BINARY_DIR}/host-tools)
set(host_font_atlas ${host_tree}/fontatlas/orvex_font_atlas)
ExternalProject_Add(orvex_host_generators
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../tools/host
  BINARY_DIR ${host_tree}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DORVEX_INSTALL=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR>
                --target orvex_font_atlas orvex_testpictures_files orvex_default_texture_files
  BUILD_BYPRODUCTS ${host_font_atlas}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)
set(ORVEX_HOST_TESTPICTURES_DIR ${host_tree}/testpictures CACHE INTERNAL "")
set(ORVEX_DEFAULT_TEXTURES_DIR ${host_tree}/textures CACHE INTERNAL "")
# A generator named on the command line is run instead.
if(NOT ORVEX_FONT_ATLAS_GENERATOR)
  set(ORVEX_FONT_ATLAS_GENERATOR ${host_font_atlas})
  set(ORVEX_FONT_ATLAS_GENERATOR_TARGET orvex_host_generators)
endif()
