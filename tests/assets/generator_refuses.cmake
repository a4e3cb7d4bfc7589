# Runs a picture generator in a way it must refuse, and checks its exit
# status and what it says on the error stream.
# cmake -DGENERATOR=<exe> [-DFOLDER=<dir>] [-DNO_FONTS=ON -DSCRATCH=<dir>]
#       -DSTATUS=<n> -DMESSAGE=<regex> -P generator_refuses.cmake
set(args)
if(DEFINED FOLDER)
    list(APPEND args "${FOLDER}")
endif()
set(env)
if(NO_FONTS)
    # A fontconfig that knows no font at all.
    file(MAKE_DIRECTORY "${SCRATCH}")
    file(WRITE "${SCRATCH}/fonts.conf"
         "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n")
    set(env FONTCONFIG_FILE=${SCRATCH}/fonts.conf)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} "${GENERATOR}" ${args}
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(DEFINED SCRATCH)
    file(REMOVE_RECURSE "${SCRATCH}")
endif()
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "${GENERATOR} ended with ${status}, not ${STATUS}: ${errors}")
endif()
if(NOT errors MATCHES "${MESSAGE}")
    message(FATAL_ERROR "${GENERATOR} said \"${errors}\", not \"${MESSAGE}\"")
endif()
