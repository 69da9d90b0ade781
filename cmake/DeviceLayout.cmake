# The printer's file system as a build lays it out: `cmake --install` into a
# staging folder that stands for the device's "/" (scripts/pack-device.sh packs
# it into the tarball the printer takes). Folders as the programs find them:
# - /opt/project, the program folder: the main program the launcher starts,
#   the launcher, the update tools (the version merge tool finds var/ and tmp/
#   beside this folder; the stick updater is copied from here to the root of
#   an update stick), the texts, the web console's client and the nozzle-gap
#   test job;
# - /opt/bin: the device's network scripts;
# - the data partition: the web console's 404 page (in the working folder the
#   launcher gives the program) and the sample jobs the factory reset unpacks.
# The stock job pictures, the fonts and the device tools belong to the
# device's system image, not to this build.

set(_project opt/project)
set(_data tmp/mnt/dev/mmcblk0p3)

install(TARGETS Tolvan-ii launcher stickupdater updatesplash updatewait versionmerge
  RUNTIME DESTINATION ${_project})

install(FILES
  ${PROJECT_SOURCE_DIR}/src/programFiles/EULA_file.txt
  ${PROJECT_SOURCE_DIR}/src/programFiles/EULA_AUS_FILE.txt
  ${PROJECT_SOURCE_DIR}/src/programFiles/EULA_CHINA_FILE.txt
  ${PROJECT_SOURCE_DIR}/src/programFiles/EULA_CHINA_ENGLISH_FILE.txt
  ${PROJECT_SOURCE_DIR}/src/programFiles/licenses-a8.txt
  DESTINATION ${_project})

install(PROGRAMS
  ${PROJECT_SOURCE_DIR}/src/deviceScripts/start_wifi
  ${PROJECT_SOURCE_DIR}/src/deviceScripts/start_wifi_ip
  ${PROJECT_SOURCE_DIR}/src/deviceScripts/scanWifi.sh
  ${PROJECT_SOURCE_DIR}/src/deviceScripts/downUp
  DESTINATION opt/bin)

# The web console's client, as the simulated printer lays it (sim/DeviceLayout.cpp).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/webclient/ DESTINATION ${_project}/client
  FILES_MATCHING PATTERN "*.html" PATTERN "*.js" PATTERN "*.css" PATTERN "*.png"
  PATTERN "res" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/webclient/res/notfound.html DESTINATION ${_data}/res)

# Files made at build time (see sim/CMakeLists.txt): target device-files.
install(FILES ${QV61_ZGAP_DIR}/source/zGapTest.g DESTINATION ${_project}/zGap/source)
install(FILES ${QV61_ZGAP_DIR}/pic/zGapTest.bmp ${QV61_ZGAP_DIR}/pic/zGapTest.png DESTINATION ${_project}/zGap/pic)
install(FILES ${QV61_SAMPLE_ARCHIVE} DESTINATION ${_data})
