/*
 * Takes a Unix stream socket through socket, bind and listen, closing the descriptor if a later
 * step fails.
 */
#include "tests/support/listening_socket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int ListeningSocket(const std::string& path) {
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    if (descriptor < 0) return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; the zeroed address supplies the
    // terminator.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(descriptor, 1) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}
