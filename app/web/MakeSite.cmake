# Writes the page's folder: SITE_DIR gets the page's files from SOURCE_DIR, the program
# (PROGRAM_JS and its .wasm beside it), the icon, the font (FONT, a TrueType file, compressed
# as WOFF2 with WOFF2_COMPRESS), and a service worker that lists them all under a cache name
# made from their contents.
# cmake -DSITE_DIR=... -DSOURCE_DIR=... -DPROGRAM_JS=... -DICON=... -DFONT=... -DWOFF2_COMPRESS=...
#       -DWORKER=... -P MakeSite.cmake
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
string(REGEX REPLACE "\\.js$" ".wasm" program_wasm ${PROGRAM_JS})
set(sources index.html boot.js style.css manifest.webmanifest)
list(TRANSFORM sources PREPEND ${SOURCE_DIR}/)
file(COPY ${sources} ${PROGRAM_JS} ${program_wasm} ${ICON} DESTINATION ${SITE_DIR})

# woff2_compress writes its output beside its input.
get_filename_component(font_name ${FONT} NAME_WE)
file(COPY ${FONT} DESTINATION ${SITE_DIR}/font)
execute_process(COMMAND ${WOFF2_COMPRESS} ${SITE_DIR}/font/${font_name}.ttf
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${SITE_DIR}/font/${font_name}.woff2 ${SITE_DIR}/${font_name}.woff2)
file(REMOVE_RECURSE ${SITE_DIR}/font)

file(GLOB files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(SORT files)
set(hashes "")
set(listed "'./'")
foreach(name IN LISTS files)
  file(SHA256 ${SITE_DIR}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
  string(APPEND listed ", '${name}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES ${listed})
configure_file(${WORKER} ${SITE_DIR}/sw.js @ONLY)
