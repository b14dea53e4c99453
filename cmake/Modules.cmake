# The source tree's modules and their layers, declared once in CMakeLists.txt.
#
# A module is one source folder built as a static library; its files are found by glob, so adding
# a file needs no edit. Each folder is published under its src/ path through a link in the build
# tree, and a module sees only its own folder and those of the modules it names: PUBLIC the ones
# its headers include (handed on to its users with those headers), PRIVATE the ones only its
# sources include (kept from its users). Nothing reaches a folder that does not name what it
# includes, so an include of an undeclared folder does not compile.
#
# huroof_write_layers() writes every module's folder, layer and uses to a file of the build tree,
# which tests/app/include_layers_test.cpp reads to check the uses against the layer order and
# every #include under src/ against the uses.

# The layers, lowest first: each argument is one layer, its folders under src/ split by blanks.
function(huroof_layers)
  set_property(GLOBAL PROPERTY HUROOF_LAYERS "${ARGN}")
endfunction()

# huroof_module(NAME FOLDER [PUBLIC uses...] [PRIVATE uses...] [HEADERS targets...])
# HEADERS: targets whose headers it compiles against without linking them (the codecs module).
function(huroof_module name folder)
  cmake_parse_arguments(PARSE_ARGV 2 use "" "" "PUBLIC;PRIVATE;HEADERS")
  list(APPEND use_PRIVATE ${use_UNPARSED_ARGUMENTS})  # a use not said to be PUBLIC is PRIVATE
  set(published ${CMAKE_BINARY_DIR}/include/${name})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/${folder})
  get_filename_component(parent ${published}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${published}/${rel} SYMBOLIC)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(main|ModuleEntry)\\.cpp$")  # an executable's or a module's own
  # A seam's browser variant, NAME.web.cpp, stands in for the folder's NAME.cpp in the web build
  # (or is a file of that build alone) and is left out of every other.
  set(variants ${sources})
  list(FILTER variants INCLUDE REGEX "\\.web\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "\\.web\\.cpp$")
  if(EMSCRIPTEN)
    foreach(variant ${variants})
      string(REGEX REPLACE "\\.web\\.cpp$" ".cpp" replaced ${variant})
      list(REMOVE_ITEM sources ${replaced})
    endforeach()
    list(APPEND sources ${variants})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${published})
  target_link_libraries(${name} PUBLIC ${use_PUBLIC} PRIVATE ${use_PRIVATE})
  foreach(used ${use_HEADERS})
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${used},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY HUROOF_MODULES ${name})
  set_property(GLOBAL PROPERTY HUROOF_FOLDER_${name} ${rel})
  set_property(GLOBAL PROPERTY HUROOF_LINKED_${name} ${use_PUBLIC} ${use_PRIVATE})
  set_property(GLOBAL PROPERTY HUROOF_PUBLIC_${name} ${use_PUBLIC})
  set_property(GLOBAL PROPERTY HUROOF_HEADERS_${name} ${use_HEADERS})
endfunction()

# A program or shared module made of a file of a module's folder (its main.cpp, its entry
# points) compiles as the module's own files do: against everything the module names.
function(huroof_compile_like target module)
  get_property(linked GLOBAL PROPERTY HUROOF_LINKED_${module})
  get_property(headers GLOBAL PROPERTY HUROOF_HEADERS_${module})
  target_link_libraries(${target} PRIVATE ${linked})
  foreach(used ${headers})
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${used},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
endfunction()

# Every module, for the programs that may drive any layer (tests, benchmarks); the codecs module
# is left to those that drive it, since it is opened at run time.
function(huroof_whole_app name)
  get_property(modules GLOBAL PROPERTY HUROOF_MODULES)
  list(REMOVE_ITEM modules platform_codecs)
  add_library(${name} INTERFACE)
  foreach(module ${modules})
    get_property(linked GLOBAL PROPERTY HUROOF_LINKED_${module})
    target_link_libraries(${name} INTERFACE ${module} ${linked})
  endforeach()
endfunction()

# One line a module: its folder, its layer (0 the lowest, -1 none) and the folders it uses, each
# marked by how: "+" PUBLIC, "~" its headers alone (HEADERS), none PRIVATE.
function(huroof_write_layers file)
  get_property(layers GLOBAL PROPERTY HUROOF_LAYERS)
  get_property(modules GLOBAL PROPERTY HUROOF_MODULES)
  set(text "")
  foreach(module ${modules})
    get_property(folder GLOBAL PROPERTY HUROOF_FOLDER_${module})
    set(layer -1)
    set(index 0)
    foreach(members ${layers})
      string(REPLACE " " ";" members "${members}")
      if(folder IN_LIST members)
        set(layer ${index})
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    get_property(linked GLOBAL PROPERTY HUROOF_LINKED_${module})
    get_property(public GLOBAL PROPERTY HUROOF_PUBLIC_${module})
    get_property(headers GLOBAL PROPERTY HUROOF_HEADERS_${module})
    set(line "${folder} ${layer}")
    foreach(used ${linked} ${headers})
      if(used IN_LIST modules)
        get_property(usedFolder GLOBAL PROPERTY HUROOF_FOLDER_${used})
        if(used IN_LIST headers)
          set(usedFolder "~${usedFolder}")
        elseif(used IN_LIST public)
          set(usedFolder "+${usedFolder}")
        endif()
        string(APPEND line " ${usedFolder}")
      endif()
    endforeach()
    string(APPEND text "${line}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
endfunction()
