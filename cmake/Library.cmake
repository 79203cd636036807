# One folder is one static library, with its QML module where it has one.

add_custom_target(lint)
set(VUSKHOLD_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)
set(VUSKHOLD_CHECK_QML_ADDRESSES ${CMAKE_CURRENT_LIST_DIR}/CheckQmlAddresses.cmake)
set(VUSKHOLD_CHECK_QML_EASES ${CMAKE_CURRENT_LIST_DIR}/CheckQmlEases.mjs)

# The libraries never leave the build folder, so they need not hold copies of their objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# vuskhold_precompiled_header(<name> [HEADERS <header>...] [LINKS <target>...])
#
# A precompiled header that many targets share. It names system headers only, so that it caches across checkouts.
function(vuskhold_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    set(anchor ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "")
    add_library(${name} OBJECT ${anchor})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE Qt6::Core ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE <QtCore> <coroutine> <deque> <ranges> <span> ${arg_HEADERS})
endfunction()

vuskhold_precompiled_header(common_pch)

# AUTOMOC runs again for a changed source or CMake file, but not for a new source. So the list becomes a CMake file.
function(vuskhold_track_sources name sources)
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake)
    file(CONFIGURE OUTPUT ${list} CONTENT "# ${sources}\n")
    include(${list})
endfunction()

# vuskhold_library(<name> [QML_MODULE <uri>] [LINKS <target>...])
#
# Takes every .h, .cpp and .qml beneath the current folder, except main.cpp.
function(vuskhold_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_MODULE" "LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    vuskhold_track_sources(${name} "${sources}")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH includeRoot)
    target_include_directories(${name} PUBLIC ${includeRoot})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM common_pch)

    # The modules whose types may appear in this one's properties.
    set(modules "")
    foreach(link IN LISTS arg_LINKS)
        get_target_property(linked ${link} VUSKHOLD_MODULES)
        if(linked)
            list(APPEND modules ${linked})
        endif()
    endforeach()
    if(Qt6::Quick3D IN_LIST arg_LINKS)
        list(APPEND modules QtQuick3D)
    endif()
    list(REMOVE_DUPLICATES modules)

    _vuskhold_check_includes(${name} "${arg_LINKS}" "${sources}")

    if(arg_QML_MODULE)
        _vuskhold_qml_module(${name} ${arg_QML_MODULE} "${sources}" "${modules}")
        list(APPEND modules ${arg_QML_MODULE})
    endif()
    set_target_properties(${name} PROPERTIES VUSKHOLD_MODULES "${modules}")
endfunction()

# The layers are the folders that a library links, and theirs: `make lint` fails on an include from any other.
set(VUSKHOLD_LAYERS core platform net wire assets audio session voice ui table menu app)
# Within a layer, the rows of its folders, lowest first (see CheckIncludes.cmake): the table's models and events, what
# pops up over it, the steps that phases share, the frame and the phases, and the scenarios with the scene that keeps
# one; the menu's shell and what every screen shares, the screens, and Features.cpp that puts them together.
set(VUSKHOLD_ROWS_table "(root),events,seats,hud,view|panels|steps|frame,phases|scenarios,GameMapsCtr")
set(VUSKHOLD_ROWS_menu "shell,statusbar,prompts,home,browse,rewards|*|(root)")
set(VUSKHOLD_CHECK_CPP_ADDRESSES ${CMAKE_CURRENT_LIST_DIR}/CheckCppAddresses.cmake)

function(_vuskhold_check_includes name links sources)
    set(layers ${name})
    foreach(link IN LISTS links)
        if(TARGET ${link})
            get_target_property(linked ${link} VUSKHOLD_LAYERS)
            if(linked)
                list(APPEND layers ${linked})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES layers)
    set_target_properties(${name} PROPERTIES VUSKHOLD_LAYERS "${layers}")

    string(REPLACE ";" "," allowed "${layers}")
    string(REPLACE ";" "," all "${VUSKHOLD_LAYERS}")
    string(REPLACE ";" "," sourceList "${sources}")
    # Art makes the addresses, and the stand-in names pictures as a server does; the client's others ask Art.
    set(addresses "")
    if(NOT name STREQUAL "assets" AND NOT name STREQUAL "standin")
        set(addresses COMMAND ${CMAKE_COMMAND} -DSOURCES=${sourceList} -P ${VUSKHOLD_CHECK_CPP_ADDRESSES})
    endif()
    add_custom_command(OUTPUT ${name}.layered
                       COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} -DLAYERS=${all}
                               -DALLOWED=${allowed} "-DROWS=${VUSKHOLD_ROWS_${name}}"
                               -DSTAMP=${CMAKE_CURRENT_BINARY_DIR}/${name}.layered -P ${VUSKHOLD_CHECK_INCLUDES}
                       ${addresses}
                       DEPENDS ${sources} ${VUSKHOLD_CHECK_INCLUDES} ${VUSKHOLD_CHECK_CPP_ADDRESSES}
                       COMMENT "Checking the layers and addresses of ${name}" VERBATIM)
    add_custom_target(${name}_layers DEPENDS ${name}.layered)
    add_dependencies(lint ${name}_layers)
endfunction()

function(_vuskhold_qml_module name uri sources modules)
    # Views are flattened to qrc:/<Module/Path>/<File>.qml, so that all of a module's files see each other.
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME fileName)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${fileName})
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    if(views)
        list(APPEND modules QtQuick)
    endif()
    # Qt caches the compiled views on the first run; compiling them here would add minutes to the build.
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 RESOURCE_PREFIX / QML_FILES ${views}
                      DEPENDENCIES QtQml ${modules} NO_LINT NO_IMPORT_SCAN NO_CACHEGEN)
    set_property(GLOBAL APPEND PROPERTY VUSKHOLD_QML_PLUGINS ${name}plugin)

    # The generated registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    string(REPLACE "." "/" path ${uri})
    set_property(GLOBAL APPEND PROPERTY VUSKHOLD_QML_TYPES ${QT_QML_OUTPUT_DIRECTORY}/${path}/${name}.qmltypes)
    if(views)
        get_property(types GLOBAL PROPERTY VUSKHOLD_QML_TYPES)
        list(TRANSFORM views REPLACE "^.*/" "" OUTPUT_VARIABLE copies)
        list(TRANSFORM copies PREPEND ${QT_QML_OUTPUT_DIRECTORY}/${path}/)
        list(TRANSFORM views PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE viewFiles)
        string(REPLACE ";" "," sourceViews "${viewFiles}")
        add_custom_command(OUTPUT ${name}.linted
                           COMMAND ${CMAKE_COMMAND} -DVIEWS=${sourceViews} -P ${VUSKHOLD_CHECK_QML_ADDRESSES}
                           COMMAND ${VUSKHOLD_NODE} ${VUSKHOLD_CHECK_QML_EASES} ${viewFiles}
                           COMMAND Qt6::qmllint -I ${QT_QML_OUTPUT_DIRECTORY} ${copies}
                           COMMAND ${CMAKE_COMMAND} -E touch ${name}.linted
                           DEPENDS ${copies} ${types} ${VUSKHOLD_CHECK_QML_ADDRESSES} ${VUSKHOLD_CHECK_QML_EASES}
                           COMMENT "Linting ${uri}")
        add_custom_target(${name}_lint DEPENDS ${name}.linted)
        add_dependencies(${name}_lint ${name})
        add_dependencies(lint ${name}_lint)
    endif()
endfunction()
