# Set-up for the cross build for Windows: what Debian ships only as Linux packages.

# Boost.Multiprecision is header-only, but /usr/include cannot go on MinGW's include path
# whole (its C library headers would shadow MinGW's), so Boost alone is linked in.
set(windows_boost_include ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${windows_boost_include})
file(CREATE_LINK /usr/include/boost ${windows_boost_include}/boost SYMBOLIC)
set(Boost_NO_BOOST_CMAKE ON)
set(Boost_INCLUDE_DIR ${windows_boost_include} CACHE PATH "Boost headers for the cross build")

# GoogleTest from Debian's sources, built with the cross compiler when a test needs it.
if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "")
  set(BUILD_GMOCK OFF CACHE BOOL "")
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  include(GoogleTest)
endif()

# Tests run the Windows executables under Wine. Those started directly are console programs
# (the calculation's suites, the resource check), which share one wineserver that a fixture
# holds for the whole run (BIOCOMPAT_CONSOLE_TEST_PROPERTIES); a test that opens a window runs
# scripts/with-wine.sh itself, on an X server.
set(BIOCOMPAT_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine/prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/with-wine.sh
                                  ${BIOCOMPAT_WINE_PREFIX} --console --)
set(BIOCOMPAT_CONSOLE_TEST_PROPERTIES FIXTURES_REQUIRED wine_console_server)
set_directory_properties(PROPERTIES LABELS windows)
