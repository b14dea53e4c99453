# The browser build (emscripten): the libraries come built for it from one prefix,
# HUROOF_WEB_DEPS (include/, lib/*.a, lib/pkgconfig), static and with threads like the program.
set(HUROOF_WEB_DEPS "$ENV{HUROOF_WEB_DEPS}" CACHE PATH "Prefix of the libraries built with emscripten")
if(NOT HUROOF_WEB_DEPS)
  set(HUROOF_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "" FORCE)
endif()
if(NOT EXISTS "${HUROOF_WEB_DEPS}/lib/pkgconfig")
  message(FATAL_ERROR "no web libraries at ${HUROOF_WEB_DEPS} (set HUROOF_WEB_DEPS)")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${HUROOF_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Static libraries: each library's own dependencies are linked too.
set(PKG_CONFIG_ARGN --static)
list(APPEND CMAKE_FIND_ROOT_PATH "${HUROOF_WEB_DEPS}")

# Threads everywhere: the app's task pool, sound decoding, the video decoder and the ads' delivery
# are threads, as on the desktop.
# Exceptions are emscripten's JavaScript ones: with wasm exceptions, the unwinding by which the
# browser's main loop takes over from main (FrameLoopRun.web.cpp) would run main's destructors.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions)
# What libc++ of emscripten 3.1.6 lacks of C++20 (web-compat/).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-compat)

# Header-only libraries are the same for every target: Debian's, seen through a folder of their
# own so that no other host header is.
set(web_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder CLI nlohmann)
  file(CREATE_LINK /usr/include/${folder} ${web_headers}/${folder} SYMBOLIC)
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
# Desktop builds find them in /usr/include, whether a module names them or not.
include_directories(SYSTEM ${web_headers})
add_library(Threads::Threads INTERFACE IMPORTED)

