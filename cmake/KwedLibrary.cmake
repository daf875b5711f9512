# kwed_library(target folder deps...): a static library of every .cpp under the folder (main/
# subfolders excluded, and logic/ subfolders, which are libraries of their own).
#
# The layers are a build fact: a library's code sees only its own folder and the folders of the
# libraries it links. Each library's include root (build/layers/<target>) holds one link, to its
# own folder, and the roots reach a library only through what it links, so an include of a layer
# above, or of the engine from engine-free rules, does not compile.
function(kwed_library target folder)
  set(_root ${CMAKE_BINARY_DIR}/layers/${target})
  set(_srcs "")
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER _srcs EXCLUDE REGEX "/${folder}/main/")
    list(FILTER _srcs EXCLUDE REGEX "/${folder}/logic/")
    get_filename_component(_parent ${_root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${_parent})
    if(NOT IS_SYMLINK ${_root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${_root}/${folder} SYMBOLIC)
    endif()
  endif()
  if(_srcs)
    add_library(${target} STATIC ${_srcs})
    target_include_directories(${target} PUBLIC ${_root})
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${_root})
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# kwed_test_folder(kind sub libs...): one test program per folder of tests/<kind>/<sub> (its
# logic/ subfolder excluded), named <kind>_<sub>, linking libs; CTest lists its tests as
# <kind>.<sub>.<Suite>.<Test>.
function(kwed_test_folder kind sub)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${kind}/${sub}/*.cpp)
  if(NOT sub MATCHES "/logic$")
    list(FILTER _srcs EXCLUDE REGEX "/${kind}/${sub}/logic/")
  endif()
  if(NOT _srcs)
    return()
  endif()
  string(REPLACE "/" "_" _name "${kind}_${sub}")
  add_executable(${_name} ${_srcs})
  target_link_libraries(${_name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${_name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${_name} PRIVATE
    KWED_ASSETS_DIR="${KWED_ASSETS_DIR}"
    KWED_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KWED_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(${_name} kwed_content_built)
  string(REPLACE "/" "." _prefix "${kind}.${sub}.")
  gtest_discover_tests(${_name}
    TEST_PREFIX ${_prefix}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;KWED_ASSETS=${KWED_ASSETS_DIR}"
               TIMEOUT 600)
endfunction()
