# Set-up for the WebAssembly build with Emscripten: the page's program and the calculation's
# tests, which run under Node.

# Boost.Multiprecision is header-only, but /usr/include cannot go on Emscripten's include path
# whole (its C library headers would shadow Emscripten's), so Boost alone is linked in.
set(web_boost_include ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${web_boost_include})
file(CREATE_LINK /usr/include/boost ${web_boost_include}/boost SYMBOLIC)
set(Boost_NO_BOOST_CMAKE ON)
set(Boost_INCLUDE_DIR ${web_boost_include} CACHE PATH "Boost headers for the WebAssembly build")

# The conversion error and the error display are exceptions: Emscripten leaves catching them
# off unless asked. WebAssembly's own exceptions (browsers from Chrome 95, Firefox 100 and
# Safari 15.2 on, late 2021 to mid 2022), rather than Emscripten's emulation, which routes every
# call that may throw through the script: 0.9 KB less of the gzipped .wasm and 1.3 KB of the
# script's.
add_compile_options(-fwasm-exceptions)
# No run-time type information, which exceptions do not need (the compiler still describes the
# types thrown and caught) and the page's program does not use: 1 KB less of the gzipped .wasm.
add_compile_options(-fno-rtti)
add_link_options(-fwasm-exceptions)
add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/web/BitCast.h")
# Optimised across the program and the C++ library at link time: 2 KB less of the gzipped .wasm
# (-Oz instead made it larger). The tests are built alike, so they check what the page runs.
add_compile_options(-flto)
add_link_options(-flto)
# The link, which makes the code from the whole program, and Binaryen after it, for size: 0.4
# KB less of the gzipped .wasm and 50 bytes of the script.
add_link_options(-Oz)
# The inliner's threshold of -Oz, which the link's own code generation does not take from it:
# 0.55 KB less of the gzipped .wasm.
add_link_options(-Wl,-mllvm,-inline-threshold=5)
# Boost's exceptions without the throwing function's signature and the build's own paths, which
# only its diagnostic report would show: 0.35 KB. And thrown as the standard exceptions they are,
# without Boost's wrapper, which lets them carry more such details and be copied between threads,
# and which nothing here asks for: 0.8 KB.
add_compile_definitions(BOOST_DISABLE_CURRENT_FUNCTION BOOST_DISABLE_CURRENT_LOCATION
                        BOOST_EXCEPTION_DISABLE)

# GoogleTest from Debian's sources, built with Emscripten when a test needs it; there are no
# threads in this build.
if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "")
  set(BUILD_GMOCK OFF CACHE BOOL "")
  set(gtest_disable_pthreads ON CACHE BOOL "")
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  include(GoogleTest)
endif()

# A test program runs under Node (the toolchain's emulator): compiled at once rather than
# fetched, which Node's fetch cannot do for a file, and ending with main's exit status.
set(BIOCOMPAT_NODE_LINK_OPTIONS -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
                                -sALLOW_MEMORY_GROWTH=1)
set_directory_properties(PROPERTIES LABELS web)
