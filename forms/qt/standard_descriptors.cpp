// SPDX-License-Identifier: MIT

#include "standard_descriptors.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>

namespace forms {

void OpenStandardDescriptors() {
    for (int Descriptor = 0; Descriptor <= 2; ++Descriptor) {
        if (fcntl(Descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: this one, since those below it are open by now.
        if (open("/dev/null", Descriptor == 0 ? O_RDONLY : O_WRONLY) != Descriptor)
            std::_Exit(1);
    }
}

} // namespace forms
