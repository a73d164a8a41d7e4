# cmake -DAPP=... -DCAPABILITY=... -DPROFILE=... [-DCERT=...] [-DUPDATE_KEY=...] -DOUT=...
#       -P EmbedConfigTexts.cmake
# Writes the built-in configuration texts as C++ raw string literals. UPDATE_KEY, a minisign public
# key file, replaces the profile's updatePublicKey with the key's line.
file(READ ${APP} app_json)
file(READ ${CAPABILITY} capability_json)
file(READ ${PROFILE} deployment_json)
set(certificate_pem "")
if(CERT)
  file(READ ${CERT} certificate_pem)
endif()
if(UPDATE_KEY)
  file(STRINGS ${UPDATE_KEY} key_lines REGEX "^RW[A-Za-z0-9+/=]+$")
  list(LENGTH key_lines key_count)
  if(NOT key_count EQUAL 1)
    message(FATAL_ERROR "${UPDATE_KEY} is no minisign public key file")
  endif()
  string(JSON deployment_json SET "${deployment_json}" updatePublicKey "\"${key_lines}\"")
endif()

set(delimiter "meridel_embedded")
foreach(text app_json capability_json deployment_json certificate_pem)
  string(FIND "${${text}}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${text} contains the raw string delimiter")
  endif()
endforeach()

file(WRITE ${OUT}.tmp "#include \"embedded/embedded.h\"
namespace meridel::desktop::embedded {
std::string_view app_config_json() { return R\"${delimiter}(${app_json})${delimiter}\"; }
std::string_view capability_json() { return R\"${delimiter}(${capability_json})${delimiter}\"; }
std::string_view deployment_json() { return R\"${delimiter}(${deployment_json})${delimiter}\"; }
std::string_view trusted_certificate_pem() { return R\"${delimiter}(${certificate_pem})${delimiter}\"; }
}  // namespace meridel::desktop::embedded
")
file(RENAME ${OUT}.tmp ${OUT})
