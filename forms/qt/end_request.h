// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QSocketNotifier;

namespace forms {

// Until a TEndRequest takes over, and again once it has gone, the session's request to end the
// process (SIGTERM, SIGINT) ends it at once, with exit code 0: no message loop runs that could end
// it, and the start may be waiting for a window system that never answers.
void EndAtOnceOnRequest();

// Turns the session's request to end the process into the end of the message loop, error box or
// not: the process exits normally, with exit code 0.
class TEndRequest : public QObject {
public:
    TEndRequest();
    ~TEndRequest() override;

private:
    QSocketNotifier* Notifier;
};

} // namespace forms
