# Debian's packages are listed in tools/packages.txt, npm's are pinned in tools/npm.

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Multimedia Network Qml Quick Quick3D ShaderTools Svg Test WebSockets)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VoiceLibraries REQUIRED IMPORTED_TARGET libenet opus speexdsp)
# Unicode's rules for characters and their properties, in the version that Qt itself loads.
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc)
find_program(VUSKHOLD_NODE node REQUIRED)
find_program(VUSKHOLD_NPM npm REQUIRED)

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF) # With them moc reads <concepts>, which it cannot parse.
list(APPEND CMAKE_AUTOMOC_MACRO_NAMES WIRE_RECORD)

set(VUSKHOLD_NODE_MODULES ${PROJECT_BINARY_DIR}/npm/node_modules)
block()
    set(npmDir ${PROJECT_BINARY_DIR}/npm)
    configure_file(tools/npm/package.json ${npmDir}/package.json COPYONLY)
    configure_file(tools/npm/package-lock.json ${npmDir}/package-lock.json COPYONLY)
    if(${npmDir}/package-lock.json IS_NEWER_THAN ${npmDir}/installed)
        message(STATUS "Fetching the typeface, the icons and the reference hub client from npm")
        execute_process(COMMAND ${VUSKHOLD_NPM} ci --ignore-scripts --no-audit --no-fund --prefer-offline
                        WORKING_DIRECTORY ${npmDir} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
        file(TOUCH ${npmDir}/installed)
    endif()
endblock()
