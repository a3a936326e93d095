# The bot plays every level of the build list with one seed; every level must be won.
# Run as: cmake -DAFTERHOURS=... -DSCENES_JSON=... -DSEED=... -P AutoplayWinsAll.cmake
file(READ "${SCENES_JSON}" scenes)
string(JSON count LENGTH "${scenes}" buildList)
set(levels 0)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${scenes}" buildList ${i})
    if(name MATCHES "^[0-9]+$")
        math(EXPR levels "${levels} + 1")
    endif()
endforeach()

execute_process(COMMAND "${AFTERHOURS}" --autoplay --headless --seed ${SEED}
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
message("${out}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "afterhours exited with ${rc}")
endif()
string(REGEX MATCHALL "level [0-9]+: won in [^\n]*" won "${out}")
list(LENGTH won wins)
if(levels EQUAL 0 OR NOT wins EQUAL levels)
    message(FATAL_ERROR "the bot won ${wins} of ${levels} levels with seed ${SEED}")
endif()
