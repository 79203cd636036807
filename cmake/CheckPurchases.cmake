# cmake -DFOLDER=<src/menu/alliances> -DSTAMP=<file> -P CheckPurchases.cmake
#
# Fails where an alliance's paid request goes out beside the one purchase: a file that names one sends nothing
# itself, and counts the status bar only with Purchase::CountPaid.

set(paid "\"(CreateNewAlliance|ChangeAllianceData|ChangeAllianceBadge|SendNewAllianceLetter)\"")
set(bypasses "\\.Send\\(|CountToAccount\\(|CounterTot\\(")
file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
set(found "")
foreach(file IN LISTS files)
    file(READ ${file} text)
    if(text MATCHES "${paid}" AND text MATCHES "${bypasses}")
        list(APPEND found "${file}: ${CMAKE_MATCH_0}")
    endif()
endforeach()

if(found)
    list(JOIN found "\n  " text)
    message(FATAL_ERROR "An alliance's payment bypasses Purchase::Buy or Purchase::CountPaid:\n  ${text}")
endif()
file(TOUCH ${STAMP})
