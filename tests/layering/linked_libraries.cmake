# Fails when a program loads a library it must not, directly or through another library.
# cmake -DPROGRAM=file -DFORBIDDEN=Qt6Gui,Qt6Widgets -DEXPECTED=Qt6Core -P linked_libraries.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ldd "${PROGRAM}" OUTPUT_VARIABLE loaded RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd ${PROGRAM} failed: ${status}")
endif()
# A program that loads not even what it surely needs was not read right.
if(NOT loaded MATCHES "lib${EXPECTED}\\.so")
    message(FATAL_ERROR "${PROGRAM} does not load lib${EXPECTED}: the check cannot see its libraries")
endif()

string(REPLACE "," ";" forbidden "${FORBIDDEN}")
set(faults "")
foreach(library IN LISTS forbidden)
    if(loaded MATCHES "lib${library}\\.so")
        list(APPEND faults "lib${library}")
    endif()
endforeach()
if(faults)
    # The verdict on a line of its own: CMake wraps an error's text, so a long path would split it.
    list(JOIN faults ", " report)
    get_filename_component(name "${PROGRAM}" NAME)
    message(NOTICE "${name} loads ${report}")
    message(FATAL_ERROR "forbidden libraries loaded by ${PROGRAM}")
endif()
message(STATUS "${PROGRAM} loads none of ${FORBIDDEN}")
