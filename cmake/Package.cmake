# The Debian package, built by CPack from the install rules of cmake/Install.cmake (scripts/package):
#   cmake -B build -DCMAKE_INSTALL_PREFIX=/usr && cmake --build build --target package
# Library dependencies come from dpkg-shlibdeps. What the program loads at run time without linking
# it is listed here: the QML modules and the fallback font (the X11 and SVG plug-ins come with the
# linked Qt libraries).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorin)
set(CPACK_PACKAGE_VENDOR "Quorin developers")
set(CPACK_PACKAGE_CONTACT "Quorin developers <developers@quorin.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "private records in one encrypted vault")
set(CPACK_PACKAGE_DESCRIPTION
  "Quorin keeps one person's private records - memos and sign-ins, schedule
events and archive items with attachments - in one encrypted vault on their
own computer, with encrypted backups, reminders and a local browser vault.")
# The folders of the install rules follow the configured prefix; a Debian package lives under /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  message(STATUS "The Debian package (target package) needs -DCMAKE_INSTALL_PREFIX=/usr")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_PREFIX}/${QUORIN_PRIVATE_LIBDIR})
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
  # the QML modules the screens import, and those they build on
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qtcore
  # the recognition data Tesseract loads for "kor+eng"
  tesseract-ocr-kor tesseract-ocr-eng
  # Japanese glyphs (Pretendard has none), and the whole fallback when Pretendard is not bundled
  fonts-noto-cjk)
# The keychain (Secret Service), polkit's agent for biometric unlock and Wayland are the desktop's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | keepassxc | kwalletmanager, polkitd, qt6-wayland")

# Files under /etc are the administrator's to change: Debian keeps them as conffiles.
if(EXISTS ${QUORIN_AUTOSTART_ENTRY})
  get_filename_component(autostart_name ${QUORIN_AUTOSTART_ENTRY} NAME)
  file(WRITE ${PROJECT_BINARY_DIR}/packaging/conffiles "${QUORIN_AUTOSTART_DIR}/${autostart_name}\n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/packaging/conffiles)
endif()

include(CPack)
