// The quick JSON reader against the general parser: a text it reads must give the general parser's
// document, each number of the same type and bits; a text the general parser refuses it refuses too.
#include "FuzzSupport.hpp"
#include "platform/scene/internal/PlainJson.hpp"

#include <bit>
#include <cstdlib>

namespace {
bool sameTree(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type()) {
        return false;
    }
    if (a.is_number_float()) {
        return std::bit_cast<std::uint64_t>(a.get<double>()) == std::bit_cast<std::uint64_t>(b.get<double>());
    }
    if (!a.is_structured()) {
        return a == b;
    }
    if (a.size() != b.size()) {
        return false;
    }
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
        if ((a.is_object() && x.key() != y.key()) || !sameTree(*x, *y)) {
            return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = hb::fuzz::textOf(data, size);
    const std::optional<nlohmann::json> quick = hb::readPlainJson(text);
    if (!quick) {
        return 0;
    }
    const nlohmann::json general = nlohmann::json::parse(text, nullptr, false);
    if (general.is_discarded() || !sameTree(*quick, general)) {
        std::abort();
    }
    return 0;
}
