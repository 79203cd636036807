# cmake -DSOURCES=<files, comma separated> -P CheckCppAddresses.cmake
#
# Fails on a picture's address put together in C++ outside Art: a name from outside becomes a picture only through
# Art, which keeps it under its folder.

cmake_policy(SET CMP0057 NEW)

string(REPLACE "," ";" SOURCES "${SOURCES}")
# The folders of the pictures that Art serves.
set(folder "(Frames|ChatFrames|Stickers|Leagues|GameCard|HalfBody|FullBody|Rewards|Shop|ReAction|Avatars|Scenarios|ScenarioTips|Banners|Alliance)")
set(literal "u?\"${folder}/[^\"]*\"(_s)?")
set(patterns
    # u"GameCard/Role/%1/Icon"_s.arg(role)
    "${literal}\\.arg\\("
    # u"HalfBody/"_s + game.Champion, QStringLiteral("Leagues/") + league
    "${literal}\\)?[ \t]*\\+")
set(found "")
foreach(source IN LISTS SOURCES)
    foreach(pattern IN LISTS patterns)
        file(STRINGS ${source} lines REGEX "${pattern}")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            # A comment may say how an address is made.
            if(NOT line MATCHES "^//")
                list(APPEND found "${source}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(found)
    list(JOIN found "\n  " text)
    message(FATAL_ERROR "A picture's address is put together outside Art; ask Art for it:\n  ${text}")
endif()
