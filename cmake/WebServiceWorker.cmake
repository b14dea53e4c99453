# Writes the site's service worker (SITE/sw.js) from TEMPLATE, once the packages of PACKAGES (a
# file listing their names) are the only ones in SITE/packages: its cache is named after a hash of
# every file it serves, so a new build replaces the cache of the one before, and the files of the
# first screen are listed for it to fetch at once.
cmake_minimum_required(VERSION 3.25)
file(READ ${PACKAGES} packages)
file(GLOB old RELATIVE ${SITE}/packages ${SITE}/packages/*)
foreach(file ${old})
  string(REGEX REPLACE "\\.(data|js)$" "" name ${file})
  if(NOT name IN_LIST packages)
    file(REMOVE ${SITE}/packages/${file})
  endif()
endforeach()
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(hashes "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 16 HUROOF_BUILD_ID)
set(first index.html manifest.webmanifest play.svg huroof.js huroof.wasm huroof.worker.js
          packages/core.js packages/core.data icons/huroof-128.png icons/huroof-256.png
          icons/huroof-512.png)
list(TRANSFORM first PREPEND "\"./")
list(TRANSFORM first APPEND "\"")
list(JOIN first ", " HUROOF_FIRST_FILES)
set(HUROOF_FIRST_FILES "[\"./\", ${HUROOF_FIRST_FILES}]")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
