# Fails when the page's program links the C++ library's streams or locales, or the C library's
# formatted input and output: together about 45 KB of the gzipped download, which nothing the
# page does needs. Boost's default error policies format their messages with a string stream,
# and one sscanf brings the reading of long doubles.
# cmake -DSYMBOLS=<program>.js.symbols -P RefuseFormattedIo.cmake (the map of --emit-symbol-map)
file(STRINGS ${SYMBOLS} symbols)
set(refused "")
foreach(symbol IN LISTS symbols)
  if(symbol MATCHES "std::__2::(locale|ios_base|basic_[a-z]*stream)|:(printf_core|vfscanf)$")
    string(REGEX REPLACE "^[0-9]+:" "" name "${symbol}")
    list(APPEND refused "${name}")
  endif()
endforeach()
list(LENGTH refused count)
if(count GREATER 0)
  list(SUBLIST refused 0 10 shown)
  list(JOIN shown "\n  " shown)
  message(FATAL_ERROR "${SYMBOLS}: the program links streams, locales or formatted I/O "
                      "(${count} functions), for example:\n  ${shown}")
endif()
