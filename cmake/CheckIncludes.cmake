# cmake -DFOLDER=<src/x> -DLAYERS=<all top folders> -DALLOWED=<those x may include> -DSTAMP=<file> -P CheckIncludes.cmake
#
# Fails when a file of FOLDER includes a header of a top folder that its library does not link, so that the layers
# are kept by the build and not only by custom.

cmake_policy(SET CMP0057 NEW)

string(REPLACE "," ";" LAYERS "${LAYERS}")
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(forbidden "")
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z]+/")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z]+)/.*$" "\\1" layer "${line}")
        if(layer IN_LIST LAYERS AND NOT layer IN_LIST ALLOWED)
            string(STRIP "${line}" line)
            list(APPEND forbidden "${file}: ${line}")
        endif()
    endforeach()
endforeach()

if(forbidden)
    list(JOIN forbidden "\n  " text)
    message(FATAL_ERROR "Includes from a layer that ${FOLDER} may not use (it may use ${ALLOWED}):\n  ${text}")
endif()
file(TOUCH ${STAMP})
