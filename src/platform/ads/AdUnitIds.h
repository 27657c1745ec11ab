#pragma once
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// A file of advert unit identifiers that cannot be used: the text names the
/// file and what is missing or wrong in it.
class AdUnitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The advert unit identifiers of the publisher's account: configuration read
/// from one file at start, a placement name to its identifier.
class AdUnitIds {
public:
    AdUnitIds() = default;
    explicit AdUnitIds(std::map<std::string, std::string> ids) : _ids(std::move(ids)) {}

    /// Reads a JSON object of names to identifiers; every name in `required`
    /// must be there with a non-empty text. Throws AdUnitError otherwise.
    static AdUnitIds Load(const std::filesystem::path& file,
                          const std::vector<std::string>& required);

    /// The identifier of a placement; throws std::out_of_range naming it when absent.
    const std::string& Get(const std::string& name) const;
    /// The placement an identifier belongs to, or the identifier itself.
    std::string NameOf(const std::string& unitId) const;
    bool empty() const { return _ids.empty(); }

private:
    std::map<std::string, std::string> _ids;
};

}  // namespace platform
