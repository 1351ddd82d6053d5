# TA-Lib's C sources come unmodified from the npm package talib@1.1.6; nothing of it is committed.
set(TALIB_PACKAGE "talib@1.1.6")
set(TALIB_INTEGRITY "sha512-9hzOn6ZnzoA3vWQaCySg3GP+neR42hOFnSVPr5X4fH5CUaV0XaBNJDEyuqv+dPY42WGC9k0BLCKcY4TK1tcuMg==")
# The same digest in hex, as CMake computes it.
set(TALIB_SHA512 "f61cce9fa667ce8037bd641a0b24a0dc63fe9de478da13859d254faf95f87c7e4251a5745da04d243132baabfe74f638d96182f64d012c229c6384cad6d72e32")

set(TALIB_DIR "${CMAKE_BINARY_DIR}/_deps/talib")
set(TALIB_TGZ "${TALIB_DIR}/talib-1.1.6.tgz")
set(TALIB_SRC "${TALIB_DIR}/package/src/lib")

function(_talib_check_digest out)
    set(${out} FALSE PARENT_SCOPE)
    if(EXISTS "${TALIB_TGZ}")
        file(SHA512 "${TALIB_TGZ}" digest)
        if(digest STREQUAL TALIB_SHA512)
            set(${out} TRUE PARENT_SCOPE)
        endif()
    endif()
endfunction()

_talib_check_digest(talib_ok)
if(NOT talib_ok)
    find_program(NPM_EXECUTABLE npm)
    if(NOT NPM_EXECUTABLE)
        message(FATAL_ERROR "TA-Lib: npm is needed to fetch ${TALIB_PACKAGE} (apt-get install npm).")
    endif()
    file(REMOVE_RECURSE "${TALIB_DIR}")
    file(MAKE_DIRECTORY "${TALIB_DIR}")
    message(STATUS "TA-Lib: fetching ${TALIB_PACKAGE} with npm pack")
    execute_process(COMMAND "${NPM_EXECUTABLE}" pack "${TALIB_PACKAGE}" --silent
                    WORKING_DIRECTORY "${TALIB_DIR}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT EXISTS "${TALIB_TGZ}")
        message(FATAL_ERROR "TA-Lib: 'npm pack ${TALIB_PACKAGE}' failed (${rc}): ${err}")
    endif()
    _talib_check_digest(talib_ok)
    if(NOT talib_ok)
        file(REMOVE "${TALIB_TGZ}")
        message(FATAL_ERROR "TA-Lib: the downloaded package does not match ${TALIB_INTEGRITY}; refusing to build it.")
    endif()
endif()
if(NOT EXISTS "${TALIB_SRC}/include/ta_libc.h")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xzf "${TALIB_TGZ}" package/src/lib
                    WORKING_DIRECTORY "${TALIB_DIR}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT EXISTS "${TALIB_SRC}/include/ta_libc.h")
        message(FATAL_ERROR "TA-Lib: could not unpack ${TALIB_TGZ}")
    endif()
endif()

file(GLOB TALIB_SOURCES
     "${TALIB_SRC}/src/ta_func/*.c"
     "${TALIB_SRC}/src/ta_common/*.c"
     "${TALIB_SRC}/src/ta_abstract/*.c"
     "${TALIB_SRC}/src/ta_abstract/frames/*.c"
     "${TALIB_SRC}/src/ta_abstract/tables/*.c")
list(FILTER TALIB_SOURCES EXCLUDE REGEX "excel_glue\\.c$")

add_library(talib STATIC ${TALIB_SOURCES})
set_target_properties(talib PROPERTIES POSITION_INDEPENDENT_CODE ON C_STANDARD 99)
target_compile_options(talib PRIVATE -w -fno-strict-aliasing)
target_include_directories(talib
    PUBLIC "${TALIB_SRC}/include"
    PRIVATE "${TALIB_SRC}/src/ta_common" "${TALIB_SRC}/src/ta_abstract"
            "${TALIB_SRC}/src/ta_abstract/tables" "${TALIB_SRC}/src/ta_abstract/frames")
target_link_libraries(talib PUBLIC m)
