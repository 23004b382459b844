// Starts a program on the X display of $DISPLAY and reports when its top-level windows are
// mapped, in milliseconds from the moment before it was started:
//
//   bench_mapprobe [--maps K] [--timeout S] PROGRAM [ARGS...]
//
// prints "pid <pid>" at once, then "map <ms> <window> <name>" for each of the first K top-level
// windows mapped (default 1), and exits, leaving the program running. Window managers reparent
// the windows they manage, so the probe watches every window made on the root, asks each one for
// its own map notice, and counts only those that name the program's process as their owner.
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPidAtom = "_NET_WM_PID";

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string WindowName(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  std::string name;
  if (reply != nullptr) {
    name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
  }
  return name.empty() ? "-" : name;
}

// The process that says it owns `window` (_NET_WM_PID), or 0.
std::uint32_t WindowPid(xcb_connection_t* connection, xcb_atom_t pidAtom, xcb_window_t window) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  std::uint32_t pid = 0;
  if (reply != nullptr) {
    if (xcb_get_property_value_length(reply) == 4)
      std::memcpy(&pid, xcb_get_property_value(reply), 4);
    std::free(reply);
  }
  return pid;
}

bool IsMapped(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), nullptr);
  if (reply == nullptr) return false;
  const bool mapped = reply->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(reply);
  return mapped;
}

}  // namespace

int main(int argc, char** argv) {
  int wanted = 1;
  double timeoutSeconds = 30;
  int first = 1;
  while (first < argc && argv[first][0] == '-') {
    if (std::strcmp(argv[first], "--maps") == 0 && first + 1 < argc) {
      wanted = std::atoi(argv[first + 1]);
      first += 2;
    } else if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc) {
      timeoutSeconds = std::atof(argv[first + 1]);
      first += 2;
    } else {
      break;
    }
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: %s [--maps K] [--timeout S] PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::strlen(kPidAtom), kPidAtom), nullptr);
  const xcb_atom_t pidAtom = atom != nullptr ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(atom);
  const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootMask);
  // Only windows made after this point belong to the program.
  xcb_get_input_focus_reply_t* sync =
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  std::free(sync);

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[first], argv + first);
    std::perror("exec");
    _exit(127);
  }
  std::printf("pid %d\n", static_cast<int>(pid));
  std::fflush(stdout);

  std::set<xcb_window_t> reported;
  auto report = [&](xcb_window_t window) {
    // Frames of the window manager are no windows of the program.
    if (WindowPid(connection, pidAtom, window) != static_cast<std::uint32_t>(pid)) return;
    if (!reported.insert(window).second) return;
    std::printf("map %.1f 0x%x %s\n", MsSince(start), window,
                WindowName(connection, window).c_str());
    std::fflush(stdout);
  };

  const int fd = xcb_get_file_descriptor(connection);
  while (static_cast<int>(reported.size()) < wanted) {
    const double left = timeoutSeconds * 1000 - MsSince(start);
    if (left <= 0) {
      std::fprintf(stderr, "timed out\n");
      return 1;
    }
    xcb_generic_event_t* event = xcb_poll_for_event(connection);
    if (event == nullptr) {
      if (xcb_connection_has_error(connection)) return 1;
      pollfd waiting{fd, POLLIN, 0};
      poll(&waiting, 1, static_cast<int>(left) + 1);
      continue;
    }
    const int type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (created->parent == root && !created->override_redirect) {
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, created->window, XCB_CW_EVENT_MASK, &mask);
        // Mapped before the probe could listen: it counts now.
        if (IsMapped(connection, created->window)) report(created->window);
      }
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
      // The window's own notice (event == window); the root also hears of the frames the
      // window manager makes, which are not the program's.
      if (mapped->event == mapped->window && !mapped->override_redirect) report(mapped->window);
    }
    std::free(event);
  }
  xcb_disconnect(connection);
  return 0;
}
