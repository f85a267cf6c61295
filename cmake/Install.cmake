# "cmake --install" makes or updates a self-contained program directory at the prefix.
install(TARGETS vidovuzev RUNTIME DESTINATION .)
install(TARGETS tovik LIBRARY DESTINATION .)
install(DIRECTORY listen/ DESTINATION listen OPTIONAL)
install(FILES docs/Tovik5-Doku.html DESTINATION .)
install(DIRECTORY docs/doku-bilder/ DESTINATION doku-bilder) # the manual's pictures
install(CODE "
    execute_process(COMMAND \"$<TARGET_FILE:vidovuzev_setup>\" \"\${CMAKE_INSTALL_PREFIX}\"
                    RESULT_VARIABLE setup_result)
    if(NOT setup_result EQUAL 0)
        message(FATAL_ERROR \"vidovuzev_setup failed\")
    endif()
")
