# The test run builds several trees from one source tree, most of it unchanged since the last run:
# ccache answers an unchanged file from its cache, and mold links the many test programs in a
# fraction of ld's time. Both are optional: without them the build is the same, only slower.
find_program(MERIDEL_CCACHE ccache)
if(MERIDEL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER "${MERIDEL_CCACHE}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${MERIDEL_CCACHE}")
endif()
find_program(MERIDEL_MOLD mold)
if(MERIDEL_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
