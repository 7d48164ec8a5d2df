# The hardening Debian builds its packages with. Every native build gets the stack protector and
# immediate binding, so the tests check the binary they run; the release build takes the whole set
# from dpkg-buildflags (with _FORTIFY_SOURCE, which needs optimisation) keeping its own -O3 and
# debug-info choice.
set(ROVANE_HARDENING_ALWAYS_CXX -fstack-protector-strong -Wformat -Werror=format-security)
set(ROVANE_HARDENING_ALWAYS_LD -Wl,-z,relro -Wl,-z,now)
add_compile_options(${ROVANE_HARDENING_ALWAYS_CXX})
add_link_options(${ROVANE_HARDENING_ALWAYS_LD})

find_program(ROVANE_DPKG_BUILDFLAGS dpkg-buildflags)
# Where dpkg-buildflags is missing (not a Debian system), the flags it gives on Debian 12.
set(release_cpp -D_FORTIFY_SOURCE=2)
set(release_cxx)
set(release_ld)
if(ROVANE_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "${ROVANE_DPKG_BUILDFLAGS}" --get ${kind}
      WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # The optimisation level and debug information stay the build type's own.
    list(FILTER flags EXCLUDE REGEX "^-(O[0-9sgz]?|g[0-9]?)$")
    set(flags_${kind} ${flags})
  endforeach()
  set(release_cpp ${flags_CPPFLAGS})
  set(release_cxx ${flags_CXXFLAGS})
  set(release_ld ${flags_LDFLAGS})
endif()
add_compile_options("$<$<CONFIG:Release>:${release_cpp};${release_cxx}>")
add_link_options("$<$<CONFIG:Release>:${release_ld}>")
