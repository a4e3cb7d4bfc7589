# Runs each picture generator into a scratch folder and compares what it
# writes with the committed SVGs, so that a picture is never changed by hand
# behind its generator's back.
# cmake -DGENERATOR=<exe> -DPICTURES=<dir> -DSCRATCH=<dir> "-DFILES=a.svg;b.svg" -P generated_pictures.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
foreach(name IN LISTS FILES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${name}" "${PICTURES}/${name}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "${name} is not what its generator writes; rebuild it with the generator's "
                            "target (src/assets/CMakeLists.txt) and commit it")
    endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
