// The program as a screen reader meets it on Windows: from a process of its own, over MSAA. It
// walks the window's accessible tree, and records the WinEvents the program raises with what a
// reader would then read of their objects, while it presses keys as a user does.
//   screen-reader-test.exe --program=PATH\biocompat.exe [GoogleTest options]
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
// clang-format off
#include <ole2.h>
#include <oleacc.h>
// clang-format on

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::wstring ProgramPath;

std::wstring Widened(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(std::max(length, 0)));
  return wide;
}

std::string Narrowed(std::wstring_view text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(std::max(length, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length,
                      nullptr, nullptr);
  return narrow;
}

VARIANT ChildId(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// What a reader reads of one object: an object of its own, or a simple element of its parent.
struct Element {
  std::string Name;
  LONG Role = 0;
  std::string Value;
  LONG State = 0;
  RECT Box{};
};

template <class Question>
std::string TextOf(Question question) {
  BSTR text = nullptr;
  const HRESULT result = question(&text);
  std::string read = SUCCEEDED(result) && text != nullptr ? Narrowed(text) : std::string();
  SysFreeString(text);
  return read;
}

Element Read(IAccessible& object, LONG id) {
  Element element;
  const VARIANT child = ChildId(id);
  element.Name = TextOf([&](BSTR* text) { return object.get_accName(child, text); });
  element.Value = TextOf([&](BSTR* text) { return object.get_accValue(child, text); });
  VARIANT answer;
  VariantInit(&answer);
  if (SUCCEEDED(object.get_accRole(child, &answer)) && answer.vt == VT_I4) {
    element.Role = answer.lVal;
  }
  VariantClear(&answer);
  if (SUCCEEDED(object.get_accState(child, &answer)) && answer.vt == VT_I4) {
    element.State = answer.lVal;
  }
  VariantClear(&answer);
  long left = 0;
  long top = 0;
  long width = 0;
  long height = 0;
  if (SUCCEEDED(object.accLocation(&left, &top, &width, &height, child))) {
    element.Box = {left, top, left + width, top + height};
  }
  return element;
}

// The children of the window's client area, as AccessibleChildren lists them.
std::vector<Element> Tree(HWND window) {
  std::vector<Element> elements;
  IAccessible* client = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&client)))) {
    return elements;
  }
  long count = 0;
  client->get_accChildCount(&count);
  std::vector<VARIANT> children(static_cast<std::size_t>(std::max(count, 0L)));
  long obtained = 0;
  if (count > 0 && SUCCEEDED(AccessibleChildren(client, 0, count, children.data(), &obtained))) {
    for (long index = 0; index < obtained; ++index) {
      VARIANT& child = children[static_cast<std::size_t>(index)];
      IAccessible* object = nullptr;
      if (child.vt == VT_DISPATCH && child.pdispVal != nullptr &&
          SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&object)))) {
        elements.push_back(Read(*object, CHILDID_SELF));
        object->Release();
      } else if (child.vt == VT_I4) {
        elements.push_back(Read(*client, child.lVal));
      } else {
        elements.push_back({"<no object>", 0, "", 0, {}});
      }
      VariantClear(&child);
    }
  }
  client->Release();
  return elements;
}

struct Event {
  DWORD Kind;
  Element Object;
};

std::vector<Event> Events;

std::vector<Event> EventsOf(DWORD kind) {
  std::vector<Event> found;
  for (const Event& event : Events) {
    if (event.Kind == kind) {
      found.push_back(event);
    }
  }
  return found;
}

void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                     DWORD) {
  if (event != EVENT_SYSTEM_ALERT && event != EVENT_OBJECT_FOCUS &&
      event != EVENT_OBJECT_NAMECHANGE && event != EVENT_OBJECT_LIVEREGIONCHANGED) {
    return;
  }
  // As a reader does: the object the event names, read at once.
  IAccessible* accessible = nullptr;
  VARIANT id;
  VariantInit(&id);
  Event recorded{event, {}};
  if (SUCCEEDED(AccessibleObjectFromEvent(window, object, child, &accessible, &id)) &&
      accessible != nullptr) {
    recorded.Object = Read(*accessible, id.vt == VT_I4 ? id.lVal : CHILDID_SELF);
    accessible->Release();
  }
  VariantClear(&id);
  Events.push_back(recorded);
}

// Runs the probe's own messages, which bring the recorded events, for a while.
void Pump(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

struct WindowSearch {
  DWORD Process;
  HWND Found;
};

BOOL CALLBACK FindForm(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<WindowSearch*>(parameter);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (process == search->Process && std::wstring_view(name) == L"BiocompatForm" &&
      IsWindowVisible(window)) {
    search->Found = window;
    return FALSE;
  }
  return TRUE;
}

// The program, started for one test and closed after it.
class ScreenReader : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(ProgramPath.empty()) << "no --program=";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    std::wstring command = L"\"" + ProgramPath + L"\"";
    ASSERT_TRUE(CreateProcessW(ProgramPath.c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &startup, &process_));
    hook_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Record, process_.dwProcessId, 0,
                            WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook_, nullptr);
    WaitForInputIdle(process_.hProcess, 10000);
    for (int attempt = 0; attempt < 200 && form_ == nullptr; ++attempt) {
      WindowSearch search{process_.dwProcessId, nullptr};
      EnumWindows(FindForm, reinterpret_cast<LPARAM>(&search));
      form_ = search.Found;
      Pump(std::chrono::milliseconds(50));
    }
    ASSERT_NE(form_, nullptr) << "no window";
    SetForegroundWindow(form_);
    // The window opens with the focus on the start button.
    for (int attempt = 0; attempt < 100 && FocusedName() != "Запуск расчета"; ++attempt) {
      Pump(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(FocusedName(), "Запуск расчета") << FocusWindow();
    Pump(std::chrono::milliseconds(200));
    Events.clear();
  }

  void TearDown() override {
    if (hook_ != nullptr) {
      UnhookWinEvent(hook_);
    }
    if (form_ != nullptr) {
      PostMessageW(form_, WM_CLOSE, 0, 0);
    }
    if (process_.hProcess != nullptr) {
      if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
      }
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
  }

  // The name of what has the keyboard focus in the program, read from its window's object.
  std::string FocusedName() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(process_.dwThreadId, &info) || info.hwndFocus == nullptr) {
      return {};
    }
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(info.hwndFocus, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
      return {};
    }
    const std::string name = Read(*object, CHILDID_SELF).Name;
    object->Release();
    return name;
  }

  // Where the focus is, for a failure's message.
  std::string FocusWindow() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(process_.dwThreadId, &info);
    char text[64];
    std::snprintf(text, sizeof(text), "focus on window %p", static_cast<void*>(info.hwndFocus));
    return text;
  }

  // Keys as a user presses them, then time for the program to answer and the events to come.
  void Press(std::initializer_list<WORD> keys) {
    for (WORD key : keys) {
      INPUT input[2] = {};
      input[0].type = input[1].type = INPUT_KEYBOARD;
      input[0].ki.wVk = input[1].ki.wVk = key;
      input[1].ki.dwFlags = KEYEVENTF_KEYUP;
      SendInput(2, input, sizeof(INPUT));
      Pump(std::chrono::milliseconds(150));
    }
    Pump(std::chrono::milliseconds(400));
  }

  // Waits up to 10 s, for a slow machine, for an event of the kind, then a little for those
  // that come with it.
  void WaitForEvent(DWORD kind) {
    for (int waited = 0; waited < 200 && EventsOf(kind).empty(); ++waited) {
      Pump(std::chrono::milliseconds(50));
    }
    Pump(std::chrono::milliseconds(300));
  }

  HWND form_ = nullptr;

 private:
  PROCESS_INFORMATION process_{};
  HWINEVENTHOOK hook_ = nullptr;
};

constexpr LONG StatesRead = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_READONLY |
                            STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE;
constexpr LONG Label = STATE_SYSTEM_READONLY;
constexpr LONG Hidden = STATE_SYSTEM_READONLY | STATE_SYSTEM_INVISIBLE;
constexpr LONG Focusable = STATE_SYSTEM_FOCUSABLE;

constexpr std::string_view Heading = "Ваши биоритмы гармоничны по : ";
constexpr std::string_view Harmony = "Ваши биоритмы гармоничны по : T1/4  T2/4";
constexpr std::string_view NoHarmony = "Ваши биоритмы не гармоничны ни по одному из циклов";

struct Expected {
  std::string_view Name;
  LONG Role;
  std::string_view Value;
  LONG States;  // of StatesRead
};

void ExpectTree(const std::vector<Element>& tree, const std::vector<Expected>& expected) {
  ASSERT_EQ(tree.size(), expected.size());
  for (std::size_t index = 0; index < tree.size(); ++index) {
    SCOPED_TRACE("child " + std::to_string(index + 1) + " " + std::string(expected[index].Name));
    EXPECT_EQ(tree[index].Name, expected[index].Name);
    EXPECT_EQ(tree[index].Role, expected[index].Role);
    EXPECT_EQ(tree[index].Value, expected[index].Value);
    EXPECT_EQ(tree[index].State & StatesRead, expected[index].States);
    if ((expected[index].States & STATE_SYSTEM_INVISIBLE) == 0) {
      EXPECT_GT(tree[index].Box.right - tree[index].Box.left, 0);
      EXPECT_GT(tree[index].Box.bottom - tree[index].Box.top, 0);
    }
  }
}

// Every control in the order the window lists them, as it opens and after a run.
TEST_F(ScreenReader, TreeNamesRolesValuesAndStates) {
  std::vector<Expected> expected = {
      {"Совместимость партнеров по космобиоритмам", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"Партнер № 1", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"Партнер № 2", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"Месяц", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"Число", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"Год", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"  цикл Т1= 23.69 дня ", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"  цикл Т2= 28.43 дня", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"  цикл Т3 = 33.16 дня", ROLE_SYSTEM_STATICTEXT, "", Label},
      // The verdicts, hidden: nothing to read, not even an earlier run's.
      {"", ROLE_SYSTEM_ALERT, "", Hidden},
      {"  цикл T4 =Т1/4 ", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"  цикл T5 =Т2/4 ", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"  цикл T6 = Т3/4 ", ROLE_SYSTEM_STATICTEXT, "", Label},
      {"Запуск расчета", ROLE_SYSTEM_PUSHBUTTON, "", Focusable},
      {"Партнер № 1, Число", ROLE_SYSTEM_TEXT, "08", Focusable},
      {"Партнер № 1, Месяц", ROLE_SYSTEM_TEXT, "02", Focusable},
      {"Партнер № 1, Год", ROLE_SYSTEM_TEXT, "1955", Focusable},
      {"Партнер № 2, Число", ROLE_SYSTEM_TEXT, "22", Focusable},
      {"Партнер № 2, Месяц", ROLE_SYSTEM_TEXT, "11", Focusable},
      {"Партнер № 2, Год", ROLE_SYSTEM_TEXT, "1959", Focusable},
      {Heading, ROLE_SYSTEM_STATICTEXT, "", Hidden},
      {"", ROLE_SYSTEM_ALERT, "", Hidden},
      {"Выход", ROLE_SYSTEM_PUSHBUTTON, "", Focusable},
  };
  const std::vector<Element> opened = Tree(form_);
  for (const Element& element : opened) {
    std::printf("%-45s role %2ld value %-5s state 0x%08lx box %ld,%ld %ldx%ld\n",
                element.Name.c_str(), element.Role, element.Value.c_str(), element.State,
                element.Box.left, element.Box.top, element.Box.right - element.Box.left,
                element.Box.bottom - element.Box.top);
  }
  ExpectTree(opened, expected);

  Press({VK_RETURN});
  WaitForEvent(EVENT_SYSTEM_ALERT);
  expected[9] = {Harmony, ROLE_SYSTEM_ALERT, "", Label};
  expected[20].States = Label;
  ExpectTree(Tree(form_), expected);
}

// Enter on the start button: one alert, on an alert object, that says the verdict; readers that
// follow names or live regions rather than alerts hear the same.
void ExpectVerdictAnnounced(std::string_view verdict) {
  const std::vector<Event> alerts = EventsOf(EVENT_SYSTEM_ALERT);
  ASSERT_EQ(alerts.size(), 1U) << verdict;
  EXPECT_EQ(alerts[0].Object.Role, ROLE_SYSTEM_ALERT);
  EXPECT_EQ(alerts[0].Object.Name, verdict);
  for (DWORD kind : {EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED}) {
    const std::vector<Event> events = EventsOf(kind);
    ASSERT_FALSE(events.empty()) << kind;
    EXPECT_EQ(events.back().Object.Name, verdict) << kind;
  }
}

TEST_F(ScreenReader, RunAlertsWithTheVerdict) {
  Press({VK_RETURN});
  WaitForEvent(EVENT_SYSTEM_ALERT);
  ExpectVerdictAnnounced(Harmony);

  // Partner 2 born a day after partner 1: no cycle. Entering a field selects its text.
  Press({VK_TAB, VK_TAB, VK_TAB, VK_TAB, '0', '9', VK_TAB, '0', '2', VK_TAB, '1', '9', '5', '5'});
  Press({VK_TAB, VK_TAB});
  Events.clear();
  Press({VK_RETURN});
  WaitForEvent(EVENT_SYSTEM_ALERT);
  ExpectVerdictAnnounced(NoHarmony);
}

// A run that fails after one that gave a verdict: the verdict leaves the screen, and nothing a
// reader is told or comes upon still says it, as if it were the new one.
TEST_F(ScreenReader, AFailedRunLeavesNoEarlierVerdictToRead) {
  Press({VK_RETURN});
  WaitForEvent(EVENT_SYSTEM_ALERT);
  ExpectVerdictAnnounced(Harmony);

  // "8 " in partner 1's day, then round to the start button.
  Press({VK_TAB, '8', VK_SPACE});
  Press({VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB});
  ASSERT_EQ(FocusedName(), "Запуск расчета");
  Events.clear();
  Press({VK_RETURN});
  WaitForEvent(EVENT_OBJECT_FOCUS);  // the error box takes the focus
  ASSERT_FALSE(EventsOf(EVENT_OBJECT_FOCUS).empty());
  Press({VK_RETURN});  // and gives it back as it closes
  for (int attempt = 0; attempt < 100 && FocusedName() != "Запуск расчета"; ++attempt) {
    Pump(std::chrono::milliseconds(50));
  }
  ASSERT_EQ(FocusedName(), "Запуск расчета");

  EXPECT_TRUE(EventsOf(EVENT_SYSTEM_ALERT).empty());
  for (const Event& event : Events) {
    EXPECT_EQ(event.Object.Name.find("T1/4"), std::string::npos)
        << event.Kind << ": " << event.Object.Name;
  }
  for (const Element& element : Tree(form_)) {
    EXPECT_EQ(element.Name.find("T1/4"), std::string::npos) << element.Name;
  }
}

// Tab goes round the tab stops, and each one tells the reader its name as it takes the focus.
TEST_F(ScreenReader, TabFocusesEachFieldByName) {
  const std::string_view order[] = {
      "Партнер № 1, Число",
      "Партнер № 1, Месяц",
      "Партнер № 1, Год",
      "Партнер № 2, Число",
      "Партнер № 2, Месяц",
      "Партнер № 2, Год",
      "Выход",
      "Запуск расчета",
  };
  for (std::string_view name : order) {
    Events.clear();
    Press({VK_TAB});
    WaitForEvent(EVENT_OBJECT_FOCUS);
    const std::vector<Event> focus = EventsOf(EVENT_OBJECT_FOCUS);
    ASSERT_FALSE(focus.empty()) << "no focus event before " << name;
    EXPECT_EQ(focus.back().Object.Name, name);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (argument.starts_with("--program=")) {
      ProgramPath = Widened(argument.substr(10));
      // A path of the machine that runs Wine: Wine shows its root as drive Z.
      if (ProgramPath.starts_with(L"/")) {
        ProgramPath.insert(0, L"Z:");
      }
    }
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int status = RUN_ALL_TESTS();
  CoUninitialize();
  return status;
}
