# The browser build (Emscripten): the libraries come from scripts/build-web-deps, which builds them
# from Debian's sources into a cache outside the tree; header-only libraries are the host's.
set(ROVANE_WEB_PREFIX "" CACHE PATH "Where scripts/build-web-deps put the libraries (default: its cache)")
if(NOT ROVANE_WEB_PREFIX)
  execute_process(COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/build-web-deps" --print-prefix
                  OUTPUT_VARIABLE ROVANE_WEB_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS "${ROVANE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries at '${ROVANE_WEB_PREFIX}': run scripts/build-web-deps first")
endif()

# The exceptions the parsers (toml++) throw are caught: Emscripten's JavaScript-based ones.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Only the host's header-only libraries are visible, never its system headers.
set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(folder nlohmann toml++)
  if(NOT EXISTS "${host_headers}/${folder}")
    file(CREATE_LINK "/usr/include/${folder}" "${host_headers}/${folder}" SYMBOLIC)
  endif()
endforeach()

function(rovane_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} INTERFACE "${ROVANE_WEB_PREFIX}/include" "${host_headers}")
  set(archives)
  foreach(name ${ARGN})
    list(APPEND archives "${ROVANE_WEB_PREFIX}/lib/lib${name}.a")
  endforeach()
  target_link_libraries(${target} INTERFACE ${archives})
endfunction()

rovane_web_library(nlohmann_json::nlohmann_json)
rovane_web_library(PkgConfig::TOMLPP)
# The browser reads its few arguments without CLI11 (app/web/CommandLine.cpp): the target stands empty.
rovane_web_library(CLI11::CLI11)
rovane_web_library(SQLite::SQLite3 sqlite3)
rovane_web_library(PkgConfig::SDL2 SDL2)
target_include_directories(PkgConfig::SDL2 INTERFACE "${ROVANE_WEB_PREFIX}/include/SDL2")
rovane_web_library(PkgConfig::SDL2_IMAGE SDL2_image)
rovane_web_library(PkgConfig::SDL2_TTF SDL2_ttf freetype)
rovane_web_library(PkgConfig::SDL2_MIXER SDL2_mixer)
