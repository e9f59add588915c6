# Settings shared by every target of the project: language level, warnings,
# Qt strictness and the sanitizers of the test build.

option(ZADOZUVOD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZADOZUVOD_WERROR "Treat warnings as errors" OFF)

add_library(zadozuvod_common INTERFACE)
target_compile_features(zadozuvod_common INTERFACE cxx_std_20)
target_compile_options(zadozuvod_common INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(zadozuvod_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_FOREACH)
if(ZADOZUVOD_WERROR)
    target_compile_options(zadozuvod_common INTERFACE -Werror)
endif()
if(ZADOZUVOD_SANITIZE)
    target_compile_options(zadozuvod_common INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(zadozuvod_common INTERFACE -fsanitize=address,undefined)
endif()

include(GoogleTest)

# zadozuvod_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI])
function(zadozuvod_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE zadozuvod_testmain_gui)
    else()
        target_link_libraries(${name} PRIVATE zadozuvod_testmain)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} zadozuvod_common)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300)
endfunction()
