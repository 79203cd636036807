# cmake -DVIEWS=<qml files, comma separated> -P CheckQmlAddresses.cmake
#
# Fails on a picture's address put together in a view, by concatenation or arg(): a name from outside becomes a
# picture only through Art, which keeps it under its folder.

cmake_policy(SET CMP0057 NEW)

string(REPLACE "," ";" VIEWS "${VIEWS}")
set(slashed "\"[^\"]*/[^\"]*\"")
set(field "[A-Za-z_][A-Za-z_0-9]*\\.[A-Za-z_][A-Za-z_0-9.]*")
set(patterns
    # Art.Asset("Stickers/" + name), Kit.AssetFile(champion + "/" + theme)
    "(Art\\.Asset|Kit\\.AssetFile)\\([^)]*\\+"
    # address: "Leagues/" + league, source = name + "/Open"
    "(address|source|picture)[ \t]*[:=][^\n]*${slashed}[ \t]*\\+"
    "(address|source|picture)[ \t]*[:=][^\n]*\\+[ \t]*${slashed}"
    # address: "Leagues/%1".arg(league)
    "(address|source|picture)[ \t]*[:=][^\n]*\\.arg\\("
    # address: root.scenario.Image + "_Dark", source: "Rewards/" + reward.Image
    "(address|source)[ \t]*[:=][^\n]*${field}[ \t]*\\+"
    "(address|source)[ \t]*[:=][^\n]*\\+[ \t]*${field}")
set(found "")
foreach(view IN LISTS VIEWS)
    foreach(pattern IN LISTS patterns)
        file(STRINGS ${view} lines REGEX "${pattern}")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            list(APPEND found "${view}: ${line}")
        endforeach()
    endforeach()
endforeach()

if(found)
    list(JOIN found "\n  " text)
    message(FATAL_ERROR "A picture's address is put together in a view; ask Art for it:\n  ${text}")
endif()
