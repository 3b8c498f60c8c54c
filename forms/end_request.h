// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QSocketNotifier;

namespace forms {

// Turns the session's request to end the process (SIGTERM, SIGINT) into the end of the message
// loop, error box or not: the process exits normally, with exit code 0.
class TEndRequest : public QObject {
public:
    TEndRequest();
    ~TEndRequest() override;

private:
    QSocketNotifier* Notifier;
};

} // namespace forms
