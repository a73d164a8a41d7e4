# The price tables and the list of sellable products are shared with the portal, which builds the
# second from its catalogue. Both are compiled in as text: the server never reads the source tree.
get_filename_component(price_data_folder "${CMAKE_CURRENT_LIST_DIR}/../../config" ABSOLUTE)
set(price_data_pricing "${price_data_folder}/pricing.json")
set(price_data_products "${price_data_folder}/sellable-products.json")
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
"// Generated from config/pricing.json and config/sellable-products.json by CMake.
#include \"billing/price_tables.hpp\"

namespace meridel::platform::billing {

std::string_view embedded_pricing_json() { return R\"meridel_json(@pricing_json@)meridel_json\"; }

std::string_view embedded_sellable_products_json() {
    return R\"meridel_json(@sellable_products_json@)meridel_json\";
}

}  // namespace meridel::platform::billing
" @ONLY)
