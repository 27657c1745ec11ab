#pragma once
#include <string>
#include <vector>

#include "app/board/BoardAddress.h"
#include "platform/share/Board.h"

namespace app {

/// The page's link to the board: each request is the browser's fetch (with a
/// time-out), its answer picked up from Poll on the next frames.
class FetchBoardLink : public platform::BoardLink {
public:
    static constexpr int kTimeoutMs = 5000;

    explicit FetchBoardLink(BoardAddress address) : _origin(address.Origin()) {}
    ~FetchBoardLink() override;

    void Send(const std::string& method, const std::string& path, const std::string& body,
              Done done) override;
    void Poll() override;

private:
    struct Waiting {
        int id;
        Done done;
    };
    std::string _origin;
    std::vector<Waiting> _waiting;
};

}  // namespace app
