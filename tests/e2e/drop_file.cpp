// Drops a file on a window the way a file manager does: the XDND protocol,
// with the file's URI offered as text/uri-list.
//   qen_drop_file WINDOW_ID PATH
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr long XdndVersion = 5;
// Applies to each wait separately, so a drop that times out at the second one can take nearly
// twice as long.
constexpr auto Patience = std::chrono::seconds(10);

// Filled in by main before the first message goes out. Uri must stay unchanged until the drop is
// finished, because it is copied out only when the target requests it.
struct Drag {
    Display* X = nullptr;
    Window Source = 0;
    Window Target = 0;
    Atom UriList = 0;
    std::string Uri;
};

Atom AtomOf(Display* x, const char* name) { return XInternAtom(x, name, False); }

// The first data slot names the source window in each XDND message sent here; the other four
// depend on the message. Format 32 means five longs, even where a long has 64 bits.
void Send(const Drag& drag, const char* message, long l1, long l2, long l3, long l4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = drag.Target;
    event.xclient.message_type = AtomOf(drag.X, message);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(drag.Source);
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    // With an empty event mask, X delivers the event to the client that created the target window.
    XSendEvent(drag.X, drag.Target, False, NoEventMask, &event);
    XFlush(drag.X);
}

// The target asks for the dropped data through the XdndSelection.
void AnswerRequest(const Drag& drag, const XSelectionRequestEvent& request) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    // None tells the requestor that the conversion was refused. It stays that way for any type
    // other than the URI list.
    reply.xselection.property = None;
    if (request.target == drag.UriList) {
        // The data must be in the requestor's property before the notification goes out, since the
        // requestor reads it on receiving that event.
        XChangeProperty(drag.X, request.requestor, request.property, drag.UriList, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(drag.Uri.data()),
                        static_cast<int>(drag.Uri.size()));
        reply.xselection.property = request.property;
    }
    XSendEvent(drag.X, request.requestor, False, NoEventMask, &reply);
    XFlush(drag.X);
}

// Serves the selection until the target sends the message; false on timeout.
bool AwaitMessage(const Drag& drag, const char* message) {
    const Atom wanted = AtomOf(drag.X, message);
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (std::chrono::steady_clock::now() < deadline) {
        // Empties the queue before pausing, so the 10 ms sleep delays no event that has already
        // arrived.
        while (XPending(drag.X) > 0) {
            XEvent event;
            XNextEvent(drag.X, &event);
            // The target may request the data during either wait, so requests are answered
            // whichever message is awaited. Other events are discarded.
            if (event.type == SelectionRequest) AnswerRequest(drag, event.xselectionrequest);
            if (event.type == ClientMessage && event.xclient.message_type == wanted) return true;
        }
        struct timespec pause {
            0, 10'000'000
        };
        nanosleep(&pause, nullptr);
    }
    return false;
}

// The file's URI: every byte outside the unreserved set percent-encoded.
std::string FileUri(const std::string& path) {
    // Adds no slash of its own, so the path has to be absolute.
    std::string uri = "file://";
    // Unsigned bytes keep values above 127 to two hex digits: a space becomes %20 and byte 0xE9
    // becomes %E9. The buffer holds the percent sign, two digits and the terminator.
    for (const unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        uri += plain ? std::string(1, static_cast<char>(c)) : std::string(escaped);
    }
    // Lines in text/uri-list end with a carriage return and a line feed.
    return uri + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qen_drop_file WINDOW_ID PATH\n");
        return 2;
    }
    Drag drag;
    drag.X = XOpenDisplay(nullptr);
    if (drag.X == nullptr) {
        std::fprintf(stderr, "qen_drop_file: cannot open the display\n");
        return 1;
    }
    // Base 0 accepts the window ID in decimal or in hex with a 0x prefix.
    drag.Target = std::strtoul(argv[1], nullptr, 0);
    drag.Uri = FileUri(argv[2]);
    drag.UriList = AtomOf(drag.X, "text/uri-list");
    // This window is never mapped; it serves as the drag's source and as the selection's owner.
    drag.Source = XCreateSimpleWindow(drag.X, DefaultRootWindow(drag.X), 0, 0, 1, 1, 0, 0, 0);
    // Ownership is taken before the target hears of the drag, so a request can be answered from
    // the first message on.
    XSetSelectionOwner(drag.X, AtomOf(drag.X, "XdndSelection"), drag.Source, CurrentTime);

    // Over the middle of the target, in root coordinates.
    XWindowAttributes where{};
    XGetWindowAttributes(drag.X, drag.Target, &where);
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(drag.X, drag.Target, DefaultRootWindow(drag.X), where.width / 2, where.height / 2,
                          &rootX, &rootY, &child);

    // The version sits in the top byte. The lowest bit is clear, which says that the types offered
    // all fit in the three slots that follow.
    Send(drag, "XdndEnter", XdndVersion << 24, static_cast<long>(drag.UriList), None, None);
    // The position packs x into the upper 16 bits and y into the lower: (300, 200) becomes 300 *
    // 65536 + 200 = 19661000.
    Send(drag, "XdndPosition", 0, (static_cast<long>(rootX) << 16) | rootY, CurrentTime,
         static_cast<long>(AtomOf(drag.X, "XdndActionCopy")));
    if (!AwaitMessage(drag, "XdndStatus")) {
        std::fprintf(stderr, "qen_drop_file: the window did not answer the drag\n");
        return 1;
    }
    Send(drag, "XdndDrop", 0, CurrentTime, 0, 0);
    // The connection must stay open until this message, because the selection's data is served
    // from this process.
    if (!AwaitMessage(drag, "XdndFinished")) {
        std::fprintf(stderr, "qen_drop_file: the window did not take the drop\n");
        return 1;
    }
    XCloseDisplay(drag.X);
    return 0;
}
