# The browser build's site, build/web/site/: the page, the program (huroof.js, .wasm, .worker.js),
# the asset packages, the manifest, the icons and the service worker.
set(site ${CMAKE_BINARY_DIR}/site)
set_target_properties(huroof PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})

# The packages: what the first screen needs comes first (the catalog, the icons and sounds of the
# main screen, the fonts); the rest are packages fetched when they are first opened
# (src/platform/store/ResourceGroups.h): each lesson's pages with its videos, the book, the board.
# NAME:PREFIX, PREFIX under assets/: a folder's ends with "/".
set(web_groups ebook:ebook0/ drawboard:DrawBoard/)
file(GLOB lesson_folders LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/assets
     ${CMAKE_SOURCE_DIR}/assets/AppData/xml0/units/unit*/lesson*)
foreach(folder ${lesson_folders})
  string(REGEX MATCH "unit([0-9]+)/lesson([0-9]+)$" found ${folder})
  set(lesson u${CMAKE_MATCH_1}l${CMAKE_MATCH_2})
  list(APPEND web_groups ${lesson}:${folder}/ ${lesson}:AppData/videos/${lesson}w)
endforeach()
set(core_files AppData/catalog.xml DrawBoard/icons/Palette.png ebook0/Book.png)
set(core_folders icons audio sounds)
set(web_fonts NotoSans-Regular NotoSans-Bold NotoNaskhArabic-Regular NotoNaskhArabic-Bold
              NotoSansArabic-Regular NotoSansArabic-Bold DejaVuSans DejaVuSans-Bold)

set(packager python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
set(assets ${CMAKE_SOURCE_DIR}/assets)
# huroof_web_package(NAME FILES...): FILES relative to assets/, at /assets/... in the browser.
function(huroof_web_package name)
  set(args "")
  set(inputs "")
  foreach(file ${ARGN})
    if(IS_ABSOLUTE ${file})  # a font: /assets/fonts/, where Fonts looks first
      get_filename_component(base ${file} NAME)
      list(APPEND args --preload "${file}@/assets/fonts/${base}")
      list(APPEND inputs ${file})
    else()
      list(APPEND args --preload "${assets}/${file}@/assets/${file}")
      list(APPEND inputs ${assets}/${file})
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${site}/packages/${name}.data ${site}/packages/${name}.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/packages
    COMMAND ${packager} packages/${name}.data ${args} --js-output=packages/${name}.js --no-node
    WORKING_DIRECTORY ${site}
    DEPENDS ${inputs}
    COMMENT "Packaging ${name}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY HUROOF_WEB_PACKAGES ${site}/packages/${name}.data
                                                          ${site}/packages/${name}.js)
endfunction()

set(core ${core_files})
foreach(folder ${core_folders})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/${folder}/*)
  list(APPEND core ${files})
endforeach()
foreach(font ${web_fonts})
  find_file(HUROOF_WEB_FONT_${font} ${font}.ttf
            PATHS /usr/share/fonts/truetype/noto /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
  if(HUROOF_WEB_FONT_${font})
    list(APPEND core ${HUROOF_WEB_FONT_${font}})
  else()
    message(WARNING "${font}.ttf not found: the browser build draws without it")
  endif()
endforeach()
huroof_web_package(core ${core})

set(packages_json "")
set(package_names "")
set(packaged ${core})
foreach(group ${web_groups})
  string(REPLACE ":" ";" group ${group})
  list(GET group 0 name)
  list(GET group 1 prefix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/${prefix}*)
  list(REMOVE_ITEM files ${core})
  list(APPEND files_${name} ${files})
  list(APPEND packaged ${files})
  list(APPEND package_names ${name})
  string(APPEND packages_json "\"${prefix}\": \"${name}\", ")
endforeach()
list(REMOVE_DUPLICATES package_names)
# The service worker's script drops packages of earlier builds from the site.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/web-packages.txt CONTENT "core;${package_names}")
foreach(name ${package_names})
  huroof_web_package(${name} ${files_${name}})
endforeach()
file(GLOB_RECURSE all_assets RELATIVE ${assets} ${assets}/*)
list(REMOVE_ITEM all_assets ${packaged})
if(all_assets)
  message(WARNING "resources in no web package: ${all_assets}")
endif()
string(REGEX REPLACE ", $" "" packages_json "${packages_json}")
set(HUROOF_PACKAGES "{${packages_json}}")
configure_file(${CMAKE_SOURCE_DIR}/web/pre.js ${CMAKE_BINARY_DIR}/pre.js @ONLY)

# Enough workers that no thread waits for one: the task pool's four, sound decoding, the video
# decoder, the ads' delivery, and room for a second video or sound thread.
target_link_options(huroof PRIVATE
  -sPTHREAD_POOL_SIZE=10
  -sINITIAL_MEMORY=268435456 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=1073741824
  -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXIT_RUNTIME=0 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web,worker
  # What SDL's browser code calls in the runtime (emscripten's own SDL port asks for the same),
  # from a file: a "$" on the command line is the shell's.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/runtime-functions.json
  -sEXPORTED_RUNTIME_METHODS=callMain,FS,addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile,FS_createPreloadedFile
  --pre-js ${CMAKE_BINARY_DIR}/pre.js)
set_property(TARGET huroof APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/pre.js)

# The page, the manifest and the icons, as they are.
set(page_files index.html manifest.webmanifest play.svg)
set(page_outputs "")
foreach(file ${page_files})
  add_custom_command(OUTPUT ${site}/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${site}/${file}
                     DEPENDS ${CMAKE_SOURCE_DIR}/web/${file} VERBATIM)
  list(APPEND page_outputs ${site}/${file})
endforeach()
foreach(size 128 256 512)
  set(icon huroof-${size}.png)
  add_custom_command(OUTPUT ${site}/icons/${icon}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/icons/${icon} ${site}/icons/${icon}
                     DEPENDS ${CMAKE_SOURCE_DIR}/packaging/icons/${icon} VERBATIM)
  list(APPEND page_outputs ${site}/icons/${icon})
endforeach()

# The service worker caches the site under a name of this build: the hash of everything it serves.
get_property(packages GLOBAL PROPERTY HUROOF_WEB_PACKAGES)
add_custom_command(
  OUTPUT ${site}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js
          -DPACKAGES=${CMAKE_BINARY_DIR}/web-packages.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  DEPENDS huroof ${packages} ${page_outputs} ${CMAKE_SOURCE_DIR}/web/sw.js
          ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
  VERBATIM)
add_custom_target(web_site ALL DEPENDS ${site}/sw.js)
