// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace e2e {

// A display a program can connect to that is no X server: it takes the connection and then says
// nothing, or turns the program away with a reason of its choosing. It holds its display number's
// lock file as an X server does, so that no real server takes the number meanwhile.
class TFakeDisplay {
public:
    TFakeDisplay();
    ~TFakeDisplay();
    TFakeDisplay(const TFakeDisplay&) = delete;
    TFakeDisplay& operator=(const TFakeDisplay&) = delete;

    const std::string& DisplayName() const { return Name; }
    // Waits for a program to connect; whether one did within the wait limit.
    bool WaitForClient();
    // Answers the connected program's setup with a refusal giving Reason (at most 255 bytes), as a
    // server that does not let it in.
    void Refuse(const std::string& Reason);

private:
    std::string Name;
    std::string LockPath;
    std::string SocketPath;
    int Listening = -1;
    int Client = -1;
};

} // namespace e2e
