// Starts a program on the current X display and prints, on one line, the milliseconds from
// its start until its main window was mapped, until that window was first painted, and the
// peak resident memory in KiB that the process had reached by then; then closes the window
// as its close box would.
//   startup-probe PROGRAM [ARGUMENTS...]
//
// The main window is the first window mapped whose _NET_WM_PID is the program's and that is
// larger than a pixel. "Painted" is the first damage that the X server reports on it: the
// program's own drawing, since a Qt window has no background for the server to fill.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for anything the program does right after its first paint to count too.
constexpr auto SettleTime = std::chrono::milliseconds(300);
constexpr auto GiveUpAfter = std::chrono::seconds(30);

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "startup-probe: %s\n", message.c_str());
  std::exit(1);
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  if (reply == nullptr) {
    Fail(std::string("no atom ") + name);
  }
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

std::optional<std::uint32_t> WindowPid(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t netWmPid) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
      nullptr);
  std::optional<std::uint32_t> pid;
  if (reply != nullptr && xcb_get_property_value_length(reply) == 4) {
    pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
  }
  std::free(reply);
  return pid;
}

// The high-water mark of the resident set, as the kernel keeps it for the process.
// A Windows program maps its application window, which only holds its taskbar button, at 1 by
// 1 pixel before its main window.
bool LargerThanAPixel(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  const bool larger = geometry != nullptr && (geometry->width > 1 || geometry->height > 1);
  std::free(geometry);
  return larger;
}

long PeakResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
    status.ignore(1 << 16, '\n');
  }
  Fail("no VmHWM for the program");
}

void CloseWindow(xcb_connection_t* connection, xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(connection, "WM_PROTOCOLS");
  message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

bool ExitedNormally(pid_t pid, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    Fail("cannot open the display");
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (damage == nullptr || damage->present == 0) {
    Fail("the X server has no DAMAGE extension");
  }
  std::free(xcb_damage_query_version_reply(
      connection,
      xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));
  const xcb_atom_t netWmPid = Atom(connection, "_NET_WM_PID");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
  // Watching starts before the program does, so that none of its windows is missed.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  pid_t pid = 0;
  const Clock::time_point started = Clock::now();
  if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
    Fail(std::string("cannot start ") + argv[1]);
  }

  std::set<xcb_window_t> watched;
  xcb_window_t mainWindow = XCB_WINDOW_NONE;
  std::optional<Clock::time_point> mapped;
  std::optional<Clock::time_point> painted;
  const Clock::time_point deadline = started + GiveUpAfter;
  pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (!painted) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      Fail("no painted main window in time");
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      Fail("the program ended before it painted its window");
    }
    xcb_generic_event_t* event = xcb_poll_for_event(connection);
    if (event == nullptr) {
      if (xcb_connection_has_error(connection) != 0) {
        Fail("lost the display");
      }
      poll(&display, 1, 50);
      continue;
    }
    const Clock::time_point now = Clock::now();
    const auto type = static_cast<std::uint8_t>(event->response_type & 0x7F);
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
      if (created->parent == root && created->override_redirect == 0) {
        const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, created->window, XCB_CW_EVENT_MASK, &events);
        xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection);
        watched.insert(created->window);
      }
    } else if (type == XCB_MAP_NOTIFY && !mapped) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (watched.count(map->window) != 0 &&
          WindowPid(connection, map->window, netWmPid) == static_cast<std::uint32_t>(pid) &&
          LargerThanAPixel(connection, map->window)) {
        mainWindow = map->window;
        mapped = now;
      }
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped) {
      const auto* damaged = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
      if (damaged->drawable == mainWindow) {
        painted = now;
      }
    }
    std::free(event);
  }

  std::this_thread::sleep_for(SettleTime);
  const long peakKib = PeakResidentKib(pid);
  CloseWindow(connection, mainWindow);
  if (!ExitedNormally(pid, Clock::now() + std::chrono::seconds(10))) {
    Fail("the program did not end with status 0 when its window was closed");
  }
  xcb_disconnect(connection);
  std::printf("%.2f %.2f %ld\n", MillisecondsBetween(started, *mapped),
              MillisecondsBetween(started, *painted), peakKib);
  return 0;
}
