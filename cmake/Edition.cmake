# What sets one edition of the app apart from another. The program's options override each of these.

set(PEMBY_SERVER_HOST "localhost" CACHE STRING "The content server's host")
set(PEMBY_LEVEL "1" CACHE STRING "The learning level that the app installs")
set(PEMBY_PIN "" CACHE FILEPATH "The content server's certificate (PEM), whose key is pinned")
set(PEMBY_FALLBACK_PIN "" CACHE FILEPATH "The certificate to pin when the server does not answer to the first")
set(PEMBY_AES_CONFIG "" CACHE FILEPATH "The password and salt (JSON) of encrypted asset bundles")

set_source_files_properties("${PROJECT_SOURCE_DIR}/src/shell/services/ServiceSettings.cpp" PROPERTIES
    COMPILE_DEFINITIONS "PEMBY_SERVER_HOST=\"${PEMBY_SERVER_HOST}\";PEMBY_LEVEL=${PEMBY_LEVEL}")

if(PEMBY_PIN)
    configure_file("${PEMBY_PIN}" "${PEMBY_DATA_ROOT}/share/pembynook/certificates/server.pem" COPYONLY)
endif()
if(PEMBY_FALLBACK_PIN)
    configure_file("${PEMBY_FALLBACK_PIN}" "${PEMBY_DATA_ROOT}/share/pembynook/certificates/server_2020.pem" COPYONLY)
endif()
if(PEMBY_AES_CONFIG)
    configure_file("${PEMBY_AES_CONFIG}" "${PEMBY_DATA_ROOT}/share/pembynook/AESConfig.json" COPYONLY)
endif()
