#pragma once
#include <string>

namespace app::server {

/// What a replay of a submitted run showed: counted on its day's board with its
/// points and landings, or refused with the reason a log reader is given.
struct Verdict {
    bool counted = false;
    std::string reason;  ///< why it was refused; empty for a counted run
    std::string day;     ///< the day whose board it counts on
    int points = 0;
    int landings = 0;

    static Verdict Refused(std::string why) {
        Verdict verdict;
        verdict.reason = std::move(why);
        return verdict;
    }
};

/// Plays a submitted run again and says whether it counts. Stateless between
/// runs, so any number of them verify side by side.
class RunVerifier {
public:
    virtual ~RunVerifier() = default;
    /// `runBytes`: the run's binary form as the board keeps it.
    virtual Verdict Verify(const std::string& runBytes) = 0;
};

}  // namespace app::server
