# Every test of the build carries labels, the first part of its name among them, so that
# "ctest -L window" runs every window.* test. A test that starts a display server of its own
# (a private Xvfb, or weston) carries xserver too, so that "ctest -LE xserver" needs none.
# Run as: cmake -DCTEST=... -DBUILD_DIR=... -P labels-agree-with-names.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} --show-only=json-v1
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests (status ${status})")
endif()

# What starts a display server: the scripts that every such test goes through.
set(display_servers "with-xvfb\\.sh|a11y-session\\.sh|wayland\\.sh")

string(JSON test_count LENGTH "${listing}" tests)
if(test_count EQUAL 0)
  message(FATAL_ERROR "ctest listed no tests")
endif()
set(faults "")
math(EXPR last "${test_count} - 1")
foreach(index RANGE ${last})
  # Each test read out once: every query parses the text it is given.
  string(JSON test GET "${listing}" tests ${index})
  string(JSON name GET "${test}" name)
  string(JSON command ERROR_VARIABLE no_command GET "${test}" command)
  set(labels "")
  string(JSON property_count ERROR_VARIABLE no_properties LENGTH "${test}" properties)
  if(NOT no_properties AND property_count GREATER 0)
    math(EXPR last_property "${property_count} - 1")
    foreach(property RANGE ${last_property})
      string(JSON property_name GET "${test}" properties ${property} name)
      if(property_name STREQUAL "LABELS")
        string(JSON label_count LENGTH "${test}" properties ${property} value)
        math(EXPR last_label "${label_count} - 1")
        foreach(label RANGE ${last_label})
          string(JSON value GET "${test}" properties ${property} value ${label})
          list(APPEND labels ${value})
        endforeach()
      endif()
    endforeach()
  endif()

  string(REGEX REPLACE "\\..*" "" family "${name}")
  if(NOT family IN_LIST labels)
    list(APPEND faults "${name}: labels \"${labels}\" lack \"${family}\"")
  endif()
  if(NOT no_command AND command MATCHES "${display_servers}" AND NOT "xserver" IN_LIST labels)
    list(APPEND faults "${name}: starts a display server but lacks the label \"xserver\"")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Tests whose labels disagree with what they are:\n  ${report}")
endif()
message(STATUS "${test_count} tests, each labelled as its name and its display server say")
