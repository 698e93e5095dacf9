# Fails when a file of a folder includes a project header of a folder it may not reach.
# cmake -DPROJECT_ROOT=dir -DFOLDER=name -DALLOWED=a,b -DWATCHED=x,y,z -P room_includes.cmake
# Only includes of the WATCHED folders are judged; FOLDER itself and ALLOWED may be included.
# Each file is judged by its own includes, so an order that holds file by file holds through
# the whole include graph.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/fault_report.cmake)

string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" watched "${WATCHED}")
file(GLOB files "${PROJECT_ROOT}/${FOLDER}/*.h" "${PROJECT_ROOT}/${FOLDER}/*.cpp")
if(NOT files)
    message(FATAL_ERROR "no file in ${FOLDER}: nothing could be checked")
endif()

set(faults "")
foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${PROJECT_ROOT}" "${file}")
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*" "\\1" room "${line}")
        if(room IN_LIST watched AND NOT room STREQUAL FOLDER AND NOT room IN_LIST allowed)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
            list(APPEND faults "${shown} includes ${name}")
        endif()
    endforeach()
endforeach()

report_faults("${faults}" "${FOLDER} reaches a folder above it")
list(LENGTH files checked)
message(STATUS "${checked} files of ${FOLDER} include only what lies beneath")
