#pragma once

#include <string>
#include <string_view>

namespace frame {

// The store page of another app: https://<host>/store/apps/details?id=<appId, percent-encoded>.
std::string storeLink(std::string_view host, std::string_view appId);

}  // namespace frame
