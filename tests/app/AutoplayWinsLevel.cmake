# The bot plays one level with one seed after another until it wins; the level fails if no
# seed of the list wins it. A win proves the level can be won through the input layer.
# Run as: cmake -DAFTERHOURS=... -DLEVEL=3 -DSEEDS=1;2;3 -DDATA_DIR=... -P AutoplayWinsLevel.cmake
if(NOT LEVEL OR NOT SEEDS OR NOT DATA_DIR)
    message(FATAL_ERROR "LEVEL, SEEDS and DATA_DIR are needed")
endif()
foreach(seed ${SEEDS})
    # A settings store of its own, fresh each run, and the ad switch asked at a closed loopback
    # port: the run touches none of the user's settings and never leaves the machine.
    file(REMOVE_RECURSE "${DATA_DIR}")
    execute_process(COMMAND "${AFTERHOURS}" --autoplay --headless --scene ${LEVEL} --seed ${seed}
                            --data-dir "${DATA_DIR}" --ad-switch-url http://127.0.0.1:9/ads.txt
                    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "afterhours exited with ${rc} on level ${LEVEL}, seed ${seed}")
    endif()
    if(NOT out MATCHES "(^|\n)(level ${LEVEL}: ([a-z ]+) in [^\n]*)")
        message(FATAL_ERROR "level ${LEVEL} was not played with seed ${seed}:\n${out}")
    endif()
    message("seed ${seed}: ${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_3 STREQUAL "won")
        return()
    endif()
endforeach()
message(FATAL_ERROR "the bot won level ${LEVEL} with none of the seeds ${SEEDS}")
