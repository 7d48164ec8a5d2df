# What makes the build-and-test loop short on a developer's machine, each where it is installed
# (`make deps` installs both); a build without them works as before.

# The compiler cache: a rebuilt build tree, or a new clone of the same sources, compiles only what
# changed since any earlier build. Paths are taken relative to the source tree, so a clone in
# another folder reuses most of it (not what names the clone's own folders). A launcher set from
# outside (CMAKE_CXX_COMPILER_LAUNCHER) is kept; ROVANE_CCACHE=OFF turns the cache off.
option(ROVANE_CCACHE "Compile through ccache where it is installed" ON)
if(ROVANE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(ROVANE_CCACHE_PROGRAM ccache)
  if(ROVANE_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
                                    "${ROVANE_CCACHE_PROGRAM}")
  endif()
endif()

# Debug builds link with lld: the test executables, which carry the whole game and its debug
# information, link several times faster than with the system linker. Other builds, the package
# among them, keep the system linker.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ROVANE_HAVE_LLD)
  if(ROVANE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
