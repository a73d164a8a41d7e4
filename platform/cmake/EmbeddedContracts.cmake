# What the platform shares with the portal and the host (contracts/, see its README), compiled in:
# the server never reads the source tree.
get_filename_component(MERIDEL_CONTRACTS "${CMAKE_CURRENT_LIST_DIR}/../../contracts" ABSOLUTE)

# The price tables and the list of sellable products, which the portal builds from its catalogue,
# as text for the billing service to parse.
set(price_data_pricing "${MERIDEL_CONTRACTS}/pricing.json")
set(price_data_products "${MERIDEL_CONTRACTS}/sellable-products.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${price_data_pricing}" "${price_data_products}")
file(READ "${price_data_pricing}" pricing_json)
file(READ "${price_data_products}" sellable_products_json)
foreach(text pricing_json sellable_products_json)
  string(FIND "${${text}}" ")meridel_json\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${text} contains the raw string delimiter")
  endif()
endforeach()
set(generated_price_data "${CMAKE_CURRENT_BINARY_DIR}/generated/embedded_price_data.cpp")
file(CONFIGURE OUTPUT "${generated_price_data}" CONTENT
"// Generated from contracts/pricing.json and contracts/sellable-products.json by CMake.
#include \"billing/price_tables.hpp\"

namespace meridel::platform::billing {

std::string_view embedded_pricing_json() { return R\"meridel_json(@pricing_json@)meridel_json\"; }

std::string_view embedded_sellable_products_json() {
    return R\"meridel_json(@sellable_products_json@)meridel_json\";
}

}  // namespace meridel::platform::billing
" @ONLY)

# The sellable catalogue, record by record as the portal builds it, which the configuration service
# publishes as its product list.
set(catalogue_file "${MERIDEL_CONTRACTS}/sellable-catalogue.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${catalogue_file}")
file(READ "${catalogue_file}" sellable_catalogue_json)
string(FIND "${sellable_catalogue_json}" ")meridel_json\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "sellable-catalogue.json contains the raw string delimiter")
endif()
set(generated_catalogue "${CMAKE_CURRENT_BINARY_DIR}/generated/embedded_catalogue.cpp")
file(CONFIGURE OUTPUT "${generated_catalogue}" CONTENT
"// Generated from contracts/sellable-catalogue.json by CMake.
#include \"configuration/configuration_logic.hpp\"

namespace meridel::platform::configuration {

std::string_view embedded_sellable_catalogue_json() {
    return R\"meridel_json(@sellable_catalogue_json@)meridel_json\";
}

}  // namespace meridel::platform::configuration
" @ONLY)

# The deployment profile the portal and the host are built with (the local one when the platform is
# built on its own): the addresses the platform writes into answers and mail are that profile's.
if(NOT MERIDEL_DEPLOYMENT_FILE)
  set(MERIDEL_DEPLOYMENT_FILE "${MERIDEL_CONTRACTS}/deployment/local.json")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${MERIDEL_DEPLOYMENT_FILE}")
file(READ "${MERIDEL_DEPLOYMENT_FILE}" deployment_json)
set(deployment_constants "")
foreach(pair "kConsoleAdminEmail consoleAdminEmail" "kSupportContactEmail supportContactEmail"
             "kMemberSignInUrl memberSignInUrl")
  string(REPLACE " " ";" pair "${pair}")
  list(GET pair 0 constant)
  list(GET pair 1 key)
  string(JSON value GET "${deployment_json}" "${key}")
  if(NOT value MATCHES "^[A-Za-z0-9@.:/_-]+$")
    message(FATAL_ERROR "${key} of ${MERIDEL_DEPLOYMENT_FILE} is no plain address: ${value}")
  endif()
  string(APPEND deployment_constants "inline constexpr const char* ${constant} = \"${value}\";\n")
endforeach()
set(generated_deployment "${CMAKE_CURRENT_BINARY_DIR}/generated/core/deployment_profile.hpp")
file(CONFIGURE OUTPUT "${generated_deployment}" CONTENT
"// Generated from the deployment profile by CMake.
#pragma once

namespace meridel::platform::deployment {

@deployment_constants@
}  // namespace meridel::platform::deployment
" @ONLY)
