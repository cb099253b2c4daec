#include "app/packages.hpp"

namespace app {

std::vector<runtime::Package> packages(const Settings&) {
    return {};
}

} // namespace app
