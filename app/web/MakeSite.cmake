# Writes the page's folder: SITE_DIR gets the page's files from SOURCE_DIR, the program
# (PROGRAM_JS and its .wasm beside it), the icon, the page's face cut from FONT (a TrueType
# file) as WOFF2 by SOURCE_DIR/cut-font.py run with FONT_PYTHON, the form as the program
# leaves it once started, written into the page by SOURCE_DIR/prerender.cjs (run with NODE,
# NODE_MODULES holding puppeteer-core, SERVE_SITE serving the folder), and a service worker
# that lists them all under a cache name made from their contents.
# cmake -DSITE_DIR=... -DSOURCE_DIR=... -DPROGRAM_JS=... -DICON=... -DFONT=... -DFONT_PYTHON=...
#       -DNODE=... -DNODE_MODULES=... -DSERVE_SITE=... -DWORKER=... -P MakeSite.cmake
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
string(REGEX REPLACE "\\.js$" ".wasm" program_wasm ${PROGRAM_JS})
set(sources index.html boot.js style.css manifest.webmanifest)
list(TRANSFORM sources PREPEND ${SOURCE_DIR}/)
file(COPY ${sources} ${PROGRAM_JS} ${program_wasm} ${ICON} DESTINATION ${SITE_DIR})

execute_process(COMMAND ${FONT_PYTHON} ${SOURCE_DIR}/cut-font.py ${FONT}
                        ${SITE_DIR}/BiocompatSans-Regular.woff2
                COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${NODE_MODULES}
                        ${NODE} ${SOURCE_DIR}/prerender.cjs ${SITE_DIR} ${SERVE_SITE}
                COMMAND_ERROR_IS_FATAL ANY)

# The style sheet, with the form's rules, without its comments and layout: 0.9 KB less
# gzipped. Only whitespace goes, and no value in the sheet holds a run of it.
file(READ ${SITE_DIR}/style.css style)
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" style "${style}")
string(REGEX REPLACE "[ \t\r\n]+" " " style "${style}")
string(REGEX REPLACE " ?([{};]) ?" "\\1" style "${style}")
string(REGEX REPLACE "([:,]) " "\\1" style "${style}")
string(STRIP "${style}" style)
file(WRITE ${SITE_DIR}/style.css "${style}\n")

# The page, the icon and the scripts without their comments, which are for the sources'
# readers: 0.5 KB less gzipped.
set(markup_comment "<!--([^-]|-[^-])*-->\n?")
set(script_comment "\n *//[^\n]*")
foreach(name index.html biocompat.svg)
  file(READ ${SITE_DIR}/${name} markup)
  string(REGEX REPLACE "${markup_comment}" "" markup "${markup}")
  file(WRITE ${SITE_DIR}/${name} "${markup}")
endforeach()
file(READ ${SITE_DIR}/boot.js boot)
string(REGEX REPLACE "${script_comment}" "" boot "${boot}")
file(WRITE ${SITE_DIR}/boot.js "${boot}")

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
file(READ ${WORKER} worker)
string(REGEX REPLACE "${script_comment}" "" worker "${worker}")
string(CONFIGURE "${worker}" worker @ONLY)
file(WRITE ${SITE_DIR}/sw.js "${worker}")
