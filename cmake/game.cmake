# The program, all that it needs in order to run, and how they are installed.
add_executable(latchkey app/main.cpp)
target_link_libraries(latchkey PRIVATE app CLI11::CLI11)
target_compile_definitions(latchkey PRIVATE LATCHKEY_VERSION="${PROJECT_VERSION}")

add_custom_target(game)
add_dependencies(game latchkey packs sounds pages)

# The program looks for share/latchkey one folder up from itself, so these two places are fixed.
install(TARGETS latchkey DESTINATION bin)
install(DIRECTORY "${LATCHKEY_SHARE}" DESTINATION share)
install(FILES assets/latchkey.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME latchkey.svg)
