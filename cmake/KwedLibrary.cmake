# kwed_library(target folder deps...): a static library of every .cpp under the folder
# (main/ subfolders excluded), with the project root as include root.
function(kwed_library target folder)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER _srcs EXCLUDE REGEX "/${folder}/main/")
  if(_srcs)
    add_library(${target} STATIC ${_srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# kwed_test_folder(kind sub): one test program per folder of tests/<kind>/<sub>, named <kind>_<sub>,
# whose tests CTest lists as <kind>.<sub>.<Suite>.<Test>.
function(kwed_test_folder kind sub)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${kind}/${sub}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  string(REPLACE "/" "_" _name "${kind}_${sub}")
  add_executable(${_name} ${_srcs})
  target_link_libraries(${_name} PRIVATE ${KWED_TEST_FIXTURES} kwed_all GTest::gtest GTest::gtest_main)
  target_include_directories(${_name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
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
