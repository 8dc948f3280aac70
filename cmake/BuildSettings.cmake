set(HX_COMPANY "Norvane Software" CACHE STRING "The company that the library names as its maker")
set(HX_COPYRIGHT "Copyright (C) Norvane Software" CACHE STRING "The library's copyright line")
set(HX_REVISION 256 CACHE STRING "The fourth number of the library's version")
set(HX_SCRAMBLE_KEY 48271 CACHE STRING "The five-digit key that stored passwords are scrambled with")
set(HX_PRODUCT_URL "https://hexlume.example.com/" CACHE STRING "The product's web site")
set(HX_DATA_ACCESS_URL "https://www.unixodbc.org/" CACHE STRING "The download page of the data-access components, unixODBC's")

set(HX_RATING_SERVICE_URL "http://www.classify.org/safesurf/" CACHE STRING "The service named in PICS labels")

set(HX_EXAMPLE_HOST "www.example.com" CACHE STRING "The host in the Channel wizard's sample link")
set(HX_EXPLORER_MAKER_URL "https://explorer.example.com/" CACHE STRING "Where to find 'Add Channel' images for IE")
set(HX_NETCASTER_MAKER_URL "https://netcaster.example.com/" CACHE STRING "The same for NetCaster")

string(REGEX MATCH "....$" HX_PADDED_REVISION "000${HX_REVISION}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in generated/BuildSettings.h @ONLY)
